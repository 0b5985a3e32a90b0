// The numbers of Zadizida Vazazav: each ice obstacle carries a four-digit number, and the rocket dodges it by the
// number one thousand more (upwards) or one thousand less (downwards).
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::zadizida_vazazav {

inline constexpr int kLeast = 1500, kMost = 8998;
/// Above this score a question has three answers instead of two.
inline constexpr int kTwoButtonsUpTo = 500;

struct Obstacle {
  int number = 0;
  bool high = false;  ///< dodged upwards, by the number one thousand more
  int answer() const { return high ? number + 1000 : number - 1000; }
  /// The answer for the other way, which a child who mixes up more and less gives.
  int otherWay() const { return high ? number - 1000 : number + 1000; }
};

Obstacle NewObstacle(bool high, RandomSource& random);

/// The numbers on the answer buttons, left to right, and which is right. Two buttons hold the answer and the other
/// way's; three hold the answer among numbers drawn from the whole range, none of which is the answer.
struct Buttons {
  std::vector<int> numbers;
  int right = 0;
};
Buttons NewButtons(const Obstacle& obstacle, int count, RandomSource& random);
/// Two buttons up to a score of 500, three above it; always three while listening.
int ButtonCount(int score, bool listening);

/// What a right answer wins at that multiplier, taken whole; a wrong one loses half of it.
int RightPoints(float multiplier, int scoreIncrease);
int WrongPoints(float multiplier, int scoreIncrease);

}  // namespace vorby::vevuzi::zadizida_vazazav
