#include "story/radazoz/peckish_pirate/sums.h"

#include <algorithm>

#include "story/radazoz/common/additions_sheet.h"

namespace vorby::radazoz::peckish_pirate {
namespace {

constexpr int kMostForARightCut = 60, kWrongCutCost = 75;

/// The second number has one, two or three digits, as often as each other.
int SecondNumber(RandomSource& random, int digits, int most) {
  switch (digits) {
    case 1:
      return random.Between(1, 9);
    case 2:
      return random.Between(10, 99);
    default:
      return random.Between(100, std::max(100, most));
  }
}

}  // namespace

PirateSum SpawnQuestion(RandomSource& random) {
  PirateSum sum{.subtract = random.Chance()};
  const int digits = random.Between(1, 3);
  if (sum.subtract) {
    sum.number1 = random.Between(101, 999);
    sum.number2 = SecondNumber(random, digits, sum.number1 - 2);
  } else {
    sum.number1 = random.Between(100, 499);
    sum.number2 = SecondNumber(random, digits, 499);
  }
  return sum;
}

int FruitNumbers::Next(int answer, RandomSource& random) {
  if (random.Range(0, fakes_) == 0) {
    fakes_ = 3;
    return answer;
  }
  --fakes_;
  return NearMiss(answer, random);
}

int CutPoints(bool right, int tenths) {
  return right ? std::max(0, kMostForARightCut - tenths) : std::min(0, tenths - kWrongCutCost);
}

}  // namespace vorby::radazoz::peckish_pirate
