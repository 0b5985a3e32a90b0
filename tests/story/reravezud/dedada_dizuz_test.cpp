#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/minigame/tutorial.h"
#include "pilot/pilot.h"
#include "story/reravezud/dedada_dizuz/controller.h"
#include "story/reravezud/dedada_dizuz/swamp.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::dedada_dizuz {
namespace {

constexpr char kScene[] = "Levels/Reravezud/DedadaDizuz/Stage1";
constexpr float kThinkingSeconds = 3, kTapSeconds = 0.5f;

/// The question, while one is shown.
std::string Question(const Pilot& pilot) {
  const std::vector<SeenText> texts = pilot.TextsOn("Question");
  return texts.empty() ? "" : texts.front().text;
}

/// Every "(x, y)" in a text, in order, its minus signs read as hyphens.
std::vector<Point> PointsIn(std::string text) {
  text = Replace(text, "−", "-");
  // A point keeps to one line by the space that does not break.
  for (size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0")) text.replace(at, 2, " ");
  std::vector<Point> points;
  for (size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1)) {
    Point point;
    if (std::sscanf(text.c_str() + at, "(%d, %d)", &point.x, &point.y) == 2) points.push_back(point);
  }
  return points;
}

/// Works the corners out from the question, and from the corners of the shape that Vorby stands on.
std::vector<Point> WorkOut(const std::string& question, const std::vector<Point>& standingOn) {
  std::vector<Point> corners;
  if (question.starts_with("Draw")) return PointsIn(question);
  if (question.starts_with("Translate")) {
    const Point by = PointsIn(question).at(0);
    for (const Point corner : standingOn) corners.push_back(corner + by);
  } else {
    EXPECT_TRUE(question.starts_with("Reflect")) << question;
    for (const Point corner : standingOn) corners.push_back({-corner.x, corner.y});
  }
  return corners;
}

/// Where a point of the grid is on the screen, found from the numbers along its foot and up its y axis.
struct GridOnScreen {
  std::map<int, float> columns, rows;

