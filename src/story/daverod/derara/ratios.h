// The rotten egg's questions about equivalent ratios, and the numbers that he offers for them.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::daverod::derara {

struct Ratio {
  int first = 0, second = 0;
};

/// The second part of `equivalent` is the missing number.
struct RatioQuestion {
  Ratio given, equivalent;

  int answer() const { return equivalent.second; }
  /// "2:3 is equivalent to 8:?"
  std::string text() const;
};

/// With equal chance, a ratio to scale up or one to simplify.
RatioQuestion NewRatioQuestion(RandomSource& random);

/// Chooses the bubbles' numbers, so that of any four in a row at least one is the answer.
class BubbleNumbers {
 public:
  int Next(int answer, RandomSource& random);

 private:
  static constexpr int kLongestWait = 4;
  int jokes_ = kLongestWait;
};

}  // namespace vorby::daverod::derara
