// The maths of Beam Bedlum: a hexagonal grid of answer gems valued 1 to 3, which gems of one value vanish together,
// which fall when nothing holds them up, and the sums that tell the pupil the loaded gem's value.
#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::vodovadi::beam_bedlum {

inline constexpr int kGridWidth = 8, kGridHeight = 11, kCells = kGridWidth * kGridHeight;
inline constexpr int kStages = 4, kValues = 3;
/// Same-value gems that touch vanish once there are this many.
inline constexpr int kGroupSize = 3;
inline constexpr int kPointsPerGroupGem = 10, kPointsPerLooseGem = 5;

/// Each cell's value: 0 empty, else the gem's value. Cell 0 is the left of the top row; odd rows lie half a cell right.
using Grid = std::array<int, kCells>;

/// The built-in stage maps, none with a group that would vanish at once or a gem that nothing holds.
const Grid& StageMap(int stage);

/// Where a cell's centre lies, given the centre of cell 0 and the spacing of columns (x) and rows (y).
Vec3 CellCentre(int cell, Vec3 first, Vec2 spacing);
/// The cells that touch it, up to six.
std::vector<int> Neighbours(int cell);

/// What one shot clears: the groups of `kGroupSize` or more gems of one value, then the gems that no longer hang from
/// the top row.
struct Clearing {
  std::vector<int> grouped, loose;
  int points() const {
    return kPointsPerGroupGem * static_cast<int>(grouped.size()) + kPointsPerLooseGem * static_cast<int>(loose.size());
  }
};
/// Finds what vanishes, and empties those cells.
Clearing Clear(Grid& grid);

/// The empty cell whose centre is nearest to the point; -1 when the grid is full.
int NearestEmptyCell(const Grid& grid, Vec3 point, Vec3 first, Vec2 spacing);

/// The sum that the pupil reads: a unit fraction of a whole number, whose product is the loaded gem's value.
struct Sum {
  int numerator = 1, denominator = 2, whole = 2;
  int product() const { return numerator * whole / denominator; }
};
/// Unit fractions only, so that the product is always a whole number of the gems' values.
inline constexpr int kDenominators[] = {2, 3, 4, 5, 6, 8, 10};
/// A value that stands in the grid, and a sum that makes it; value 1 for an empty grid. The values are dealt: each
/// one in the grid, equally likely, that is not yet in `dealt` (which the draw keeps), until all have come once.
Sum NextSum(const Grid& grid, RandomSource& random, std::vector<int>& dealt);

}  // namespace vorby::vodovadi::beam_bedlum
