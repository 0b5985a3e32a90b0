/*
 * Keeps a table of named outlines and turns them into figures. The table's corners are in whatever
 * units suit each shape; `OutlineOf` scales them about the origin to a common radius, and
 * `FlatShape` then either leaves them there or centres them by their bounds. Scaling never moves
 * the origin, which is what keeps lines of symmetry running through it.
 */
#include "topics/common/pictures/flat_shapes.h"

#include <algorithm>
#include <map>

#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

// A circle gets a corner every 5 degrees. The number must be even for the semicircle, which takes
// half of the steps, to end at exactly 180 degrees.
constexpr int kCurveCorners = 72;
constexpr float kRadius = kShapeSize / 2;
constexpr Vec2 kShapeBox{kShapeSize + 0.4f, kShapeSize + 0.4f};

Corners Stretched(Corners corners, Vec2 by) {
  for (Vec2& corner : corners) corner = {corner.x * by.x, corner.y * by.y};
  return corners;
}

// The loop includes both ends, giving 37 corners from 0 to 180 degrees, and the polygon's closing
// side is the flat edge. The shift down puts the origin inside the shape and keeps its upright
// line of symmetry on x = 0.
Corners Semicircle() {
  Corners corners;
  for (int i = 0; i <= kCurveCorners / 2; ++i) corners.push_back(Direction(360.f * i / kCurveCorners) - Vec2{0, 0.4});
  return corners;
}

// Outer corners at 1 alternate with inner ones at 0.42, starting from a point at the top. The
// number of corners must be even, or two outer ones would meet.
Corners Star() {
  constexpr int kCorners = 10;
  Corners corners;
  for (int i = 0; i < kCorners; ++i) corners.push_back(Direction(90 + 360.f * i / kCorners) * (i % 2 == 0 ? 1 : 0.42f));
  return corners;
}

struct Shape {
  Corners corners;
  Colour fill;
};

/// Every line of symmetry runs through the origin.
const std::map<std::string, Shape>& Shapes() {
  // Built on the first call and then kept. `OutlineOf` compares an iterator from one call with the
  // end from another, which is right only because both calls return the same map.
  static const std::map<std::string, Shape> shapes{
      {"Circle", {RegularPolygon(kCurveCorners), kRed}},
      {"Oval", {Stretched(RegularPolygon(kCurveCorners), {1, 0.6}), kPurple}},
      {"Semicircle", {Semicircle(), kOrange}},
      {"Triangle", {RegularPolygon(3), kGreen}},
      {"Isosceles", {{{-2, -3}, {2, -3}, {0, 4}}, kOrange}},
      {"Scalene", {{{-4.5, -1.2}, {4.5, -1.2}, {-2.4, 2}}, kPurple}},
      {"RightTriangle", {{{-3, -2}, {3, -2}, {-3, 2}}, kBlue}},
      {"Square", {RegularPolygon(4), kBlue}},
      {"Rectangle", {Stretched(RegularPolygon(4), {1, 0.55}), kOrange}},
      {"Rhombus", {{{0, -3}, {5, 0}, {0, 3}, {-5, 0}}, kRed}},
      {"Parallelogram", {{{-5, -2}, {2, -2}, {5, 2}, {-2, 2}}, kGreen}},
      {"Trapezium", {{{-4, -2}, {4, -2}, {2, 2}, {-2, 2}}, kPurple}},
      {"Kite", {{{0, -4}, {2.5, 2}, {0, 4}, {-2.5, 2}}, kUnknown}},
      {"Pentagon", {RegularPolygon(5), kPurple}},
      {"Hexagon", {RegularPolygon(6), kUnknown}},
      {"Heptagon", {RegularPolygon(7), kGreen}},
      {"Octagon", {RegularPolygon(8), kRed}},
      {"House", {{{-3, -3}, {3, -3}, {3, 1.5}, {0, 3.2}, {-3, 1.5}}, kBlue}},
      {"LShape", {{{-3, -3}, {3, -3}, {3, -0.5}, {-1, -0.5}, {-1, 3}, {-3, 3}}, kGreen}},
      {"Arrow", {{{-4, -1}, {1, -1}, {1, -3}, {4, 0}, {1, 3}, {1, 1}, {-4, 1}}, kOrange}},
      {"Star", {Star(), kUnknown}},
  };
  return shapes;
}

}  // namespace

