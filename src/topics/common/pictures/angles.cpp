/*
 * Works out the geometry of angles, polygons, lines and a dial, and wraps each as a Figure: a
 * description, a size and a function that draws it. The drawing functions capture by value, so
 * they can run after the arguments have gone. Mark draws the wedge and label for both the angles
 * at a point and the polygon's corners, and expects the wedge to run anticlockwise from the
 * direction it is given.
 */
#include "topics/common/pictures/angles.h"

#include <algorithm>

#include "framework/kit/layout.h"
#include "topics/common/pictures/flat_shapes.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr Vec2 kSquareBox{kShapeSize + 0.4f, kShapeSize + 0.4f};
constexpr Stroke kArm{kInk, 0.16f};

std::string Described(std::string description, const std::vector<MarkedAngle>& angles) {
  for (const MarkedAngle& angle : angles) description += fmt::format(" {}", angle.degrees);
  return description;
}

/// The arc, or the square of a right angle, and the label, which stands further out in a narrow angle.
void Mark(Ref<Node> parent, Ref<Drawing> drawing, Vec2 vertex, float from, const MarkedAngle& angle) {
  constexpr float kArcRadius = 0.9f, kSquareSide = 0.7f, kNearestLabel = 1.75f, kLabelClearance = 0.7f;
  // A label is wider than it is tall.
  constexpr float kExtraWidth = 0.25f;
  const Colour fill = angle.label == "?" ? kUnknown : kGreen;
  // An unknown right angle gets an arc like any other, since a square would give its size away.
  if (angle.degrees == 90 && angle.label != "?") {
    const Vec2 along = Direction(from) * kSquareSide, across = Rotated(along, 90);
    drawing->Polygon({vertex, vertex + along, vertex + along + across, vertex + across}, fill, kThinLine);
  } else {
    drawing->Sector(vertex, kArcRadius, from, from + angle.degrees, fill, kThinLine);
  }
  if (angle.label.empty()) return;
  const float half = angle.degrees / 2.f;
  // The label moves out until it is kLabelClearance from the arms. At 90 degrees that is 0.99, so
  // the least distance of 1.75 holds; at 20 degrees it is about 4.03. The cap at 90 matters for
  // reflex angles, whose half angle has a falling sine that reaches 0 at a full turn. An angle of
  // 0 would divide by zero.
  const float distance = std::max(kNearestLabel, kLabelClearance / Direction(std::min(half, 90.f)).y);
  const Vec2 outwards = Direction(from + half);
  Write(parent, angle.label, vertex + outwards * distance + Vec2{kExtraWidth * outwards.x, 0}, 7);
}

}  // namespace

Figure AnglesAtPoint(const std::vector<MarkedAngle>& angles) {
  constexpr float kReach = 4;
  // Running totals from the right, one more than there are angles: 30 and 60 give arms at 0, 30
  // and 90.
  std::vector<float> arms{0};
  for (const MarkedAngle& angle : angles) arms.push_back(arms.back() + angle.degrees);
  // The box holds the arms and the room round the vertex that the marks take.
  Corners points{{-1, -1}, {1, 1}};
  for (const float arm : arms) points.push_back(Direction(arm) * kReach);
  // Arms at 0 and 180 alone add no height, and the label above them needs more than the 1 allowed
  // so far.
  if (arms.back() >= 180) points.push_back({0, kReach / 2});
  const Rect bounds = BoundsOf(points);
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    const Vec2 vertex = -bounds.centre();
    for (size_t i = 0; i < angles.size(); ++i) {
      if (angles.size() == 1 || !angles[i].label.empty()) Mark(parent, drawing, vertex, arms[i], angles[i]);
    }
    for (const float arm : arms) drawing->Line(vertex, vertex + Direction(arm) * kReach, kArm);
  };
  return {Described("angles", angles), bounds.size() + Vec2{0.6, 0.6}, draw};
}

Figure PolygonWithAngles(const std::vector<MarkedAngle>& angles) {
  constexpr Vec2 kBox{12, 7.5};
  // Its sides touch one circle, so the angles alone fix the corners.
  Corners corners;
  // `facing` is the direction in which a side looks out from the circle, beginning with the base,
  // which looks down.
  float facing = -90;
  for (const MarkedAngle& angle : angles) {
    const float turn = 180 - angle.degrees;
    // A corner lies midway between the directions of its two sides, at 1 / sin(half its angle)
    // from the centre of a circle of radius 1. For three angles of 60, the first is 2 away at -30
    // degrees, and the next at 90. The turns must total 360 for the last side to meet the first.
    corners.push_back(Direction(facing + turn / 2) / Direction(angle.degrees / 2.f).y);
    facing += turn;
  }
  corners = FittedInto(corners, kBox);
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    drawing->Polygon(corners, kKnown.Lighter(0.4f));
    for (size_t i = 0; i < corners.size(); ++i) {
      // The corners run anticlockwise, so the inside of each angle sweeps from the next side round
      // to the previous one.
      Mark(parent, drawing, corners[i], AngleOf(corners[(i + 1) % corners.size()] - corners[i]), angles[i]);
    }
    // The outline comes after the marks, so that their fills do not cover it.
    drawing->Polygon(corners, kClear, kOutline);
  };
  return {Described("polygon with angles", angles), BoundsOf(corners).size() + Vec2{0.4, 0.4}, draw};
}

Figure StraightLines(const std::vector<int>& degrees) {
  constexpr float kHalfLength = 2.7f, kGap = 1.8f;
  const int count = static_cast<int>(degrees.size());
  // Only if all the slopes agree are the lines set apart; otherwise every line passes through the
  // middle, even those that share a slope. An empty list throws here.
  const bool parallel = std::count(degrees.begin(), degrees.end(), degrees.at(0)) == count;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < count; ++i) {
      const Vec2 along = Direction(degrees[i]);
      const Vec2 middle = Rotated(along, 90) * (parallel ? kGap * kit::FromMiddle(i, count) : 0);
      drawing->Line(middle - along * kHalfLength, middle + along * kHalfLength, kArm);
    }
  };
  std::string description = "lines";
  for (const int slope : degrees) description += fmt::format(" {}", slope);
  return {description, kSquareBox, draw};
}

Figure Pointer(int degrees) {
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    drawing->Circle({}, kShapeSize / 2, kKnown, kOutline);
    Corners arrow = OutlineOf("Arrow");
    // The arrow turns about the origin, which is also the dial's centre, so the dial looks the
    // same at every angle.
    for (Vec2& corner : arrow) corner = Rotated(corner, degrees) * 0.8f;
    drawing->Polygon(arrow, kOrange, kOutline);
  };
  return {fmt::format("pointer {}", degrees), kSquareBox, draw};
}

}  // namespace vorby::topics::pictures
