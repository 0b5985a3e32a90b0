// Zave Rurozid's islands: a 6 by 6 grid of sand with a few bombs and one chest buried in it, what a dug tile tells of
// its neighbours, how far empty ground opens up, and the lock on the chest, a column sum of four-digit numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "story/common/grid_cell.h"

namespace vorby::radazoz::zave_rurozid {

using story::GridCell;

inline constexpr int kSide = 6, kTiles = kSide * kSide;
inline constexpr int kFirstBombs = 3;
/// One tile must keep the chest, and one more stays clear, so that an island can always be read.
inline constexpr int kMostBombs = kTiles - 2;
inline constexpr int kLives = 5;
inline constexpr int kChestPoints = 100, kWrongPoints = -50;

/// The bombs on an island after that many chests have been opened: 3, 3, 4, 4, 5, ... and never more than 34.
int BombsFor(int chestsOpened);

/// What lies under the sand, cell by cell; x from the left and y from the bottom, both from 0 to 5.
class Island {
 public:
  /// Buries `bombs` bombs (at most `kMostBombs`) and the chest on distinct tiles.
  static Island Bury(int bombs, RandomSource& random);
  /// Before an island's first dig: moves what lies under `dug` and the tiles around it to tiles elsewhere, so that
  /// the first dig always opens ground and is never a bomb that no clue could have warned of. Where the others have
  /// no room for all of it, only `dug` is cleared. The bombs and the chest stay as many as they were.
  void ClearAround(GridCell dug, RandomSource& random);
  /// For a test's own layout.
  static Island With(const std::vector<GridCell>& bombs, GridCell chest);

  static bool Inside(GridCell cell) { return cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide; }
  /// False outside the grid.
  bool mineAt(GridCell cell) const;
  bool chestAt(GridCell cell) const;
  /// Over the eight neighbours: the bombs and the chest together.
  int adjacentMines(GridCell cell) const;
  bool bombNearby(GridCell cell) const;
  bool chestNearby(GridCell cell) const;
  int bombs() const;

  /// The tiles that digging an empty tile uncovers: it, and when it has no neighbour under which anything lies, the
  /// ground that opens up from it through its four sides, as far as the first tiles with a clue.
  std::vector<GridCell> Flood(GridCell from) const;

 private:
  static int At(GridCell cell) { return cell.y * kSide + cell.x; }
  std::array<bool, kTiles> mine_{}, chest_{};
};

/// What the chest's lock asks: `num1` + `num2`, or `num1` - `num2`, always a four-digit result.
struct LockSum {
  int num1 = 0, num2 = 0;
  bool subtract = false;
  int target() const { return subtract ? num1 - num2 : num1 + num2; }
};
LockSum LockQuestion(RandomSource& random);

/// The points for a chest opened with `bonus` seconds of the island's 100 left: 100 and the whole seconds left, never
/// below 0 for a right answer.
int ChestScore(float bonus);

/// The four digits of a number below 10,000, thousands first.
std::array<int, 4> DigitsOf(int number);

}  // namespace vorby::radazoz::zave_rurozid
