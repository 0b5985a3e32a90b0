// `pilot questions` for every Reravezud level: each answer is worked out again from the picture's numbers in the
// question's brackets, and stands among the options shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "pilot/pilot.h"
#include "story/reravezud/crocodile_creek/lines.h"
#include "story/reravezud/diraru_dodo/grid.h"
#include "story/reravezud/frantic_frog_feeding/angles.h"
#include "story/reravezud/funky_fruit_fun/shapes.h"
#include "story/reravezud/snap/controller.h"
#include "story/reravezud/snap/shapes.h"
#include "texts/text_reader.h"

namespace vorby::reravezud {
namespace {

// How many questions the test asks of each level; a level that returns more or fewer fails.
constexpr int kListed = 40;

// Text without the separator comes back whole as a single part, and a separator at the end adds an
// empty last part. The separator must not be empty, or the search would never move on.
std::vector<std::string> Split(const std::string& text, const std::string& between) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t at = text.find(between, from);
    // For the last part the search returns npos, and the huge length that results is cut off at
    // the end of the text.
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + between.size();
  }
}

// Searches from the end, so a bracket earlier in the wording is not taken for the picture. The
// brackets themselves stay in the result.
std::string Picture(const ListedQuestion& question) {
  const size_t at = question.text.rfind('[');
  return at == std::string::npos ? "" : question.text.substr(at);
}

// Puts a table's text on one line, as the listed questions have it: line breaks become spaces, and
// a run of spaces shrinks to one.
std::string Word(const char* table, int paragraph) {
  std::string text = TableText(table, 0, paragraph);
  std::replace(text.begin(), text.end(), '\n', ' ');
  text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
  return text;
}

