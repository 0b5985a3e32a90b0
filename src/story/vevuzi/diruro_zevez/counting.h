// The numbers of Diruro Zevez: a crossing counts back in equal steps, usually through zero. The near bank's sign shows
// the start, the middle bank's sign two steps back, and each row of ice holds the missing number among four near it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::diruro_zevez {

inline constexpr int kBlocksInARow = 5, kRows = 2;
/// What the blocks after the right one show, round the row: the number itself, then one more, two more, two less and
/// one less.
inline constexpr int kOffsets[kBlocksInARow] = {0, 1, 2, -2, -1};

struct Crossing {
  int step = 0, start = 0;
  std::array<int, kRows> signs{};       ///< near bank, middle bank
  std::array<int, kRows> right{};       ///< the missing number of each row
  std::array<int, kRows> rightBlock{};  ///< where it lies in its row
  std::array<std::array<int, kBlocksInARow>, kRows> blocks{};
};

/// A step drawn from `steps`, and a start from 1 to four steps less one.
Crossing NewCrossing(const std::vector<int>& steps, RandomSource& random);

/// Lays the row out again round its missing number, which moves to that block.
void PutTheRightNumberOn(Crossing& crossing, int row, int block);

/// The count back as far as the row still to cross, with "?" for its missing number: "15, ?, 5" while neither row is
/// found, "15, 10, 5, ?" once the first is, and the whole count once both are. Written as a sequence, not with ">":
/// every block between the signs is less than one and more than the other, but only one comes next in the count.
std::string CountBack(const Crossing& crossing, int rowsFound);

/// The pause before the mammoths charge again, at that score.
float MammothPause(int score);

}  // namespace vorby::vevuzi::diruro_zevez
