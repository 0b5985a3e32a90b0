/*
 * Makes a hall's puzzle by folding the random counts of each chart into the heights as they are
 * drawn, so that the charts shown and the heights wanted always agree.
 */
#include "story/rurore/searching_the_temple/paths.h"

#include <algorithm>
#include <cstdlib>

namespace vorby::rurore::searching_the_temple {

int Combine(ClueKind clue, int a, int b) {
  if (clue == ClueKind::Sum) return a + b;
  return clue == ClueKind::Difference ? std::abs(a - b) : std::max(a, b);
}

HallPuzzle NewHallPuzzle(RandomSource& random) {
  HallPuzzle puzzle{.clue = random.Pick({ClueKind::Sum, ClueKind::Difference, ClueKind::Larger})};
  // Combined with nought, a count stays as it is under every clue.
  puzzle.heights.assign(kIconKinds, 0);
  for (int i = 0; i < kChartCount; ++i) {
    GraphObjects& chart = puzzle.charts.emplace_back(GraphObjects{.graph = random.Pick(kChartKinds)});
    for (int& height : puzzle.heights) {
      // Under Difference, counts of 1 and 3 give |0 - 1| = 1, then |1 - 3| = 2.
      height = Combine(puzzle.clue, height, chart.cValues.emplace_back(random.Between(0, kLargestCount)));
    }
  }
  return puzzle;
}

}  // namespace vorby::rurore::searching_the_temple
