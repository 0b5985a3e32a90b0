/*
 * Stateless rules for targets, pacing and score, with chance drawn from the caller's source.
 */
#include "story/vodovadi/mixing_fuel/tenths.h"

#include <cmath>

namespace vorby::vodovadi::mixing_fuel {

int FirstTarget(RandomSource& random) { return random.Between(kLeastTenths, kMostTenths); }

int TargetChange(int target, RandomSource& random) {
  int change = 0;
  while (change == 0) change = random.Between(-1, 1);
  const int moved = target + change;
  // At an end the step is reversed: from 10, a drawn +1 becomes -1.
  return moved > kMostTenths || moved < kLeastTenths ? -change : change;
}

float ChangeInterval(int score) {
  constexpr struct {
    int upTo;
    float seconds;
  } kIntervals[] = {{200, 7}, {400, 6}, {600, 5}, {800, 4}};
  // Bands must ascend, as the first match wins: 200 gives 7, 201 gives 6.
  for (const auto& band : kIntervals) {
    if (score <= band.upTo) return band.seconds;
  }
  return 3;
}

int PurityPoints(const std::vector<float>& purities) {
  int points = 0;
  // Floored per beaker before adding: 1.9 and 1.9 give 20, not 30.
  for (float purity : purities) points += 10 * static_cast<int>(std::floor(purity));
  return points;
}

}  // namespace vorby::vodovadi::mixing_fuel
