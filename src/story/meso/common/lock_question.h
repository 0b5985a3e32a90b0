// A question of the puzzle locks: the outside wheel's number, times or divided by the inside wheel's.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::meso {

struct LockQuestion {
  bool divides = false;
  int target = 0;
  int outside = 0, inside = 0;  ///< one pair that makes the target
  std::vector<int> face;        ///< for a division, the numbers on the outside wheel

  /// Any pair that makes the target exactly will do.
  bool SolvedBy(int first, int second) const { return divides ? first == target * second : first * second == target; }
};

inline LockQuestion DrawProduct(const std::vector<int>& outside, const std::vector<int>& inside, RandomSource& random) {
  const int first = random.Pick(outside), second = random.Pick(inside);
  return {.target = first * second, .outside = first, .inside = second};
}

/// Up to 10, and large enough for the number that is divided to be 15 or more when the divisor is 3 or 4.
inline int DrawQuotient(int divisor, RandomSource& random) {
  return random.Between(divisor == 3 ? 5 : divisor == 4 ? 4 : 2, 10);
}

}  // namespace vorby::meso
