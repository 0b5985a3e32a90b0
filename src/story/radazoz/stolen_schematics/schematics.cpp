/*
 * Draws estimating sums by trial, tests a turned-round sum, and picks the next schematic and the
 * next upgrade. RoundToTen rounds both the estimate's numbers and the exact answer, so the two can
 * be compared. Only SchematicDraw keeps state: the odds that it carries from one call to the next.
 */
#include "story/radazoz/stolen_schematics/schematics.h"

namespace vorby::radazoz::stolen_schematics {
namespace {

constexpr int kAddendLow = 100, kAddendHigh = 493;
// The gap keeps a difference at 101 or more, and the lowest first number, 300, still leaves 100 to
// 199 to take away.
constexpr int kMinuendLow = 300, kMinuendHigh = 999, kSubtrahendLow = 100, kSubtrahendGap = 101;
constexpr int kOddsAfterARightOne = 4;
constexpr int kEstimateDecoyStep = 10;
constexpr float kLowHealth = 50;

}  // namespace

int RoundToTen(int number) {
  const int units = number % 10;
  return units < 5 ? number - units : number - units + 10;
}

int EstimationSum::roundedAnswer() const {
  return addition ? RoundToTen(num1) + RoundToTen(num2) : RoundToTen(num1) - RoundToTen(num2);
}

EstimationSum RandomQuestion(RandomSource& random) {
  // 123 + 124 is 247, which rounds to 250, but its estimate is 120 + 120 = 240, so it is drawn
  // again.
  for (;;) {
    EstimationSum sum;
    if (random.Chance()) {
      const int num1 = random.Between(kAddendLow, kAddendHigh);
      sum = {num1, random.Between(kAddendLow, kAddendHigh), true};
    } else {
      const int num1 = random.Between(kMinuendLow, kMinuendHigh);
      sum = {num1, random.Between(kSubtrahendLow, num1 - kSubtrahendGap), false};
    }
    // Only sums whose rounded answer is the estimate too, so that either way of working finds the one schematic.
    if (RoundToTen(sum.answer()) == sum.roundedAnswer()) return sum;
  }
}

bool IsInverse(const EstimationSum& sum, int first, int second, int third) {
  if (first == 0 || second == 0 || third == 0) return false;
  return sum.addition ? first - second == third : first + second == third;
}

bool SchematicDraw::NextIsRight(RandomSource& random) {
  // After a right one the range is 4, then 3, 2 and 1 as decoys fall. At 1 the draw can only be 0,
  // so the count never drops below 1.
  if (random.Range(0, fakeChance_) == 0) {
    fakeChance_ = kOddsAfterARightOne;
    return true;
  }
  --fakeChance_;
  return false;
}

int EstimateDecoy(int estimate, RandomSource& random) {
  const bool above = random.Chance();
  // A number below nothing would give the right one away.
  return above || estimate - kEstimateDecoyStep < 0 ? estimate + kEstimateDecoyStep : estimate - kEstimateDecoyStep;
}

Upgrade NextUpgrade(int upgrades, float health) {
  constexpr std::array kFirst{Upgrade::TripleCannons, Upgrade::FasterSailing, Upgrade::RapidFire,
                              Upgrade::MultipleTorpedoes};
  // `upgrades` indexes the list directly, so it must not be negative.
  if (upgrades < static_cast<int>(kFirst.size())) return kFirst[upgrades];
  return health <= kLowHealth ? Upgrade::Health : Upgrade::MoreTorpedoes;
}

}  // namespace vorby::radazoz::stolen_schematics
