// Small pieces of geometry that the renderers share.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace vorby {

/// The smallest upright rectangle around the points that it is given; with none, a point at the origin.
class Extent {
 public:
  void Add(Vec2 point, float margin = 0) {
    const Rect added = Rect::Around(point, {2 * margin, 2 * margin});
    const Rect old = rect_.value_or(added);
    rect_ = Rect{{std::min(old.min.x, added.min.x), std::min(old.min.y, added.min.y)},
                 {std::max(old.max.x, added.max.x), std::max(old.max.y, added.max.y)}};
  }
  Rect rect() const { return rect_.value_or(Rect{}); }

 private:
  std::optional<Rect> rect_;
};

/// Anticlockwise from the bottom left.
constexpr std::array<Vec2, 4> CornersOf(Rect r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }
inline constexpr Rect kUnitSquare{{0, 0}, {1, 1}};

constexpr Rect Grown(Rect r, Vec2 margin) { return {r.min - margin, r.max + margin}; }
/// Inside out when they do not overlap.
constexpr Rect Intersection(Rect a, Rect b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// Axis by axis.
constexpr Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 Over(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
inline Vec2 Absolute(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
/// The point that far across and up a rectangle, each from 0 to 1.
constexpr Vec2 PointIn(Rect r, Vec2 share) { return r.min + Times(r.size(), share); }

/// Positive when `b` points to the left of `a`.
constexpr float Turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// Points along an ellipse, both ends included, close enough to look round at any size on the stage.
std::vector<Vec2> ArcPoints(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees);

}  // namespace vorby
