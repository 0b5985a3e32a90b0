/*
 * Finds matches by flood fill: each group of touching equal digits is collected once, then cut
 * down to the cells that stand in a line. A copy of the board records what has been visited by
 * turning it into kBomb, which no group starts from.
 */
#include "story/meso/symbol_swapper/rules.h"

#include <algorithm>

namespace vorby::meso::symbol_swapper {
namespace {

constexpr int kShortestLine = 3;
constexpr int kThreeDigitScore = 500;
constexpr Cell kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

bool Holds(const Digits& digits, Cell cell, int digit) {
  return cell.x >= 0 && cell.y >= 0 && cell.x < std::ssize(digits) && cell.y < std::ssize(digits[cell.x]) &&
         digits[cell.x][cell.y] == digit;
}

bool InALine(const Digits& digits, Cell cell) {
  const auto run = [&](Cell step) {
    int length = 0;
    for (Cell next = cell + step; Holds(digits, next, digits[cell.x][cell.y]); next = next + step) ++length;
    return length;
  };
  // The cell itself plus the better axis: the middle of 4 4 4 gives 1 + 2, but a corner with one
  // neighbour on each axis gives only 1 + 1.
  return 1 + std::max(run(kLeft) + run(kRight), run(kUp) + run(kDown)) >= kShortestLine;
}

/// Takes the group that `first` belongs to off `unseen`.
std::vector<Cell> TakeGroup(Digits& unseen, Cell first) {
  const int digit = std::exchange(unseen[first.x][first.y], kBomb);
  std::vector<Cell> group{first};
  // The group grows while it is walked, so it is indexed; push_back may invalidate iterators.
  for (size_t i = 0; i < group.size(); ++i) {
    for (Cell step : {kRight, kLeft, kUp, kDown}) {
      const Cell next = group[i] + step;
      if (!Holds(unseen, next, digit)) continue;
      unseen[next.x][next.y] = kBomb;
      group.push_back(next);
    }
  }
  return group;
}

}  // namespace

std::vector<std::vector<Cell>> FindMatches(const Digits& digits) {
  std::vector<std::vector<Cell>> matches;
  Digits unseen = digits;
  for (int x = 0; x < std::ssize(digits); ++x) {
    for (int y = 0; y < std::ssize(digits[x]); ++y) {
      if (unseen[x][y] == kBomb) continue;
      std::vector<Cell> group = TakeGroup(unseen, {x, y});
      // Looks at digits, as the group's cells in unseen are blank by now.
      std::erase_if(group, [&](Cell cell) { return !InALine(digits, cell); });
      if (!group.empty()) matches.push_back(group);
    }
  }
  return matches;
}

WrittenCalculation NewQuestion(int score, RandomSource& random) {
  const bool threeDigits = score > kThreeDigitScore && random.Chance();
  const int top = threeDigits ? random.Between(100, 498) : random.Between(10, 48);
  return CompactMethod(top, random.Between(2, 9));
}

}  // namespace vorby::meso::symbol_swapper
