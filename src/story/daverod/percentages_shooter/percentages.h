// Questions that ask for a percentage of a whole number, and the numbers that the flying fish carry for them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::daverod::percentages_shooter {

struct PercentageQuestion {
  int percentage = 0, wholeNumber = 0;

  float answer() const { return wholeNumber * percentage / 100.f; }
  /// The answer in hundredths, so that numbers on the fish compare exactly.
  int hundredths() const { return wholeNumber * percentage; }
  /// "What is 15% of 240"
  std::string text() const;
};

/// Every 100 points, up to 700, bring harder percentages.
PercentageQuestion GenerateQuestion(int score, RandomSource& random);

/// A number in hundredths as a child reads it: 36, 1.5, 0.65.
std::string HundredthsText(int hundredths);
/// The same as a fish carries it, with the pupil's decimal mark: "29,4" in French.
std::string FishText(int hundredths);

/// Deals the numbers of the fish, in hundredths: the answer comes at least once in every `kFishPerAnswer`, and the
/// others are near misses (5 or 10 per cent more or less of the same number, or the answer one or ten away).
class FishNumbers {
 public:
  static constexpr int kFishPerAnswer = 3;

  int Next(const PercentageQuestion& question, RandomSource& random);
  /// A new question starts a new count.
  void Reset() { sinceAnswer_ = 0, swimming_.clear(); }

 private:
  int sinceAnswer_ = 0;
  std::vector<int> swimming_;  ///< the slips dealt since the answer was last
};

}  // namespace vorby::daverod::percentages_shooter
