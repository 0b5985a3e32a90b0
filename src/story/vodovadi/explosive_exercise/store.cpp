/*
 * Holds the store's rules as functions that keep no state of their own: the opening grid, the
 * tests on a cell, the sums and the reach of a blast. BlastCells relies on Inside to keep its
 * steps within the grid.
 */
#include "story/vodovadi/explosive_exercise/store.h"

namespace vorby::vodovadi::explosive_exercise {

Store StartLayout() {
  // Drawn as it is seen, the top row first.
  constexpr int kDrawn[kSize][kSize] = {
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 3, 2, 3, 0, 0, 0, 1}, {1, 0, 1, 4, 1, 5, 1, 4, 1, 0, 1},
      {1, 0, 4, 0, 0, 0, 0, 0, 4, 0, 1}, {1, 3, 1, 0, 1, 3, 1, 0, 1, 3, 1}, {1, 2, 5, 2, 3, 2, 3, 2, 5, 2, 1},
      {1, 3, 1, 0, 1, 3, 1, 0, 1, 3, 1}, {1, 0, 4, 0, 0, 0, 0, 0, 4, 0, 1}, {1, 0, 1, 4, 1, 5, 1, 4, 1, 0, 1},
      {1, 0, 0, 0, 3, 2, 3, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
  };
  Store store{};
  for (int y = 0; y < kSize; ++y) {
    // Row 0 of the store is the bottom one, so it takes the last drawn row, kDrawn[10].
    for (int x = 0; x < kSize; ++x) store[y][x] = kDrawn[kSize - 1 - y][x];
  }
  return store;
}

bool Blocks(int cell) { return cell == kWall || IsBlock(cell) || cell == kBomb; }

// Leaves out the outer ring, so 1 to 9 pass on each axis.
bool Inside(GridCell cell) { return cell.x >= 1 && cell.x < kSize - 1 && cell.y >= 1 && cell.y < kSize - 1; }

Sum NewSum(int answer, RandomSource& random) {
  Sum sum;
  sum.denominator = random.Between(2, 5);
  // Draws again until the whole number comes out exact. For answer 6 and denominator 4, numerator
  // 3 gives 24 / 3 = 8; for answer 7 it is refused, as 28 / 3 leaves a remainder. Numerator 1 fits
  // every answer.
  do {
    sum.numerator = random.Between(1, sum.denominator - 1);
  } while (answer * sum.denominator % sum.numerator != 0);
  sum.whole = answer * sum.denominator / sum.numerator;
  return sum;
}

std::vector<GridCell> BlastCells(const Store& store, GridCell bomb, int radius) {
  const auto passes = [](int cell) {
    return cell == kFloor || cell == kGem || cell == kAcid || cell == kSpeedBoost || cell == kBlastBoost;
  };
  std::vector<GridCell> cells{bomb};
  for (const GridCell step : {GridCell{0, 1}, GridCell{0, -1}, GridCell{-1, 0}, GridCell{1, 0}}) {
    GridCell at = bomb;
    for (int i = 1; i <= radius; ++i) {
      at = at + step;
      if (!Inside(at)) break;
      const int cell = store[at.y][at.x];
      if (cell == kWall) break;
      // Added before the test below, so a crate is hit itself but shields what lies behind it.
      cells.push_back(at);
      if (!passes(cell)) break;
    }
  }
  return cells;
}

}  // namespace vorby::vodovadi::explosive_exercise
