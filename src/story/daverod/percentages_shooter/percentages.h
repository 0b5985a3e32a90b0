// Questions that ask for a percentage of a whole number.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::daverod::percentages_shooter {

struct PercentageQuestion {
  int percentage = 0, wholeNumber = 0;

  float answer() const { return wholeNumber * percentage / 100.f; }
  /// "What is 15% of 240"
  std::string text() const;
};

/// Every 100 points, up to 700, bring harder percentages.
PercentageQuestion GenerateQuestion(int score, RandomSource& random);

}  // namespace vorby::daverod::percentages_shooter
