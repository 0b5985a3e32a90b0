/*
 * Draws a round's random numbers: different stick lengths in rising order, and a comparison that
 * holds for a given stick.
 */
#include "story/vevuzi/rudodo_rado/sticks.h"

#include <algorithm>

namespace vorby::vevuzi::rudodo_rado {

std::vector<int> RandomiseSeeds(RandomSource& random) {
  std::vector<int> lengths;
  while (static_cast<int>(lengths.size()) < kSticks) {
    const int length = random.Between(100, 999);
    if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) lengths.push_back(length);
  }
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

Comparison NewComparison(int n, RandomSource& random) {
  // The test for 999 comes first, because Between(1000, 999) would be an empty range.
  if (n < 999 && random.Between(0, 1) == 1) return {random.Between(n + 1, 999), false};
  return {random.Between(0, n - 2), true};
}

}  // namespace vorby::vevuzi::rudodo_rado
