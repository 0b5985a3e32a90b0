/*
 * Links a question's id to the function that draws its picture. The two charts and the angled
 * shapes take their numbers from the constants here, while the cylinder and the grid come from the
 * shared pictures. A figure is built afresh at each request, and its drawing code runs only when
 * the figure is given a parent.
 */
#include "editions/legacy/quiz_pictures.h"

#include <map>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "topics/common/pictures/charts.h"
#include "topics/common/pictures/coordinates.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/pictures/solids.h"

namespace vorby::legacy {
namespace {

using topics::Figure;
namespace pictures = topics::pictures;

/// The goals of three match days at two grounds; 27 October's add up to the answer, 10.
const std::vector<std::string> kMatchDays = {"20 Oct", "27 Oct", "3 Nov"};
const pictures::ChartData kOldTrafford{"Old Trafford", kMatchDays, {3, 6, 2}};
const pictures::ChartData kTheKop{"The Kop", kMatchDays, {5, 4, 1}};

/// A rectangle (4 right angles), a trapezium with two and a right-angled triangle: 7 in all.
const std::vector<std::pair<std::vector<Vec2>, Colour>> kAngledShapes = {
    {{{-9.5, -2}, {-4.5, -2}, {-4.5, 2}, {-9.5, 2}}, pictures::kOrange},
    {{{-2.5, -2}, {3, -2}, {1.2, 2}, {-2.5, 2}}, pictures::kPurple},
    {{{5, -2}, {9.5, -2}, {5, 2.4}}, pictures::kBlue},
};

Figure Goals() {
  return topics::SideBySide({pictures::BarChart(kOldTrafford, 1, pictures::kHalfChartBox),
                             pictures::BarChart(kTheKop, 1, pictures::kHalfChartBox)});
}

// The corners span 19 units across and 4.4 up, from -9.5 to 9.5 and from -2 to 2.4, so the 20 by 5
// size holds all three shapes.
Figure RightAngles() {
  const auto draw = [](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (const auto& [corners, colour] : kAngledShapes) drawing->Polygon(corners, colour, pictures::kOutline);
  };
  return {"rectangle, right trapezium, right triangle", {20, 5}, draw};
}

/// The grid's point, with its letter beside it.
Figure PointA() {
  Figure grid = pictures::CoordinateGrid({.fourQuadrants = true, .points = {{-2, -3}}});
  // The grid's own drawing is copied before it is replaced, so that the new one calls it and not
  // itself.
  const auto draw = grid.draw;
  grid.draw = [draw](Ref<Node> parent) {
    draw(parent);
    // The points exist only once the grid is drawn, and are found by the name "Point".
    for (const Ref<Object>& point : parent->children()) {
      if (point->name() == "Point") AddLabel(point, "A", {0.5, 0.45}, {.size = 7, .colour = pictures::kInk});
    }
  };
  return grid;
}

}  // namespace

topics::Figure QuizPicture(std::string_view questionId) {
  // The transparent comparison lets a string_view be looked up without making a string.
  static const std::map<std::string, Figure (*)(), std::less<>> kPictures = {
      {"Q14", Goals},
      {"Q16", RightAngles},
      {"Q17", [] { return pictures::SolidShape("Cylinder"); }},
      {"Q18", PointA},
  };
  const auto found = kPictures.find(questionId);
  return found == kPictures.end() ? Figure() : found->second();
}

}  // namespace vorby::legacy
