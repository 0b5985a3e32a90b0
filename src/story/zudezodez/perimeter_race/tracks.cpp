/*
 * Turns closed outlines, held as lists of corners, into side lengths, running distances and
 * widened outlines. Lengths are measured from the corners, not stored, so a shape and its numbers
 * can't disagree. SideLengths feeds both Perimeter and the list that DistanceTo adds up. The only
 * state that changes between calls is the caller's list of used factors.
 */
#include "story/zudezodez/perimeter_race/tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::zudezodez::perimeter_race {

std::vector<int> SideLengths(const TrackShape& shape) {
  std::vector<int> sides;
  const int count = static_cast<int>(shape.corners.size());
  for (int k = 0; k < count; ++k) {
    const Vec2 from = shape.corners[k], to = shape.corners[(k + 1) % count];
    // Rounded, not cut short: corners built from sines and cosines can put a side of 9 at 8.9999,
    // which a plain cast would make 8.
    sides.push_back(static_cast<int>(std::lround(std::hypot(to.x - from.x, to.y - from.y))));
  }
  return sides;
}

int Perimeter(const TrackShape& shape) {
  int sum = 0;
  for (const int side : SideLengths(shape)) sum += side;
  return sum;
}

TrackShape RegularShape(std::string name, int sides, int length, bool centimetres) {
  TrackShape shape{std::move(name), {{0, 0}}, centimetres};
  float heading = 0;
  // Corner 0 is already there, and the last side is left to the wrap back to it, so four sides of
  // 7 give (0,0), (7,0), (7,7), (0,7).
  for (int k = 1; k < sides; ++k) {
    const Vec2 last = shape.corners.back();
    shape.corners.push_back({last.x + length * std::cos(heading), last.y + length * std::sin(heading)});
    heading += 2 * kPi / static_cast<float>(sides);
  }
  return shape;
}

// Every perimeter is below a hundred at the third lap's factor, so that the distance travelled can be said in words,
// and every answer is at most four digits long.
const std::vector<TrackShape>& IrregularTracks() {
  // The longest is the triangle: 12 + 10 + 10 = 32, or 96 at factor 3.
  static const std::vector<TrackShape> kTracks{
      {"Rectangle", {{0, 0}, {9, 0}, {9, 5}, {0, 5}}, false},
      {"LShape", {{0, 0}, {8, 0}, {8, 3}, {4, 3}, {4, 7}, {0, 7}}, false},
      {"Triangle", {{0, 0}, {12, 0}, {6, 8}}, true},
      {"Trapezium", {{0, 0}, {10, 0}, {7, 4}, {3, 4}}, true},
  };
  return kTracks;
}

const std::vector<TrackShape>& RegularTracks() {
  static const std::vector<TrackShape> kTracks{
      RegularShape("Triangle", 3, 9, false),
      RegularShape("Square", 4, 7, true),
      RegularShape("Pentagon", 5, 6, false),
      RegularShape("Hexagon", 6, 5, true),
  };
  return kTracks;
}

int NextFactor(RandomSource& random, std::vector<int>& used) {
  // With every factor used, the redrawing below would never end.
  if (std::ssize(used) >= kLargestFactor) return 0;
  int factor = random.Between(1, kLargestFactor);
  while (std::find(used.begin(), used.end(), factor) != used.end()) factor = random.Between(1, kLargestFactor);
  used.push_back(factor);
  return factor;
}

int DistanceTo(const std::vector<int>& sides, int corner) {
  int sum = 0;
  // For sides 9, 5, 9, 5, corner 1 gives 14; the last corner, or any beyond it, gives the whole
  // 28.
  for (int k = 0; k <= corner && k < std::ssize(sides); ++k) sum += sides[k];
  return sum;
}

std::string NumberText(float value) { return FloatText(value); }

std::string SideLabel(float length, bool centimetres, bool hidden) {
  return Units((hidden ? std::string("?") : NumberText(length)) + (centimetres ? "cm" : "m"));
}

Vec2 OutwardNormal(const std::vector<Vec2>& corners, int side) {
  const int count = static_cast<int>(corners.size());
  const Vec2 along = Normalised(corners[(side + 1) % count] - corners[side]);
  // A quarter turn clockwise: a bottom side running along (1,0) gets (0,-1). Clockwise corners
  // would make it point inward.
  return {along.y, -along.x};
}

std::vector<Vec2> Offset(const std::vector<Vec2>& corners, float distance) {
  const int count = static_cast<int>(corners.size());
  std::vector<Vec2> moved;
  for (int k = 0; k < count; ++k) {
    // Where the two sides that meet at corner k cross once each is moved out along its normal.
    const Vec2 before = OutwardNormal(corners, (k + count - 1) % count), after = OutwardNormal(corners, k);
    // At a square corner this is 1, so the corner moves by the full distance along both normals.
    // It falls to 0 where a side doubles straight back, which no track may do.
    const float bend = 1 + before.x * after.x + before.y * after.y;
    moved.push_back(corners[k] + (before + after) * (distance / bend));
  }
  return moved;
}

}  // namespace vorby::zudezodez::perimeter_race