Corners RegularPolygon(int sides) {
  Corners corners;
  // The half step puts the first and last corners level on either side of the bottom: a square has
  // them at -45, 45, 135 and 225 degrees.
  for (int i = 0; i < sides; ++i) corners.push_back(Direction(-90 + 360 * (i + 0.5f) / sides));
  return corners;
}

Rect BoundsOf(const Corners& points) {
  // Starting from a real point, and not from zero, keeps the origin out of the bounds. An empty
  // list throws here.
  Rect bounds{points.at(0), points.at(0)};
  for (const Vec2 point : points) {
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
  }
  return bounds;
}

Corners FittedInto(Corners points, Vec2 box) {
  const Rect bounds = BoundsOf(points);
  // The smaller ratio is the one at which both directions still fit: points spanning 4 by 2 in a
  // box of 6 by 6 are scaled by 1.5, to 6 by 3.
  const float scale = std::min(box.x / bounds.size().x, box.y / bounds.size().y);
  for (Vec2& point : points) point = (point - bounds.centre()) * scale;
  return points;
}

Corners OutlineOf(const std::string& name) {
  const auto shape = Shapes().find(name);
  if (shape == Shapes().end()) return {};
  // The farthest corner decides the scale. The rhombus reaches 5, so it shrinks by 3 / 5 and its
  // side corners land on the radius of 3.
  float reach = 0;
  for (const Vec2 corner : shape->second.corners) reach = std::max(reach, Length(corner));
  return Stretched(shape->second.corners, Vec2{kRadius, kRadius} / reach);
}

Figure FlatShape(const std::string& name, std::optional<float> lineDegrees) {
  // An unknown name throws here, before there is a figure, whereas `OutlineOf` answers it with an
  // empty outline.
  const Colour fill = Shapes().at(name).fill;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    const Corners outline = OutlineOf(name);
    // Fitting a shape into a box of its own size only moves it, so that it looks centred. With a
    // line it must stay on its origin: centring a triangle by its bounds would take its lines of
    // symmetry off the middle.
    drawing->Polygon(lineDegrees ? outline : FittedInto(outline, BoundsOf(outline).size()), fill, kOutline);
    if (!lineDegrees) return;
    const Vec2 end = Direction(*lineDegrees) * kShapeBox.x / 2;
    drawing->Line(-end, end, {kInk, 0.12f, 0.3f});
  };
  return {lineDegrees ? fmt::format("{} {}", name, *lineDegrees) : name, kShapeBox, draw};
}

Figure MarkedCircle(CirclePart part, const std::string& label) {
  // In the order of `CirclePart`, whose value is used as the index.
  static constexpr const char* kNames[] = {"radius", "diameter", "circumference"};
  static constexpr Stroke kPickedOut{Hex(0xE5484D), 0.24f};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    drawing->Circle({}, kRadius, kKnown, part == CirclePart::Circumference ? kPickedOut : kOutline);
    const Vec2 from{part == CirclePart::Diameter ? -kRadius : 0, 0}, to{kRadius, 0};
    if (part != CirclePart::Circumference) drawing->Line(from, to, kPickedOut);
    drawing->Circle({}, 0.17f, kInk);
    if (!label.empty()) Write(parent, label, (from + to) / 2 + Vec2{0, 0.7});
  };
  return {fmt::format("circle {} {}", kNames[static_cast<int>(part)], label), kShapeBox, draw};
}

}  // namespace vorby::topics::pictures
