/*
 * Builds world shapes from colliders and answers whether they overlap, where a ray meets them and
 * what bounds them. A shape is a variant, and each public function visits it to reach the helper
 * for its kind. Boxes are a centre with three half-axes, so rotation, scale and shear need no
 * special case; box overlap and box casts share one walk over face directions. Polygons are split
 * into convex, anticlockwise pieces before they are tested against each other. Overlap tests leave
 * a small rounding margin, so that shapes which merely touch stay apart.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/physics/collider.h"
#include "engine/render/geometry.h"
#include "engine/render/shapes.h"

namespace vorby::physics {
namespace {

/// Lengths that differ by less than this differ only by rounding.
constexpr float kRounding = 1e-5f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Positive when the way through the three points bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return Turn(b - a, c - b); }
// The index wraps round, so the corner after the last is the first. The polygon must have points,
// or the remainder divides by zero.
Vec2 Corner(const Polygon& polygon, size_t index) { return polygon.points[index % polygon.points.size()]; }

/// Half the width along `normal` of the solid that these half-axes span.
float Reach(std::span<const Vec3> halfAxes, Vec3 normal) {
  float reach = 0;
  // Half-axes (2, 0, 0) and (0, 1, 0) reach 2 along x and about 2.12 along the diagonal between x
  // and y.
  for (Vec3 axis : halfAxes) reach += std::abs(Dot(axis, normal));
  return reach;
}

/// Whether `holds(normal, reach)` is true for each pair of opposite faces of the solid that the half-axes span. Each
/// face runs along two of the axes; the world's own axes stand in for those that a scale of zero has taken away.
template <class Test>
bool AllSlabs(std::span<const Vec3> halfAxes, Test holds) {
  constexpr float kParallel = 1 - 1e-7f;
  // Room for the three world axes and seven half-axes, which is what two boxes and a travel need.
  // A longer span would write past the array.
  constexpr size_t kMostAxes = 10;
  std::array<Vec3, kMostAxes> edges{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  size_t count = 3;
  for (Vec3 axis : halfAxes) {
    const Vec3 edge = Normalised(axis);
    const auto sameWay = [edge](Vec3 known) { return std::abs(Dot(known, edge)) > kParallel; };
    // An axis that is zero or runs along a known one, in either direction, adds no new face.
    // Leaving it out also saves tests, as every pair is crossed below.
    if (edge != Vec3{} && std::none_of(edges.begin(), edges.begin() + count, sameWay)) edges[count++] = edge;
  }
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = 0; j < i; ++j) {
      const Vec3 normal = Normalised(Cross(edges[i], edges[j]));
      // The world's axes can bring in directions that are no real face. They do no harm, since the
      // reach is exact along any normal and a slab of that width still holds the whole solid.
      if (normal != Vec3{} && !holds(normal, Reach(halfAxes, normal))) return false;
    }
  }
  return true;
}

/// Whether two spans on a line overlap, given how far apart their middles are. Flat ones in one plane do.
bool Within(float distance, float reach) { return std::abs(distance) < std::max(reach - kRounding, kRounding); }

bool BoxesOverlap(const Box& a, Vec3 travel, const Box& b) {
  // Testing a moving box against a still one equals testing a point against one solid spanned by
  // the half-axes of both and half the travel. A zero travel adds nothing.
  const Vec3 halfAxes[] = {a.halfAxes[0], a.halfAxes[1], a.halfAxes[2], b.halfAxes[0],
                           b.halfAxes[1], b.halfAxes[2], travel / 2};
  // The first box is given where its travel ends, so the middle of its path lies half the travel
  // back: ending at x = 10 after a travel of 4, the middle is 8 and the path covers 6 to 10.
  const Vec3 apart = a.centre - travel / 2 - b.centre;
  return AllSlabs(halfAxes, [apart](Vec3 normal, float reach) { return Within(Dot(apart, normal), reach); });
}

/// Slides along each axis in turn. One round is exact unless the box is sheared.
float DistanceTo(const Box& box, Vec3 point) {
  constexpr int kMostRounds = 32;
  std::array<float, 3> along{};
  // Always the way from the best point found so far to the target; it shrinks to zero when the
  // target is inside the box.
  Vec3 gap = point - box.centre;
  for (int round = 0; round < kMostRounds; ++round) {
    const Vec3 before = gap;
    for (size_t i = 0; i < along.size(); ++i) {
      const Vec3 axis = box.halfAxes[i];
      // An axis scaled to nothing offers no room to slide and would divide by zero.
      if (Dot(axis, axis) == 0) continue;
      // The clamp keeps the point within the box: for an axis (2, 0, 0) and a gap of (3, 0, 0), 6
      // / 4 = 1.5 becomes 1, which leaves a gap of 1.
      const float best = std::clamp(along[i] + Dot(gap, axis) / Dot(axis, axis), -1.f, 1.f);
      gap -= axis * (best - along[i]);
      along[i] = best;
    }
    if (Distance(before, gap) < kRounding) break;
  }
  return Length(gap);
}

float DistanceTo(const Polygon& polygon, Vec2 point) {
  // Inside counts as no distance, so a small circle wholly within a polygon overlaps it.
  if (Contains(polygon, point)) return 0;
  float nearest = kEndless;
  for (size_t i = 0; i < polygon.points.size(); ++i) {
    const Vec2 from = Corner(polygon, i), edge = Corner(polygon, i + 1) - from;
    // A repeated corner makes an edge without length, which is treated as a single point.
    const float share = edge == Vec2{} ? 0 : Clamp01(Dot(point - from, edge) / Dot(edge, edge));
    nearest = std::min(nearest, Distance(point, from + edge * share));
  }
  return nearest;
}

/// Whether some edge of the convex, anticlockwise `a` has all of `b` outside it.
bool AnEdgeSeparates(const Polygon& a, const Polygon& b) {
  for (size_t i = 0; i < a.points.size(); ++i) {
    const Vec2 from = Corner(a, i), edge = Normalised(Corner(a, i + 1) - from);
    // Left of an anticlockwise edge is inside. Points on the edge, or within rounding of it, count
    // as outside, so neighbours that share an edge do not overlap. Callers must ask both ways
    // round, as the separating edge may belong to either polygon.
    const auto outside = [&](Vec2 point) { return Turn(edge, point - from) < kRounding; };
    if (edge != Vec2{} && std::all_of(b.points.begin(), b.points.end(), outside)) return true;
  }
  return false;
}

/// The test for each pair of kinds.
struct Overlapping {
  bool operator()(const Box& a, const Box& b) const { return BoxesOverlap(a, {}, b); }
  bool operator()(const Box& a, const Sphere& b) const { return Within(DistanceTo(a, b.centre), b.radius); }
  bool operator()(const Sphere& a, const Box& b) const { return (*this)(b, a); }
  bool operator()(const Sphere& a, const Sphere& b) const {
    return Within(Distance(a.centre, b.centre), a.radius + b.radius);
  }
  bool operator()(const Circle& a, const Circle& b) const {
    return Within(Distance(a.centre, b.centre), a.radius + b.radius);
  }
  bool operator()(const Polygon& a, const Circle& b) const { return Within(DistanceTo(a, b.centre), b.radius); }
  bool operator()(const Circle& a, const Polygon& b) const { return (*this)(b, a); }
  bool operator()(const Polygon& a, const Polygon& b) const {
    // With its own number of corners as the limit, a convex polygon stays whole and only others
    // become triangles. One without area yields no pieces and so overlaps no polygon.
    const std::vector<Polygon> others = ConvexPieces(b, b.points.size());
    for (const Polygon& piece : ConvexPieces(a, a.points.size())) {
      for (const Polygon& other : others) {
        if (!AnEdgeSeparates(piece, other) && !AnEdgeSeparates(other, piece)) return true;
      }
    }
    return false;
  }
  // Catches the pairs of a solid and a flat shape, which never meet.
  bool operator()(const auto&, const auto&) const { return false; }
};

std::optional<SurfaceHit> CastAt(const Box& box, const Ray& ray) {
  SurfaceHit entry{.distance = -kEndless};
  float exit = kEndless;
  const bool crosses = AllSlabs(box.halfAxes, [&](Vec3 normal, float reach) {
    // Each slab is crossed over a stretch of the ray, and the box is hit if all the stretches
    // share a part. From 5 before the centre of a box of half-width 1, the ray enters at 4 and
    // leaves at 6.
    const float height = Dot(ray.origin - box.centre, normal), climb = Dot(ray.direction, normal);
    // What has no width cannot be hit from the front, but a flat box can from within its plane.
    if (std::abs(climb) < kRounding) return std::abs(height) <= reach && (reach > 0 || ray.direction.z == 0);
    const float middle = -height / climb, half = reach / std::abs(climb);
    // The latest entry is the real one, and its face gives the normal, turned against the ray.
    if (middle - half > entry.distance) entry = {middle - half, climb > 0 ? -normal : normal};
    exit = std::min(exit, middle + half);
    return true;
  });
  // A negative entry means that the ray starts inside the box or beyond it. The margin lets a flat
  // box be hit, where entry and exit fall together.
  if (!crosses || entry.distance < 0 || entry.distance > exit + kRounding) return std::nullopt;
  return entry;
}

std::optional<SurfaceHit> CastAt(const Sphere& sphere, const Ray& ray) {
  // The distance to the point of the ray closest to the centre; this holds only for a direction of
  // length one.
  const float nearest = Dot(sphere.centre - ray.origin, ray.direction);
  const float miss = Distance(ray.origin + ray.direction * nearest, sphere.centre);
  // A ray that only grazes misses, and the root below never gets a negative number.
  if (miss >= sphere.radius) return std::nullopt;
  // With radius 5, a closest point at 10 and a miss of 3, the half-chord is 4 and the hit lies at
  // 6.
  const float distance = nearest - std::sqrt(sphere.radius * sphere.radius - miss * miss);
  if (distance < 0) return std::nullopt;
  return SurfaceHit{distance, Normalised(ray.origin + ray.direction * distance - sphere.centre)};
}

std::optional<SurfaceHit> CastAt(const Circle& circle, const Ray& ray) {
  return CastAt(Sphere{circle.centre, circle.radius}, {ray.origin.xy(), ray.direction});
}

std::optional<SurfaceHit> CastAt(const Polygon& polygon, const Ray& ray) {
  if (Contains(polygon, ray.origin.xy())) return std::nullopt;
  std::optional<SurfaceHit> first;
  for (size_t i = 0; i < polygon.points.size(); ++i) {
    const Vec2 from = Corner(polygon, i) - ray.origin.xy(), edge = Corner(polygon, i + 1) - Corner(polygon, i);
    const float crossing = Turn(ray.direction.xy(), edge);
    // An edge parallel to the ray has no single crossing.
    if (crossing == 0) continue;
    // Solves for where ray and edge meet. From the origin along (1, 0), the edge from (3, -1) to
    // (3, 1) has a crossing of 2, a distance of 6 / 2 = 3 and a share of 1 / 2.
    const float distance = Turn(from, edge) / crossing, share = Turn(from, ray.direction.xy()) / crossing;
    if (distance < 0 || share < 0 || share > 1 || (first && first->distance <= distance)) continue;
    // Multiplying by the crossing turns the normal towards the ray's origin whichever way the
    // corners run.
    first = SurfaceHit{distance, Normalised(Vec2{-edge.y, edge.x} * crossing)};
  }
  return first;
}

Rect BoundsOf(const Box& box) {
  const Vec2 reach{Reach(box.halfAxes, {1, 0, 0}), Reach(box.halfAxes, {0, 1, 0})};
  return Rect::Around(box.centre.xy(), reach * 2);
}

Rect BoundsOf(const Circle& circle) { return Rect::Around(circle.centre, Vec2{circle.radius, circle.radius} * 2); }
Rect BoundsOf(const Sphere& sphere) { return BoundsOf(Circle{sphere.centre.xy(), sphere.radius}); }

Rect BoundsOf(const Polygon& polygon) {
  Extent extent;
  for (const Vec2 point : polygon.points) extent.Add(point);
  return extent.rect();
}

void Carry(Box& box, const Matrix& by) {
  box.centre = by.Point(box.centre);
  // Axes are directions, so they turn and stretch with the matrix but must not be shifted by it.
  for (Vec3& axis : box.halfAxes) axis = by.Vector(axis);
}
// The radius stays as it is, so a matrix that scales would not resize the ball.
void Carry(Sphere& sphere, const Matrix& by) { sphere.centre = by.Point(sphere.centre); }
void Carry(Circle& circle, const Matrix& by) { circle.centre = by.Point(circle.centre).xy(); }
void Carry(Polygon& polygon, const Matrix& by) {
  for (Vec2& point : polygon.points) point = by.Point(point).xy();
}

bool Near(Vec3 a, Vec3 b) {
  constexpr float kUnnoticeable = 1e-3f;
  return Distance(a, b) < kUnnoticeable;
}
bool Near(const Box& a, const Box& b) {
  // Axes are compared in order and with their signs, so a box given a half turn counts as changed
  // although it fills the same space.
  return Near(a.centre, b.centre) && Near(a.halfAxes[0], b.halfAxes[0]) && Near(a.halfAxes[1], b.halfAxes[1]) &&
         Near(a.halfAxes[2], b.halfAxes[2]);
}
bool Near(const Sphere& a, const Sphere& b) {
  return Near(a.centre, b.centre) && Near(Vec3{a.radius, 0}, Vec3{b.radius, 0});
}
bool Near(const Circle& a, const Circle& b) { return Near(Vec3(a.centre, a.radius), Vec3(b.centre, b.radius)); }
bool Near(const Polygon& a, const Polygon& b) {
  const auto near = [](Vec3 p, Vec3 q) { return Near(p, q); };
  // Lists of different lengths, or the same outline begun at another corner, are not near.
  return std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), near);
}

/// Positive when the points run anticlockwise.
float SignedArea(const Polygon& polygon) {
  float doubled = 0;
  for (size_t i = 2; i < polygon.points.size(); ++i) {
    // Adds up a fan of triangles from the first corner; those outside a hollow count negative and
    // cancel out. Fewer than three points give zero.
    doubled += Bend(polygon.points[0], polygon.points[i - 1], polygon.points[i]);
  }
  return doubled / 2;
}

bool IsConvex(const Polygon& polygon) {
  for (size_t i = 0; i < polygon.points.size(); ++i) {
    // Valid for anticlockwise corners only; a clockwise outline would fail at its first real bend.
    // Corners on a straight line pass.
    if (Bend(Corner(polygon, i), Corner(polygon, i + 1), Corner(polygon, i + 2)) < 0) return false;
  }
  return true;
}

}  // namespace

Shape ShapeOf(const Collider& collider) {
  const Matrix& matrix = collider.matrix();
  const Vec3 centre = matrix.Point(collider.centre);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    const Vec3 half = box->size / 2;
    // The matrix's axes carry the object's scale and rotation, so the half-axes need no separate
    // angles and may be skewed.
    return Box{centre, {matrix.x * half.x, matrix.y * half.y, matrix.z * half.z}};
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // A flat game shrinks a ball by x and y alone, so the scale of its depth does not count.
    return Sphere{centre, std::abs(sphere->radius) * std::max(Length(matrix.x), Length(matrix.y))};
  }
  if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
    return Circle{centre.xy(), std::abs(circle->radius) * std::max(Length(matrix.x), Length(matrix.y))};
  }
  // Any other kind of collider makes this cast throw, so a new kind needs a branch of its own
  // above.
  Polygon polygon{dynamic_cast<const PolygonCollider2D&>(collider).points};
  // The centre is already in the world, so the point is carried as a direction; carrying it as a
  // position would add the object's place twice.
  for (Vec2& point : polygon.points) point = (centre + matrix.Vector(point)).xy();
  return polygon;
}

Rect Bounds(const Shape& shape) {
  return std::visit([](const auto& kind) { return BoundsOf(kind); }, shape);
}

Shape Carried(Shape shape, const Matrix& by) {
  std::visit([&by](auto& kind) { Carry(kind, by); }, shape);
  return shape;
}

bool NearlySame(const Shape& a, const Shape& b) {
  const auto near = [&b]<class Kind>(const Kind& kind) { return Near(kind, std::get<Kind>(b)); };
  // The kinds are compared first because fetching the wrong kind from the variant throws.
  return a.index() == b.index() && std::visit(near, a);
}

std::optional<SurfaceHit> Cast(const Shape& shape, const Ray& ray) {
  return std::visit([&ray](const auto& kind) { return CastAt(kind, ray); }, shape);
}

bool Contains(const Polygon& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.points.size(); ++i) {
    const Vec2 from = Corner(polygon, i), to = Corner(polygon, i + 1);
    // Skips edges that do not pass the point's height, level ones included, which would divide by
    // zero below. Taking one end as strict counts a corner at that height once where the outline
    // passes through it.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    // Counts the edges to the right of the point; an odd number means inside. In a square from 0
    // to 2, the point (1, 1) has only the edge at x = 2 to its right.
    if (point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
  }
  return inside;
}

bool Overlap(const Shape& a, const Shape& b) { return std::visit(Overlapping{}, a, b); }

bool OverlapOnTheWay(const Shape& a, Vec3 travel, const Shape& b) {
  if (std::holds_alternative<Box>(a) && std::holds_alternative<Box>(b)) {
    return BoxesOverlap(std::get<Box>(a), travel, std::get<Box>(b));
  }
  // Other shapes are tried at places so close together that each overlaps the last.
  constexpr float kMostPlaces = 64;
  const Vec2 size = Bounds(a).size();
  // The floor keeps a shape without width from dividing by zero.
  const float stride = std::max(std::min(size.x, size.y) / 2, kRounding);
  // A ball of width 1 that travels 3 has a stride of 0.5 and is tried at 7 places. The cap is
  // applied before the conversion, so a huge travel cannot overflow the integer.
  const int places = static_cast<int>(std::min(kMostPlaces, Length(travel) / stride)) + 1;
  Shape earlier = a;
  for (int place = 0; place < places; ++place) {
    if (Overlap(earlier, b)) return true;
    // Steps backwards, because the shape is given where its travel ends.
    earlier = Carried(std::move(earlier), {.origin = travel / static_cast<float>(-places)});
  }
  return false;
}

float Area(const Polygon& polygon) { return std::abs(SignedArea(polygon)); }

std::vector<Polygon> ConvexPieces(Polygon polygon, size_t mostCorners) {
  std::vector<Vec2>& points = polygon.points;
  if (Area(polygon) == 0) return {};
  // The convexity test and the edge test both rely on anticlockwise corners, and a mirroring scale
  // can reverse them.
  if (SignedArea(polygon) < 0) std::reverse(points.begin(), points.end());
  if (points.size() <= mostCorners && IsConvex(polygon)) return {polygon};
  std::vector<Polygon> triangles;
  const std::vector<int> corners = Triangulate(points);
  // The corners come as three indices for each triangle.
  for (size_t i = 0; i < corners.size(); i += 3) {
    triangles.push_back({{points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]}});
  }
  return triangles;
}

}  // namespace vorby::physics