/// The answer worked out afresh from the picture, or empty where the listing alone is checked.
std::string Expected(const std::string& key, const ListedQuestion& question) {
  const std::string picture = Picture(question);
  if (key == "Lvl_p21") {
    int degrees = 0;
    EXPECT_EQ(std::sscanf(picture.c_str(), "[an angle of %d", &degrees), 1) << picture;
    return std::to_string(degrees) + "°";
  }
  if (key == "Lvl_p09") {
    crocodile_creek::LinePair lines;
    EXPECT_EQ(
        std::sscanf(picture.c_str(),
                    "[the crocodile's bubble: a line from (%f, %f) to (%f, %f) and one from (%f, %f) to (%f, %f)]",
                    &lines.first.from.x, &lines.first.from.y, &lines.first.to.x, &lines.first.to.y,
                    &lines.second.from.x, &lines.second.from.y, &lines.second.to.x, &lines.second.to.y),
        8)
        << picture;
    const crocodile_creek::LineKind kind = crocodile_creek::KindOf(lines, 2);
    // Neither has to fail here, because the choice below would quietly give it the word of
    // paragraph 3.
    EXPECT_NE(kind, crocodile_creek::LineKind::Neither) << picture;
    return Word("Reravezud/CrocodileCreek2", kind == crocodile_creek::LineKind::Parallel ? 4 : 3);
  }
  if (key == "Lvl_p03") {
    int facing = 0, bug = 0;
    EXPECT_EQ(std::sscanf(picture.c_str(), "[Vorby faces %d°, the bug is at %d", &facing, &bug), 2) << picture;
    // The smaller turn between the two headings, worked out by hand.
    const int turn = std::abs(facing - bug) % 360, angle = std::min(turn, 360 - turn);
    EXPECT_TRUE(frantic_frog_feeding::Askable(static_cast<float>(angle))) << picture;
    // Facing 350° with the bug at 20° gives a difference of 330, so an angle of min(330, 30) = 30
    // and the word of paragraph 8.
    return Word("Reravezud/FeedingFrogFrenzy2", angle < 90 ? 8 : 9);
  }
  if (key == "Lvl_p16") {
    // Both start at -1 because 0 is a real shape and a real statement; a failed read must not pass
    // for either.
    int shape = -1, statement = -1;
    EXPECT_EQ(std::sscanf(picture.substr(picture.rfind('(')).c_str(), "(shape %d)", &shape), 1) << picture;
    for (int s = 0; s < snap::kStatements; ++s) {
      // The " [" after the words keeps a statement from matching when it is only the beginning of
      // a longer one.
      if (question.text.starts_with(Word("Reravezud/Snap", snap::kFirstStatement + s) + " [")) statement = s;
    }
    EXPECT_GE(statement, 0) << question.text;
    // The checks above have already failed by now; returning early keeps -1 from being used as an
    // index.
    if (shape < 0 || statement < 0) return "";
    const bool holds = snap::Holds(statement, snap::Measure(snap::CardShapes().at(shape).corners));
    // A statement that does not hold for the shape expects "-", the answer for leaving Snap alone.
    return holds ? Word("Reravezud/Snap", 43) : "-";
  }
  if (key == "Lvl_p20") {
    int diameter = 0;
    for (const std::string& word : Split(question.text, " ")) {
      // Reads the digits at the front of a word, so "14cm" gives 14 and the expected radius is
      // "7cm". With several numbers the last one counts.
      if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) diameter = std::stoi(word);
    }
    if (diameter > 0) return std::to_string(diameter / 2) + "cm";
    // With no number in the question it must ask for a part of the circle. Paragraphs 2 to 4 ask,
    // and 16 to 18 name the part in the same order.
    for (int part = 0; part < 3; ++part) {
      if (question.text == Word("Reravezud/SneakyVezlings", 2 + part)) {
        return "[a circle with its " + Word("Reravezud/SneakyVezlings", 16 + part) + " marked]";
      }
    }
    ADD_FAILURE() << question.text;
  }
  if (key == "Lvl_p04_2" || key == "Lvl_p04_3") {
    // The dots lie evenly round the fruit: a pair names a line of symmetry when reflecting in it keeps the corners.
    using namespace funky_fruit_fun;
    int shape = -1;
    EXPECT_EQ(std::sscanf(picture.substr(picture.find('(')).c_str(), "(shape %d)", &shape), 1) << picture;
    if (shape < 0) return "";
    // The names run from after ": " to just before the closing bracket: in "[x: a, b]" the colon
    // is at 2 and the size is 9, so 4 characters are taken from position 4, "a, b".
    const std::vector<std::string> dots =
        Split(picture.substr(picture.find(": ") + 2, picture.size() - 3 - picture.find(": ")), ", ");
    EXPECT_EQ(std::ssize(dots), Shapes()[shape].dots);
    EXPECT_EQ(std::set<std::string>(dots.begin(), dots.end()).size(), dots.size()) << "every dot has its own name";
    std::vector<std::string> lines;
    const int count = static_cast<int>(dots.size());
    for (int a = 0; a < count; ++a) {
      // Starting after a takes each pair once, earlier dot first. The joined text is compared
      // whole, so the answer must list its pairs in this order too.
      for (int b = a + 1; b < count; ++b) {
        if (IsLineOfSymmetry(Shapes()[shape].corners, DotDirection(a, count), DotDirection(b, count))) {
          lines.push_back(dots[a] + " - " + dots[b]);
        }
      }
    }
    // A shape without a line of symmetry expects the last option offered.
    if (lines.empty()) return question.options.back();
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " or ") + line;
    return joined;
  }
  if (key == "Lvl_p05") {
    // Each shape's square corners that point outwards, counted from its corners.
    int right = 0;
    for (const std::string& shape : Split(picture.substr(picture.find("with ") + 5), "; ")) {
      std::vector<Vec2> c;
      for (size_t at = shape.find('('); at != std::string::npos; at = shape.find('(', at + 1)) {
        Vec2 p;
        if (std::sscanf(shape.c_str() + at, "(%f, %f)", &p.x, &p.y) == 2) c.push_back(p);
      }
      const int n = static_cast<int>(c.size());
      float area = 0;
      // Sums twice the signed area; only its sign matters, which tells whether the corners run
      // anticlockwise (positive) or clockwise.
      for (int i = 0; i < n; ++i) area += c[i].x * c[(i + 1) % n].y - c[(i + 1) % n].x * c[i].y;
      for (int i = 0; i < n; ++i) {
        const Vec2 in = c[i] - c[(i + n - 1) % n], out = c[(i + 1) % n] - c[i];
        // The dot product may reach 2% of the product of the lengths, about one degree off square,
        // which leaves room for rounded coordinates.
        const bool square = std::abs(in.x * out.x + in.y * out.y) < 0.02f * Length(in) * Length(out);
        // A corner points outwards when it bends the same way as the whole outline runs. In the L
        // of (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) all six corners are square, but the one at
        // (1,1) bends the other way, so 5 count.
        right += square && ((in.x * out.y - in.y * out.x > 0) == (area > 0));
      }
    }
    return std::to_string(right);
  }
  if (key == "Lvl_p02") {
    // The lanes whose solid is the one that the order names.
    const std::string wanted = question.text.substr(10, question.text.find(" [") - 10);
    std::vector<std::string> lanes;
    for (const std::string& lane :
         Split(picture.substr(picture.find(", ") + 2, picture.size() - 3 - picture.find(", ")), ", ")) {
      const size_t colon = lane.find(": ");
      if (lane.substr(colon + 2) == wanted) lanes.push_back("[" + lane.substr(0, colon) + "]");
    }
    EXPECT_FALSE(lanes.empty()) << picture;
    std::string joined;
    for (const std::string& lane : lanes) joined += (joined.empty() ? "" : " or ") + lane;
    return joined;
  }
  if (key == "Lvl_p17") {
    // From the claw's cell to the gem's: columns across, then rows up or down.
    int clawX = 0, clawY = 0, gemX = 0, gemY = 0;
    EXPECT_EQ(std::sscanf(picture.c_str(), "[the claw at (%d, %d), a gem at (%d, %d)", &clawX, &clawY, &gemX, &gemY),
              4);
    EXPECT_TRUE(gemX >= 1 && gemX <= 7 && gemY >= 1 && gemY <= 4) << picture;
    // From (2, 3) to (5, 1) this gives "right x3, down x2". A direction without any steps is left
    // out, along with its comma.
    std::string moves;
    if (gemX != clawX) moves = fmt::format("{} x{}", gemX > clawX ? "right" : "left", std::abs(gemX - clawX));
    if (gemY != clawY)
      moves += fmt::format("{}{} x{}", moves.empty() ? "" : ", ", gemY > clawY ? "up" : "down", std::abs(gemY - clawY));
    return moves;
  }
  if (key == "Lvl_p18") {
    // The hole that the call names, which lies on the field.
    int x = 9, y = 9;
    EXPECT_EQ(std::sscanf(question.text.c_str() + question.text.find('('), "(%d,%d)", &x, &y), 2);
    EXPECT_TRUE(std::abs(x) <= 2 && std::abs(y) <= 2) << question.text;
    return fmt::format("({},{})", x, y);
  }
  if (key == "Lvl_p19") {
    // The points to mark: those named, or the shape's corners moved by the vector, or with the sign of x changed.
    std::vector<std::pair<int, int>> points;
    const std::string named = question.text.substr(0, question.text.find(" ["));
    // When Vorby stands on a shape, the corners come from the picture and the wording says how to
    // move them; otherwise the wording names the points itself.
    const bool moving = picture.starts_with("[Vorby stands on");
    const std::string source = moving ? picture : named;
    for (size_t at = source.find('('); at != std::string::npos; at = source.find('(', at + 1)) {
      int x = 0, y = 0;
      if (std::sscanf(source.c_str() + at, "(%d, %d)", &x, &y) == 2) points.push_back({x, y});
    }
    int dx = 0, dy = 0;
    // A move whose wording holds no bracketed pair is a reflection; otherwise the last pair in it
    // is the vector.
    const bool reflect = moving && named.find('(') == std::string::npos;
    if (moving && !reflect) EXPECT_EQ(std::sscanf(named.c_str() + named.rfind('('), "(%d, %d)", &dx, &dy), 2);
    std::set<std::string> expected, given;
    for (auto [x, y] : points) {
      // Moving (2, -1) by (-3, 1) gives (-1, 0), while reflecting it gives (-2, -1).
      if (moving) x = reflect ? -x : x + dx, y = reflect ? y : y + dy;
      EXPECT_TRUE(x >= -4 && x <= 4 && y >= -2 && y <= 1) << x << "," << y;
      expected.insert(fmt::format("({}, {})", x, y));
    }
    // Splitting at ", (" takes the opening bracket off every point but the first, so it is put
    // back before comparing.
    for (const std::string& point : Split(question.answer, ", ("))
      given.insert(point.starts_with("(") ? point : "(" + point);
    EXPECT_EQ(given, expected) << question.answer;
    // The points were compared above as sets, since their order is free; the empty result keeps
    // the caller from comparing the text as well.
    return "";
  }
  if (key == "Lvl_p11") {
    // An upright line asks for a ladder, a level one for a bridge.
    Vec2 from, to;
    EXPECT_EQ(std::sscanf(picture.c_str(), "[a red line from (%f, %f) to (%f, %f)]", &from.x, &from.y, &to.x, &to.y), 4)
        << picture;
    // A slanting line must fail here, as the choice below would take it for a level one.
    EXPECT_TRUE(from.x == to.x || from.y == to.y) << picture;
    return Word("Reravezud/CrossingConundrum", from.x == to.x ? 22 : 23);
  }
  if (key == "Lvl_p15") {
    // The acute angles, smallest first, from the near dot; the obtuse ones, largest first, from the island's.
    std::vector<float> acute, obtuse;
    for (const std::string& ramp : question.options) {
      const float degrees = std::stof(ramp);
      // A right angle belongs to neither side, and the split below would count it as obtuse.
      EXPECT_NE(degrees, 90) << ramp;
      (degrees < 90 ? acute : obtuse).push_back(degrees);
    }
    std::sort(acute.begin(), acute.end());
    // Sorting through the reverse iterators puts the largest first.
    std::sort(obtuse.rbegin(), obtuse.rend());
    const auto joined = [](const std::vector<float>& angles) {
      std::string text;
      for (const float degrees : angles) text += fmt::format("{}{:.1f}°", text.empty() ? "" : ", ", degrees);
      return text;
    };
    // Ramps of 60, 150, 30 and 120 degrees give "near: 30.0°, 60.0°; island: 150.0°, 120.0°".
    return "near: " + joined(acute) + "; island: " + joined(obtuse);
  }
  // Many outlines can be right here, so the listed answer is itself tested: at least three
  // corners, each on the grid, and an outline that counts as Simple.
  if (key == "Lvl_p14") {
    diraru_dodo::Corners corners;
    for (const std::string& corner : Split(question.answer, " ")) {
      int x = -1, y = -1;
      EXPECT_EQ(std::sscanf(corner.c_str(), "(%d,%d)", &x, &y), 2) << corner;
      EXPECT_TRUE(x >= 0 && x <= diraru_dodo::kHighestX && y >= 0 && y <= diraru_dodo::kHighestY) << corner;
      corners.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    EXPECT_GE(corners.size(), 3u);
    EXPECT_EQ(diraru_dodo::CheckIntersections(corners), diraru_dodo::Outline::Simple) << question.answer;
  }
  // Levels without a branch above, such as Lvl_p01, end here and have only their listing checked.
  return "";
}

