// The perimeter races' numbers: the shapes of the tracks, each side's length, the factor of each lap, and the distance
// travelled that each corner asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::zudezodez::perimeter_race {

/// A closed track: its corners in order, the first being the start and the finish, in the same unit as its labels.
struct TrackShape {
  std::string name;
  std::vector<Vec2> corners;
  bool centimetres = false;
};

/// Side k runs from corner k to the next one, the last back to corner 0; each is a whole number long.
std::vector<int> SideLengths(const TrackShape& shape);
int Perimeter(const TrackShape& shape);

/// A rectangle, an L-shape, a triangle and a trapezium: sides of different lengths.
const std::vector<TrackShape>& IrregularTracks();
/// A triangle, a square, a pentagon and a hexagon, each with every side the same.
const std::vector<TrackShape>& RegularTracks();
/// A regular shape with `sides` sides of `length`, standing on its first side.
TrackShape RegularShape(std::string name, int sides, int length, bool centimetres);

/// A race's three laps take the factors 1, 2 and 3, each once, in any order.
inline constexpr int kLaps = 3;
inline constexpr int kLargestFactor = 3;
/// The factor of the next lap, one that `used` does not hold yet, which it then holds.
int NextFactor(RandomSource& random, std::vector<int>& used);

/// What the pupil types at corner k of a lap: the sides from the start up to and including side k.
int DistanceTo(const std::vector<int>& sides, int corner);

/// "12" for 12: the label and the answer are whole numbers.
std::string NumberText(float value);
/// "12m", "7cm", or "?m" when the side is to be heard rather than read.
std::string SideLabel(float length, bool centimetres, bool hidden = false);

/// The corners of the same track `distance` further out (inward when negative), each side moved along its normal.
/// The corners go anticlockwise.
std::vector<Vec2> Offset(const std::vector<Vec2>& corners, float distance);
/// The unit normal of side k, pointing out of an anticlockwise shape.
Vec2 OutwardNormal(const std::vector<Vec2>& corners, int side);

}  // namespace vorby::zudezodez::perimeter_race
