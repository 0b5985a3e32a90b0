// The puzzle of a temple hall: two charts, a clue that says how to combine them, and the heights that it gives.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "story/rurore/common/graph_objects.h"

namespace vorby::rurore::searching_the_temple {

/// In the order of the clues in the text table.
enum class ClueKind { Sum, Difference, Larger };
int Combine(ClueKind clue, int a, int b);

inline constexpr int kChartCount = 2;
inline constexpr int kLargestCount = 4;

struct HallPuzzle {
  ClueKind clue = ClueKind::Sum;
  std::vector<GraphObjects> charts;  ///< a count of each sign on the walls, left chart first
  std::vector<int> heights;          ///< where each point of the line graph belongs
};

HallPuzzle NewHallPuzzle(RandomSource& random);

}  // namespace vorby::rurore::searching_the_temple