  explicit GridOnScreen(const Pilot& pilot) {
    std::vector<SeenText> numbers;
    for (SeenText seen : pilot.TextsOn("Grid")) {
      seen.text = Replace(seen.text, "−", "-");
      int value = 0;
      char rest = 0;
      if (std::sscanf(seen.text.c_str(), "%d%c", &value, &rest) == 1) numbers.push_back(seen);
    }
    float foot = 1e9f;
    for (const SeenText& seen : numbers) foot = std::min(foot, seen.area.centre().y);
    for (const SeenText& seen : numbers) {
      const int value = std::stoi(seen.text);
      if (seen.area.centre().y < foot + 0.1f) {
        columns[value] = seen.area.centre().x;
      } else {
        // The y axis's numbers stand just above their rows.
        rows[value] = seen.area.centre().y - 0.45f;
      }
    }
    rows[0] = (rows.at(1) + rows.at(-1)) / 2;
  }
  Vec2 operator()(Point point) const { return {columns.at(point.x), rows.at(point.y)}; }
  float step() const { return (columns.at(kHighestX) - columns.at(kLowestX)) / (kHighestX - kLowestX); }
};

void MarkAndSubmit(Pilot& pilot, const std::vector<Point>& corners) {
  const GridOnScreen grid(pilot);
  for (const Point corner : corners) {
    pilot.TapAt(grid(corner));
    pilot.Wait(kTapSeconds);
  }
  pilot.Tap("Submit");
}

Ref<Object> NewestLilypad() {
  Ref<Object> newest;
  for (const Ref<Line>& outline : FindAll<Line>()) {
    if (outline->object()->parent() && outline->object()->parent()->name() == "Lilypad")
      newest = outline->object()->parent();
  }
  return newest;
}

/// The lilypad that rose has the corners asked for: its outline, laid on the grid from the point where it is
/// anchored, runs through exactly those points.
void ExpectLilypadOn(Pilot& pilot, const std::vector<Point>& corners) {
  const Ref<Object> pad = NewestLilypad();
  ASSERT_TRUE(pad);
  pilot.Wait(0.5f);
  const GridOnScreen grid(pilot);
  const Vec2 anchor = pilot.Where(pad);
  Point under{kLowestX, kLowestY};
  for (int x = kLowestX; x <= kHighestX; ++x) {
    for (int y = kLowestY; y <= kHighestY; ++y) {
      if (Distance(grid({x, y}), anchor) < Distance(grid(under), anchor)) under = {x, y};
    }
  }
  EXPECT_LT(Distance(grid(under), anchor), 0.5f);
  std::set<Point> drawn;
  for (const Vec3& corner : pad->GetInChildren<Line>()->points) {
    const Vec2 steps = corner.xy() / grid.step();
    EXPECT_NEAR(steps.x, std::round(steps.x), 1e-3f);
    EXPECT_NEAR(steps.y, std::round(steps.y), 1e-3f);
    drawn.insert(under + Point{static_cast<int>(std::lround(steps.x)), static_cast<int>(std::lround(steps.y))});
  }
  EXPECT_EQ(drawn, std::set<Point>(corners.begin(), corners.end()));
  EXPECT_EQ(pad->GetInChildren<Line>()->points.size(), corners.size());
}

TEST(DedadaDizuz, MarkingEveryShapeAndItsMoveCrossesAllEightSwampsToThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  std::vector<Point> standingOn;
  int answered = 0;
  while (!pilot.GameOver()) {
    pilot.WaitUntil([&] { return pilot.GameOver() || !Question(pilot).empty(); }, 60);
    if (pilot.GameOver()) break;
    pilot.Wait(kThinkingSeconds);
    const std::vector<Point> corners = WorkOut(Question(pilot), standingOn);
    const int before = pilot.Score();
    MarkAndSubmit(pilot, corners);
    EXPECT_EQ(pilot.Score(), before + 40);
    // The next question waits until Vorby has landed.
    EXPECT_EQ(Question(pilot), "");
    ExpectLilypadOn(pilot, corners);
    standingOn = corners;
    ++answered;
  }
  EXPECT_EQ(answered, 16);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(DedadaDizuz, TheTutorialHandPointsAtAnyDotWithoutCoveringAnother) {
  constexpr float kMostCovered = 0.1f;  // of a marked point
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const Ref<GennericTutorial> tutorial = FindFirst<GennericTutorial>();
  pilot.WaitUntil([&] { return !RestingHands(tutorial).empty(); }, 5);
  const Ref<SpookySwampSettings> game = FindFirst<SpookySwampSettings>();
  const std::vector<Ref<SpookySwampGridPoint>> points = Find("Grid")->GetAllInChildren<SpookySwampGridPoint>();
  // As a marked point shows, its ring round the dot, on the stage, where the hand's palm is told: the view moves
  // along the swamps.
  constexpr float kMarkedSide = 0.95f;
  const auto dotOf = [](const Ref<SpookySwampGridPoint>& point) {
    return Rect::Around(OnStage(point, point->position()), {kMarkedSide, kMarkedSide});
  };
  for (const Ref<SpookySwampGridPoint>& pointed : points) {
    kit::PointAtDot(game->tutorialHand, pointed->position(), {game->gridStep, game->gridStep});
    const auto [hand, palm] = RestingHands(tutorial).front();
    EXPECT_LT(Distance(OnStage(hand, hand->position()), dotOf(pointed).centre()), 0.6f) << pointed->path();
    for (const Ref<SpookySwampGridPoint>& other : points) {
      const Rect near = dotOf(other);
      const Vec2 shared = Vec2{std::min(palm.max.x, near.max.x) - std::max(palm.min.x, near.min.x),
                               std::min(palm.max.y, near.max.y) - std::max(palm.min.y, near.min.y)};
      const float covered = std::max(shared.x, 0.f) * std::max(shared.y, 0.f);
      EXPECT_LT(covered, kMostCovered * near.size().x * near.size().y)
          << "pointing at " << pointed->path() << ", the palm covers " << other->path();
    }
  }
}

TEST(DedadaDizuz, SubmittingBetweenQuestionsScoresNothing) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  MarkAndSubmit(pilot, WorkOut(Question(pilot), {}));
  EXPECT_EQ(pilot.Score(), 40);
  for (int i = 0; i < 3; ++i) {
    pilot.Key("return");
    pilot.Step(5);
  }
  EXPECT_EQ(pilot.Score(), 40);
  pilot.WaitUntil([&] { return !Question(pilot).empty(); });
  EXPECT_EQ(pilot.Score(), 40);
}

TEST(DedadaDizuz, AWrongMarkOrOneTooManyCostsTenAndClearsTheMarksButATapAgainUnmarks) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const std::vector<Point> corners = WorkOut(Question(pilot), {});
  const Point stray{3, -2};
  std::vector<Point> tooMany = corners, oneWrong = corners;
  tooMany.push_back(stray);
  oneWrong.back() = stray;
  for (const std::vector<Point>& marks : {tooMany, oneWrong}) {
    const int before = pilot.Score();
    MarkAndSubmit(pilot, marks);
    EXPECT_EQ(pilot.Score(), before - 10);
    const Ref<Object> mark = Find("Mark(Clone)");
    EXPECT_TRUE(!mark || IsDoomed(mark));
  }
  // Marks left by a wrong answer are gone, so the right corners alone are right; a stray mark tapped twice is none.
  const GridOnScreen grid(pilot);
  pilot.TapAt(grid(stray));
  pilot.TapAt(grid(stray));
  std::vector<Point> backwards(corners.rbegin(), corners.rend());
  MarkAndSubmit(pilot, backwards);
  EXPECT_EQ(pilot.Score(), 20);
}

