// The maths of Explosive Exercise: Vezizodav's gem store, an 11 by 11 grid of walls, blocks and gems; the sum on each
// block, a fraction of a whole number; and which cells a bomb's cross of fire reaches.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "story/common/grid_cell.h"

namespace vorby::vodovadi::explosive_exercise {

using story::GridCell;

inline constexpr int kSize = 11;

/// What stands on a cell.
enum Cell {
  kFloor,
  kWall,
  kGem,
  kCrate,
  kBarrel,
  kWaste,
  kAcid,
  kBomb,
  kSpeedBoost,
  kBlastBoost,
};

/// Indexed [y][x], y from the bottom row.
using Store = std::array<std::array<int, kSize>, kSize>;

/// The fixed start: seven gems behind twelve crates, eight barrels and four waste barrels.
Store StartLayout();
inline constexpr int kGems = 7;

/// Whether the robot cannot walk onto it.
bool Blocks(int cell);
/// Whether a bomb of the right value destroys it.
constexpr bool IsBlock(int cell) { return cell == kCrate || cell == kBarrel || cell == kWaste; }
bool Inside(GridCell cell);

/// The values that the bombs can have, one a button.
inline constexpr std::array<int, 4> kAnswers{6, 7, 8, 9};

/// The sum on a block: a proper fraction of a whole number, whose result is one of the bombs' values.
struct Sum {
  int numerator = 1, denominator = 2, whole = 12;
  int answer() const { return numerator * whole / denominator; }
};
/// Denominators from 2 to 5, and a numerator that divides the answer times the denominator.
Sum NewSum(int answer, RandomSource& random);

/// The cells that a bomb's blast reaches: its own, then up to `radius` cells up, down, left and right. An arm stops
/// before a wall and after the first cell that is not open floor, a gem, acid or an upgrade.
std::vector<GridCell> BlastCells(const Store& store, GridCell bomb, int radius);

}  // namespace vorby::vodovadi::explosive_exercise
