/*
 * Works out the numbers of one crossing and the mammoths' pause from plain values. `NewCrossing`
 * fixes the signs and missing numbers first, then has `PutTheRightNumberOn` fill each row round
 * them.
 */
#include "story/vevuzi/diruro_zevez/counting.h"

namespace vorby::vevuzi::diruro_zevez {

Crossing NewCrossing(const std::vector<int>& steps, RandomSource& random) {
  Crossing crossing;
  crossing.step = random.Pick(steps);
  const int m = crossing.step;
  crossing.start = random.Between(1, 4 * m - 1);
  for (int i = 0; i < kRows; ++i) crossing.signs[i] = crossing.start - 2 * i * m;
  for (int j = 0; j < kRows; ++j) {
    crossing.right[j] = crossing.start - (2 * j + 1) * m;
    PutTheRightNumberOn(crossing, j, random.Between(0, kBlocksInARow - 1));
  }
  return crossing;
}

void PutTheRightNumberOn(Crossing& crossing, int row, int block) {
  crossing.rightBlock[row] = block;
  for (int k = 0; k < kBlocksInARow; ++k) {
    // The extra `+ kBlocksInARow` keeps the index from going negative: with `block` 3, block 0
    // gives -3, then 2, and shows the missing number plus 2.
    crossing.blocks[row][k] =
        crossing.right[row] + kOffsets[((k - block) % kBlocksInARow + kBlocksInARow) % kBlocksInARow];
  }
}

std::string CountBack(const Crossing& crossing, int rowsFound) {
  std::string count = std::to_string(crossing.signs[0]);
  for (int row = 0; row < kRows; ++row) {
    count += ", " + (row < rowsFound ? std::to_string(crossing.right[row]) : "?");
    if (row + 1 < kRows) count += ", " + std::to_string(crossing.signs[row + 1]);
    if (row >= rowsFound) break;
  }
  return count;
}

float MammothPause(int score) {
  if (score < 500) return 8.5f;
  if (score >= 800) return 4.5f;
  // Whole-number division makes steps: 500 to 599 gives 7.5, and 799 still gives 5.5.
  return 7.5f - static_cast<float>((score - 500) / 100);
}

}  // namespace vorby::vevuzi::diruro_zevez
