/*
 * Draws a rectangle or a cuboid as large as the room allows and writes its real measurements next
 * to it. Sizes and texts are worked out first, and the returned Figure's draw function holds
 * copies of them, so it can run after the function that made it has returned. One scale serves
 * both axes, which keeps the shape in proportion.
 */
#include "topics/common/pictures/measured_shapes.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

/// The shape itself stays within this, and its measurements take a margin to the right and below.
constexpr Vec2 kRoom{10, 4.8}, kMargin{2.6, 1.2};

/// The scale of the drawing for a shape of that extent.
float ScaleFor(Vec2 extent) { return std::min(kRoom.x / std::max(extent.x, 1.f), kRoom.y / std::max(extent.y, 1.f)); }

void WriteBelow(Ref<Node> parent, const std::string& length, Vec2 edge) { Write(parent, length, edge - Vec2{0, 0.7}); }

void WriteBeside(Ref<Node> parent, const std::string& length, Vec2 edge) {
  Write(parent, length, edge + Vec2{0.3, 0})->align = Align::Left;
}

}  // namespace

Figure RectangleWithSides(double length, double width, const std::string& unit) {
  const std::string lengthText = FloatText(length) + unit, widthText = FloatText(width) + unit;
  const Vec2 size = Vec2{length, width} * ScaleFor({length, width});
  const auto draw = [=](Ref<Node> parent) {
    // The centre moves left by 1.3 and up by 0.6, which leaves the whole margin to the right and
    // below for the texts. Sides of 6 and 3 get the scale min(10 / 6, 4.8 / 3) = 1.6: an area of
    // 9.6 by 4.8 in a figure of 12.2 by 6.
    const Rect area = Rect::Around({-kMargin.x / 2, kMargin.y / 2}, size);
    AddDrawing(parent)->Box(area, kGreen, kOutline);
    WriteBelow(parent, lengthText, {area.centre().x, area.min.y});
    WriteBeside(parent, widthText, {area.max.x, area.centre().y});
  };
  return {fmt::format("rectangle {} by {}", lengthText, widthText), size + kMargin, draw};
}

Figure CuboidWithSides(double length, double side, const std::string& unit) {
  const std::string lengthText = FloatText(length) + unit, sideText = FloatText(side) + unit;
  // The scale must allow for the receding faces as well as the front: 5 by 2 extends over 5.9 by
  // 2.7.
  const Vec2 slant = Vec2{0.45, 0.35} * side, extent = Vec2{length, side} + slant;
  const float scale = ScaleFor(extent);
  const auto draw = [=](Ref<Node> parent) {
    const Vec2 corner = Vec2{-kMargin.x, kMargin.y} / 2 - extent * scale / 2;
    const Vec2 along{length * scale, 0}, up{0, side * scale}, back = slant * scale;
    const Ref<Drawing> faces = AddDrawing(parent);
    const auto face = [&](Vec2 from, Vec2 first, Vec2 second, Colour fill) {
      faces->Polygon({from, from + first, from + first + second, from + second}, fill, kOutline);
    };
    face(corner, along, up, kOrange);
    face(corner + up, along, back, kOrange.Lighter(0.45f));
    face(corner + along, back, up, kOrange.Darker(0.15f));
    WriteBelow(parent, lengthText, corner + along / 2);
    // The side is written at the receding bottom edge, lowered to clear its slant, and again at
    // the upright edge behind it.
    WriteBeside(parent, sideText, corner + along + back / 2 - Vec2{0, 0.4});
    WriteBeside(parent, sideText, corner + along + back + up / 2);
  };
  return {fmt::format("cuboid {0} by {1} by {1}", lengthText, sideText), extent * scale + kMargin, draw};
}

}  // namespace vorby::topics::pictures
