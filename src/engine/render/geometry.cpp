/*
 * Turns an arc into points a few degrees apart, and a polygon into triangles: three indices each
 * into the caller's points, anticlockwise whichever way the outline ran.
 */
#include "engine/render/geometry.h"

#include <numeric>

#include "engine/render/shapes.h"

namespace vorby {
namespace {

constexpr float kDegreesPerStep = 4;

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // The triangle's own corners, and copies of them, do not count, or no ear would ever pass; a
  // point on an edge does.
  if (p == a || p == b || p == c) return false;
  return Turn(b - a, p - a) >= 0 && Turn(c - b, p - b) >= 0 && Turn(a - c, p - c) >= 0;
}

}  // namespace

std::vector<Vec2> ArcPoints(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
  const float sweep = std::clamp(toDegrees - fromDegrees, -360.f, 360.f);
  // A sweep of 90 degrees takes 23 steps and gives 24 points; one of 0 still gives two, both the
  // same.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kDegreesPerStep)));
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) points.push_back(centre + Times(radii, Direction(fromDegrees + sweep * i / steps)));
  return points;
}

// Cuts off one ear after another: a corner that bulges outwards and holds no other corner.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<int> left(polygon.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  float area = 0;
  for (const int i : left) area += Turn(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::reverse(left.begin(), left.end());

  for (size_t place = 0, refused = 0; left.size() >= 3; place = (place + 1) % left.size()) {
    const int a = left[(place + left.size() - 1) % left.size()], b = left[place], c = left[(place + 1) % left.size()];
    const float bulge = Turn(polygon[b] - polygon[a], polygon[c] - polygon[b]);
    const auto inside = [&](int i) { return InsideTriangle(polygon[i], polygon[a], polygon[b], polygon[c]); };
    const bool ear = bulge == 0 || (bulge > 0 && std::none_of(left.begin(), left.end(), inside));
    // An outline that crosses itself can run out of ears.
    if (!ear && ++refused <= left.size()) continue;
    // A flat corner, or one bulging inwards that is cut after a whole round of refusals, goes
    // without a triangle. Each cut shortens the outline, so the loop ends.
    if (bulge > 0) triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + static_cast<int>(place));
    refused = 0;
  }
  return triangles;
}

}  // namespace vorby
