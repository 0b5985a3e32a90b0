// Dedada Dizuz's questions: a small shape on a coordinate grid, then the same shape translated or reflected in the
// y axis. Plain values and functions, with no scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::reravezud::dedada_dizuz {

/// A point of the grid, in whole units.
struct Point {
  int x = 0, y = 0;
  auto operator<=>(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

/// The grid holds every corner that a question can ask for.
inline constexpr int kLowestX = -4, kHighestX = 4, kLowestY = -2, kHighestY = 1;

/// The four shapes: a unit square, a 2 by 1 oblong, a right-angled triangle and an isosceles triangle.
enum ShapeKind { kSquare, kOblong, kRightTriangle, kIsosceles, kShapeKinds };

/// The corners of a shape whose first corner is `first`, in order round it.
std::vector<Point> Corners(int kind, Point first);
/// The first corner of a swamp's first shape, which lies left of the y axis.
Point DrawFirstCorner(RandomSource& random);

/// The second question of a swamp: a translation by a vector, or a reflection in the y axis.
struct ShapeMove {
  bool reflect = false;
  Point by;  ///< of a translation
};
/// A translation keeps the shape on the grid, and carries its first corner across the y axis.
ShapeMove DrawMove(RandomSource& random, Point first);
/// The corners of the shape after the move, the first being the new shape's own first corner.
std::vector<Point> Moved(int kind, Point first, const ShapeMove& move);

/// A point as the question writes it: "(-3, 1)".
std::string PointText(Point point);
/// Points one after the other: "(-3, 1), (-2, 1)".
std::string PointsText(const std::vector<Point>& points);

/// Whether the marked points are exactly the corners, in any order.
bool IsRight(const std::vector<Point>& marked, const std::vector<Point>& corners);

}  // namespace vorby::reravezud::dedada_dizuz
