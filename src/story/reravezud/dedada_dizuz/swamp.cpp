/*
 * Draws a shape and one move for it, works out the corners before and after, and compares marked
 * points with them. Nothing is kept between calls, so Moved must be given the same kind, first
 * corner and move that made the question.
 */
#include "story/reravezud/dedada_dizuz/swamp.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "texts/units.h"

namespace vorby::reravezud::dedada_dizuz {

std::vector<Point> Corners(int kind, Point first) {
  const auto [x, y] = first;
  switch (kind) {
    case kSquare:
      return {{x, y}, {x + 1, y}, {x + 1, y - 1}, {x, y - 1}};
    case kOblong:
      return {{x, y}, {x + 2, y}, {x + 2, y - 1}, {x, y - 1}};
    case kRightTriangle:
      return {{x, y}, {x + 1, y - 1}, {x, y - 1}};
    default:
      return {{x, y}, {x + 2, y}, {x + 1, y - 2}};
  }
}

Point DrawFirstCorner(RandomSource& random) {
  // Shapes reach at most 2 to the right and 2 down, so from x -2 and y 0 the furthest corners are
  // at x 0 and y -2.
  const int x = random.Between(-4, -2);
  return {x, random.Between(0, 1)};
}

ShapeMove DrawMove(RandomSource& random, Point first) {
  if (random.Between(0, 1) == 1) return {.reflect = true};
  // The upper bound leaves room for a width of 2: from x -4, dx is at most 6, which puts the right
  // edge at 4.
  const int dx = random.Between(3, 2 - first.x);
  return {.by = {dx, random.Between(-first.y, 1 - first.y)}};
}

std::vector<Point> Moved(int kind, Point first, const ShapeMove& move) {
  if (!move.reflect) {
    std::vector<Point> corners = Corners(kind, first);
    for (Point& corner : corners) corner = corner + move.by;
    return corners;
  }
  // Mirrored, the shape's corners are listed from its new top left, as the lilypads are anchored.
  const auto [x, y] = first;
  switch (kind) {
    case kSquare:
      // From x -3 the corners at -3 and -2 become 3 and 2, so the new left edge is -x - 1 = 2.
      return {{-x - 1, y}, {-x, y}, {-x, y - 1}, {-x - 1, y - 1}};
    case kOblong:
      return {{-x - 2, y}, {-x, y}, {-x, y - 1}, {-x - 2, y - 1}};
    case kRightTriangle:
      return {{-x, y}, {-x - 1, y - 1}, {-x, y - 1}};
    default:
      return {{-x - 2, y}, {-x, y}, {-x - 1, y - 2}};
  }
}

std::string PointText(Point point) { return Coordinates(std::to_string(point.x), std::to_string(point.y), ", "); }

std::string PointsText(const std::vector<Point>& points) {
  std::vector<std::string> texts;
  for (const Point point : points) texts.push_back(PointText(point));
  return Join(texts, ", ");
}

bool IsRight(const std::vector<Point>& marked, const std::vector<Point>& corners) {
  // With equal sizes a one-way search is enough, as long as no point is marked twice.
  if (marked.size() != corners.size()) return false;
  return std::all_of(marked.begin(), marked.end(),
                     [&](Point point) { return std::find(corners.begin(), corners.end(), point) != corners.end(); });
}

}  // namespace vorby::reravezud::dedada_dizuz
