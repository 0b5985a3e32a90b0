/*
 * Picks a total from a fixed list and deals five numbers to each column around it. DealSlots keeps
 * three factor pairs, and FillWithDistractors tops up and shuffles each column by itself, so
 * partners need not stand opposite each other.
 */
#include "story/meso/crystal_calculations/factor_pairs.h"

#include <algorithm>

namespace vorby::meso::crystal_calculations {
namespace {

constexpr int kAcceptableNumbers[] = {12, 18, 20, 24, 28, 30, 32, 36, 40, 42, 44, 45, 48, 50, 52, 54, 56, 60,
                                      63, 64, 66, 68, 70, 72, 75, 76, 78, 80, 84, 88, 90, 92, 96, 98, 99};
constexpr int kFirstChoices = 5, kLaterChoices = std::size(kAcceptableNumbers) - kFirstChoices;
constexpr int kWidestScore = 1000;

bool InAPair(int number, int total) { return total % number == 0 && number * number != total; }

void FillWithDistractors(std::vector<int>& column, int total, RandomSource& random) {
  while (column.size() < kSlotsPerColumn) {
    const int number = random.Between(2, 99);
    // Factors from a pair that was not dealt are refused as well. The same filler may come twice.
    if (!InAPair(number, total)) column.push_back(number);
  }
  random.Shuffle(column);
}

}  // namespace

int DrawTotal(int score, RandomSource& random) {
  // Range leaves out its upper bound, so a score of 0 or less draws from the first 5 numbers, 12
  // to 28; 500 gives 5 + 30 * 500 / 1000 = 20 choices, up to 64.
  const int choices = kFirstChoices + kLaterChoices * std::clamp(score, 0, kWidestScore) / kWidestScore;
  return kAcceptableNumbers[random.Range(0, choices)];
}

std::vector<int> DealSlots(int total, RandomSource& random) {
  std::vector<int> left, right;
  for (int factor = 1; factor * factor < total; ++factor) {
    if (InAPair(factor, total)) left.push_back(factor);
  }
  while (left.size() > kPairsToFind) random.Take(left);
  // Must come before the fillers and the shuffle, while each entry on the left is still a factor:
  // for 20, the numbers 1, 2 and 4 give 20, 10 and 5.
  for (int factor : left) right.push_back(total / factor);

  FillWithDistractors(left, total, random);
  FillWithDistractors(right, total, random);
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

}  // namespace vorby::meso::crystal_calculations
