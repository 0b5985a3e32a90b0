/*
 * Works out geometry answers by measuring outlines, reading the drawn grid, adding up labels or
 * looking for words in the question, then plays the subject with that solver. Solve chooses the
 * method by phrases in the text or the picture's name and returns an empty Solution when none
 * fits. The other tests cover the descriptions of named pictures, the rows that have to be
 * refused, and shapes that must not look nearly like something else.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "topics/common/pictures/flat_shapes.h"
#include "topics/common/subject_checks.h"
#include "topics/geometry/named_pictures.h"

namespace vorby::topics::geometry {
namespace {

using pictures::Corners;

// Picture names can carry numbers after the shape, and the first word is what names the outline:
// "Square 45.jpg" gives "Square".
std::string NameIn(const std::string& picture) { return Split(Replace(picture, ".jpg", ""), " ").front(); }
Corners CornersOf(const std::string& picture) { return pictures::OutlineOf(NameIn(picture)); }

// Turns a corner until the line lies level, flips it and turns it back, then looks for a corner at
// that place. The line runs through the origin, so the outline has to be centred there.
bool Mirrors(const Corners& corners, float degrees) {
  return std::all_of(corners.begin(), corners.end(), [&](Vec2 corner) {
    const Vec2 level = Rotated(corner, -degrees), image = Rotated({level.x, -level.y}, degrees);
    return std::any_of(corners.begin(), corners.end(), [&](Vec2 other) { return Distance(image, other) < 0.01f; });
  });
}

int LinesOfSymmetry(const Corners& corners) {
  int lines = 0;
  for (int halfDegrees = 0; halfDegrees < 360; ++halfDegrees) lines += Mirrors(corners, halfDegrees / 2.f);
  return lines;
}

int RightAngles(const Corners& corners) {
  int count = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[(i + 1) % corners.size()];
    // Two sides at right angles have a dot product of 0. The remainders join the end of the
    // outline to its start, so the last corners are measured too.
    count += std::abs(Dot(corners[i] - corner, corners[(i + 2) % corners.size()] - corner)) < 0.01f;
  }
  return count;
}

/// Reads the marked points off the grid, by where its numbers stand.
std::vector<Vec2> PointsRead(Ref<Node> drawn) {
  std::map<std::string, std::vector<Vec2>> numbers;
  for (const Ref<Label>& label : drawn->GetAllInChildren<Label>())
    numbers[label->text].push_back(label->position().xy());
  // A number stands on both axes. The label found first gives the place across and the second the
  // place up, so this depends on the order in which the axes are labelled.
  const auto place = [&](const char* number) { return Vec2{numbers.at(number).at(0).x, numbers.at(number).at(1).y}; };
  // From 2 to 4 is two squares, hence the half.
  const float step = (place("4").x - place("2").x) / 2;
  std::vector<Vec2> points;
  for (const Ref<Object>& child : drawn->children()) {
    // Measures from the grid point (2, 2), in squares. A point three squares to the right of it
    // and one below reads as (5, 1).
    const Vec2 point = (child->position().xy() - place("2")) / step + Vec2{2, 2};
    if (child->name() == "Point") points.push_back({std::round(point.x), std::round(point.y)});
  }
  return points;
}

Solution SolveGrid(const Shown& shown) {
  const std::vector<Vec2> points = PointsRead(shown.drawn);
  // Three points are corners of a parallelogram, with the middle one between the other two: (1,
  // 1), (4, 1) and (4, 3) leave (1, 3). With a single point, that point is the start.
  Vec2 point = points.size() == 3 ? points[0] + points[2] - points[1] : points.at(0);
  if (Contains(shown.text, "reflected")) point.x = -point.x;
  if (Contains(shown.text, "translated")) {
    const std::vector<double> moves = NumbersIn(shown.text);
    // The first two numbers in the text are passed over: the third is the move sideways and the
    // fourth the move up or down.
    point += Vec2{Contains(shown.text, "left") ? -moves.at(2) : moves.at(2),
                  Contains(shown.text, "down") ? -moves.at(3) : moves.at(3)};
  }
  // Casting to int drops the decimals and also turns the -0 left by reflecting a point on the axis
  // into 0.
  return fmt::format("({}, {})", static_cast<int>(point.x), static_cast<int>(point.y));
}

Solution SolveAngles(const Shown& shown) {
  const std::vector<double> known = NumbersIn(Join(shown.labels, " "));
  const double sum = std::accumulate(known.begin(), known.end(), 0.0);
  // The angle at the top is known and the other two share the rest: 40 leaves 70.
  if (Contains(shown.text, "isosceles")) return (180 - sum) / 2;
  if (Contains(shown.text, "cross")) return sum;
  // One angle is missing, so there is one corner more than there are known angles, and 180 ×
  // (corners - 2) becomes 180 × (known - 1). Three known angles belong to a total of 360.
  if (Contains(shown.picture, "polygon")) return 180.0 * (known.size() - 1) - sum;
  return (Contains(shown.text, "straight line") ? 180 : 360) - sum;
}

std::string KindOfAngle(const std::string& picture) {
  const double degrees = NumbersIn(picture).at(0);
  return degrees < 90 ? "Acute" : degrees == 90 ? "Right angle" : degrees < 180 ? "Obtuse" : "Reflex";
}

Solution CountOnSolid(const Shown& shown) {
  const int base = shown.picture.starts_with("T")      ? 3
                   : shown.picture.starts_with("Pent") ? 5
                   : shown.picture[0] == 'H'           ? 6
                                                       : 4;
  // A pointed solid has one base and one top corner, and other solids here have two bases. On a
  // base of 4 a pyramid has 5 faces, 8 edges and 5 corners; a prism on a base of 5 has 7, 15 and
  // 10.
  const bool pointed = Contains(shown.picture, "Pyramid") || shown.picture == "Tetrahedron";
  if (Contains(shown.text, "faces")) return base + (pointed ? 1 : 2);
  if (Contains(shown.text, "edges")) return base * (pointed ? 2 : 3);
  return pointed ? base + 1 : 2 * base;
}

/// Names and definitions are left to the sheet.
Solution Solve(const Shown& shown) {
  const auto says = [&](const char* words) { return Contains(shown.text, words); };
  // Done before the kind of question is known, so OutlineOf has to accept names that are not
  // shapes.
  const Corners corners = CornersOf(shown.picture);
  if (Contains(shown.picture, "coordinate grid")) return SolveGrid(shown);
  if (says("missing angle")) return SolveAngles(shown);
  if (says("kind of angle is this")) return KindOfAngle(shown.picture);
  if (says("lines of symmetry does")) return LinesOfSymmetry(corners);
  if (says("right angles does")) return RightAngles(corners);
  // Has to follow the two questions above, whose texts can hold this phrase as well. An outline
  // has as many sides as corners, so one count serves for both.
  if (says("does this shape have")) return static_cast<int>(corners.size());
  if (says("does this solid have")) return CountOnSolid(shown);
  if (says("is the diameter")) return 2 * NumbersIn(shown.labels.at(0)).at(0);
  if (says("is the radius")) return NumbersIn(shown.labels.at(0)).at(0) / 2;
  if (says("side of this rectangle")) return shown.labels.at(says("longer") ? 0 : 1);
  if (says("shows a line of symmetry")) {
    // The first number in an option's name is the angle of the line drawn on it, and the option is
    // right if the shape mirrors in that line.
    return OptionsWhere(shown,
                        [](const std::string& option) { return Mirrors(CornersOf(option), NumbersIn(option).at(0)); });
  }
  if (says("after a")) {
    // "Three-quarter" contains "quarter", so it has to be tried first.
    const int turn = says("three-quarter") ? 270 : says("quarter") ? 90 : says("half") ? 180 : 360;
    // Angles grow anticlockwise. A pointer at 0 after a quarter turn clockwise comes to -90, which
    // wraps to 270.
    const float end = Wrap(NumbersIn(shown.picture).at(0) + (says("anticlockwise") ? turn : -turn), 360);
    return fmt::format("Pointer {}.jpg", end);
  }
  return {};
}

TEST(Geometry, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("geometry", Solve, 1); }
TEST(Geometry, PlaysInEveryMode) { ExpectPlaysInEveryMode("geometry", Solve); }

TEST(Geometry, CoordinatesAreReadWhateverTheirSignsDigitsAndWording) {
  const struct {
    const char *kind, *question, *answer, *marked;
  } kCases[] = {
      {"firstquadgrid", "", "10,4", "(10, 4)"},
      {"fullquadgrid", "", "( -10, 7)", "(-10, 7)"},
      {"Gridsquaremirror", "", "(-2,5)", "(2, 5)"},
      {"Gridsquare", "Move (all of it) by (−3, 10).", "(1,12)", "(4, 2)"},
      {"grid", "Join (1,2) to (12, 4).", "", "(1, 2) (12, 4)"},
  };
  // The marked point is where the question starts, worked back from its answer. A move by (−3, 10)
  // that ends at (1, 12) began at (4, 2), and a mirrored (-2, 5) began at (2, 5). The longer minus
  // sign and stray spaces must not matter.
  for (const auto& [kind, question, answer, marked] : kCases) {
    EXPECT_EQ(NamedPicture(kind, question, answer).description, std::string("coordinate grid ") + marked);
  }
}

TEST(Geometry, ARowThatCannotBeDrawnOrAnsweredIsAFault) {
  // These are the cells that follow the wording of a question. In the third, 100 and 90 already
  // exceed the 180 degrees of a triangle; in the second, -1 lies outside the first quadrant.
  const std::vector<std::string> kEnds[] = {{"Blob", "1", "2"},
                                            {"firstquadgrid", "(-1, 2)", "(2, 1)"},
                                            {"Triangleangles 100 90", "1", "2"},
                                            {"", "Square.jpg", "Blob.jpg"},
                                            {"", "", "1", "2"},
                                            {"", "1"}};
  for (const std::vector<std::string>& end : kEnds) {
    Row row{.cells = {"1", "key", "id", "1", "Topic", "Which?"}};
    row.cells.insert(row.cells.end(), end.begin(), end.end());
    EXPECT_NE(FindSubject("geometry")->fault(row), "") << Join(end, " ");
  }
}

TEST(Geometry, WhatIsJudgedByEyeIsNeverNearlySomethingElse) {
  const pictures::Corners scalene = pictures::OutlineOf("Scalene"), house = pictures::OutlineOf("House");
  for (int i = 0; i < 3; ++i) {
    // Compares the two sides that meet at a corner. Taking the larger of the ratio and its inverse
    // below makes it irrelevant which side is longer.
    const float ratio = Distance(scalene[i], scalene[(i + 1) % 3]) / Distance(scalene[i], scalene[(i + 2) % 3]);
    EXPECT_GT(std::max(ratio, 1 / ratio), 1.15f) << "two sides look equal";
  }
  // The dot product of two directions is the cosine of the angle at the roof's top. Below -0.3
  // means wider than about 107 degrees, well away from a right angle.
  EXPECT_LT(Dot(Normalised(house[2] - house[3]), Normalised(house[4] - house[3])), -0.3f) << "the roof looks square";
}

}  // namespace
}  // namespace vorby::topics::geometry