TEST(DedadaDizuzSwamp, EveryQuestionKeepsToTheGridAndMovesAsItSays) {
  // The drawn first corners, every move that can follow them, and the corners they ask for.
  RandomSource random(5);
  std::set<std::pair<int, int>> moves;
  for (int draw = 0; draw < 2000; ++draw) {
    const Point first = DrawFirstCorner(random);
    EXPECT_TRUE(first.x >= -4 && first.x <= -2 && first.y >= 0 && first.y <= 1);
    const int kind = random.Between(0, kShapeKinds - 1);
    const ShapeMove move = DrawMove(random, first);
    if (!move.reflect) {
      EXPECT_TRUE(move.by.x >= 3 && move.by.x <= 2 - first.x) << move.by.x;
      EXPECT_TRUE(move.by.y >= -first.y && move.by.y <= 1 - first.y) << move.by.y;
      if (first.x == -4 && first.y == 1) moves.insert({move.by.x, move.by.y});
    }
    std::vector<Point> corners = Corners(kind, first);
    const std::vector<Point> moved = Moved(kind, first, move);
    ASSERT_EQ(moved.size(), corners.size());
    for (const Point corner : moved) {
      EXPECT_TRUE(corner.x >= kLowestX && corner.x <= kHighestX && corner.y >= kLowestY && corner.y <= kHighestY);
    }
    // A translation moves each corner by the vector; a reflection changes the sign of each x.
    for (Point& corner : corners) corner = move.reflect ? Point{-corner.x, corner.y} : corner + move.by;
    EXPECT_EQ(std::set<Point>(corners.begin(), corners.end()), std::set<Point>(moved.begin(), moved.end()));
  }
  EXPECT_EQ(moves.size(), 8u) << "from (-4, 1): 3 to 6 across, and down 1 or not at all";

  const struct {
    int kind;
    Point first;
    ShapeMove move;
    const char* asked;
  } kCases[] = {
      {kSquare, {-3, 1}, {.reflect = true}, "(2, 1), (3, 1), (3, 0), (2, 0)"},
      {kRightTriangle, {-4, 0}, {.reflect = true}, "(4, 0), (3, -1), (4, -1)"},
      {kIsosceles, {-2, 1}, {.by = {4, 0}}, "(2, 1), (4, 1), (3, -1)"},
      {kOblong, {-4, 1}, {.by = {3, -1}}, "(-1, 0), (1, 0), (1, -1), (-1, -1)"},
  };
  for (const auto& c : kCases) EXPECT_EQ(PointsText(Moved(c.kind, c.first, c.move)), c.asked);
  EXPECT_EQ(PointText({3, -1}), "(3, -1)");
  EXPECT_TRUE(IsRight({{1, 0}, {0, 0}}, {{0, 0}, {1, 0}}));
  EXPECT_FALSE(IsRight({{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}}));
}

TEST(DedadaDizuzTexts, EveryLanguageHasEveryParagraphAndTheQuestionsRunOnIntoTheirPoints) {
  Pilot pilot;
  for (int language = 0; language < 9; ++language) {
    SCOPED_TRACE(language);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/DedadaDizuz").GetFile(0);
    ASSERT_EQ(words.size(), 16u);
    for (const std::string& text : words) EXPECT_FALSE(text.empty());
    // The points follow the words of the first two questions directly.
    for (const int question : {0, 1}) EXPECT_TRUE(words[question].ends_with(" ")) << words[question];
  }
  TextReader::ChangeLanguage(0);
  EXPECT_EQ(TableText("Reravezud/DedadaDizuz", 0, 2), "Reflect the shape Vorby is standing on in the Y axis");
}

}  // namespace
}  // namespace vorby::reravezud::dedada_dizuz
