// The sums of Estimation Diving: an addition or a subtraction of two whole numbers, whose answer is estimated to the
// nearest ten and then tested by turning the sum round.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::radazoz::estimation_diving {

/// Rounds to the nearest multiple of `step`, halves up: 45 gives 50, 44 gives 40.
int RoundToNearest(int value, int step);

struct DivingSum {
  int a = 0, b = 0;
  bool addition = true;

  int exact() const { return addition ? a + b : a - b; }
  /// The exact answer to the nearest ten: the estimate that the right bubble carries.
  int estimate() const { return RoundToNearest(exact(), 10); }
  /// Both numbers to the nearest ten, then added or subtracted: the way the level teaches an estimate.
  int roundedParts() const {
    return addition ? RoundToNearest(a, 10) + RoundToNearest(b, 10) : RoundToNearest(a, 10) - RoundToNearest(b, 10);
  }
  /// Only such sums are asked, so that the rounded answer is the estimate that the rounded numbers give.
  bool methodsAgree() const { return estimate() == roundedParts(); }
};

/// Two numbers from `difficulty` × 10 to `difficulty` × `largest`; a subtraction takes the larger first, and its
/// difference is never below 5, so that its estimate is above 0; the two ways of estimating agree.
DivingSum GenerateTheNumbers(float difficulty, int largest, bool addition, RandomSource& random);

/// A wrong estimate for a bubble: a multiple of ten up to `difficulty` × `largest` (of a hundred when both numbers are
/// over 100), never the right one.
int Distractor(const DivingSum& sum, float difficulty, int largest, RandomSource& random);

/// Whether the board, reading `x` op `y` = `z` with the inverse operator, tests the sum: a + b = c becomes
/// c − b = a, and a − b = c becomes c + b = a.
bool IsInverse(const DivingSum& sum, int x, int y, int z);

/// The difficulty after a right estimate: half a step up, and back to the easiest after the hardest.
float AfterRightEstimate(float difficulty, float easiest, float hardest);

// The second stage dives past a column of bubbles with sums of its own.

/// a + b, or (a + b) - a, with a and b from 10 to 499: its estimate is the answer to the nearest ten, up to 1000, and
/// the two ways of estimating agree.
DivingSum SeaSum(RandomSource& random);

/// A wrong estimate: `answer` with one digit changed, its tens (always when the answer has fewer than three digits,
/// else one time in three) or else its hundreds.
int WrongEstimate(int answer, RandomSource& random);

/// Deals the bubbles' labels: of every three in turn, one is the right estimate, and no two carry the same number.
class BubbleDeal {
 public:
  int Next(int answer, RandomSource& random);
  /// The next number dealt begins a new three.
  void NewThree() { ratio_.clear(); }

 private:
  std::vector<bool> ratio_;
  std::vector<int> dealt_;  ///< the numbers of this three so far
};

}  // namespace vorby::radazoz::estimation_diving
