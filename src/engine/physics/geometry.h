// The exact shapes of colliders in the world, under any scale. Picking, rays and triggers use these: the physics
// libraries pad their shapes, and know neither shear nor a size of nothing.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/maths.h"

namespace vorby {

class Collider;

namespace physics {

/// It may be sheared, or flattened to a plane, a line or a point.
struct Box {
  Vec3 centre;
  std::array<Vec3, 3> halfAxes;
};
struct Sphere {
  Vec3 centre;
  float radius = 0;
};
struct Circle {
  Vec2 centre;
  float radius = 0;
};
struct Polygon {
  std::vector<Vec2> points;
};
using Shape = std::variant<Box, Sphere, Circle, Polygon>;

Shape ShapeOf(const Collider& collider);
/// The upright rectangle around it.
Rect Bounds(const Shape& shape);
/// Moved and turned by a matrix that does not scale.
Shape Carried(Shape shape, const Matrix& by);
/// Whether they differ by no more than moving one about would explain.
bool NearlySame(const Shape& a, const Shape& b);

struct SurfaceHit {
  float distance = 0;
  Vec3 normal;
};
/// Where a ray of unit direction first enters the shape from outside. For a flat shape the ray runs in its plane.
std::optional<SurfaceHit> Cast(const Shape& shape, const Ray& ray);
bool Contains(const Polygon& polygon, Vec2 point);

/// Shapes that merely touch do not overlap, and a 3D one never overlaps a 2D one.
bool Overlap(const Shape& a, const Shape& b);
/// Whether they overlapped anywhere on the straight way, `travel`, by which `a` has come to its place.
bool OverlapOnTheWay(const Shape& a, Vec3 travel, const Shape& b);

float Area(const Polygon& polygon);
/// The polygon itself when it is convex and has at most `mostCorners`, or else triangles; all anticlockwise.
std::vector<Polygon> ConvexPieces(Polygon polygon, size_t mostCorners);

}  // namespace physics
}  // namespace vorby