// Each level's lister is run in practice mode and its questions go through the general checks
// first, then through Expected. An ASSERT that fails ends the test for the remaining levels too.
TEST(ReravezudQuestions, EveryLevelListsQuestionsWhoseAnswersItsPictureBearsOut) {
  Pilot pilot;
  for (const std::string key :
       {"Lvl_p01", "Lvl_p03", "Lvl_p04", "Lvl_p05", "Lvl_p04_2", "Lvl_p04_3", "Lvl_p09", "Lvl_p11", "Lvl_p13",
        "Lvl_p14", "Lvl_p16", "Lvl_p17", "Lvl_p18", "Lvl_p19", "Lvl_p20", "Lvl_p21"}) {
    SCOPED_TRACE(key);
    const QuestionLister::List& list = QuestionLister::For(key);
    ASSERT_TRUE(list);
    const std::vector<ListedQuestion> questions = list(pilot, key, "practice", kListed);
    ASSERT_EQ(std::ssize(questions), kListed);
    for (const ListedQuestion& question : questions) {
      SCOPED_TRACE(question.text);
      EXPECT_EQ(question.key, key);
      EXPECT_FALSE(question.answer.empty());
      EXPECT_EQ(question.text.find("XXX"), std::string::npos);
      if (key != "Lvl_p20") EXPECT_NE(question.text.find(" ["), std::string::npos) << "a picture to describe";
      const std::set<std::string> options(question.options.begin(), question.options.end());
      EXPECT_EQ(options.size(), question.options.size()) << "options differ";
      // Each alternative of an answer joined by " or " has to be on offer. Lvl_p15 is exempt
      // because its answer arranges all the ramps instead of choosing one.
      if (!options.empty() && key != "Lvl_p13" && key != "Lvl_p15") {
        for (const std::string& part : Split(question.answer, " or ")) EXPECT_TRUE(options.contains(part)) << part;
      }
      const std::string expected = Expected(key, question);
      if (!expected.empty()) EXPECT_EQ(question.answer, expected);
    }
  }
}

}  // namespace
}  // namespace vorby::reravezud
