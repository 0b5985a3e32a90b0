// The rules of Rudodo Rado: the five numbered sticks of a round and the comparisons of its later stages.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::rudodo_rado {

inline constexpr int kSticks = 5;

/// Five different numbers from 100 to 999, smallest first, so that a stick's place in the list is its rank.
std::vector<int> RandomiseSeeds(RandomSource& random);

/// A comparison box: the number that a stick is compared with, and whether the stick is greater.
struct Comparison {
  int compareNum = 0;
  bool greater = false;
};
/// For a stick of `n`: less than a number above it, or greater than one at least two below it. A stick of 999 is
/// always the greater, for no three-digit number lies above it.
Comparison NewComparison(int n, RandomSource& random);

/// Paragraphs of the game's table that `pilot questions` reads too: the goal, and in file `kWordsFile` the comparison
/// box's buttons and its four sentences.
inline constexpr int kGoal = 4, kWordsFile = 4, kLessButton = 5, kGreaterButton = 6, kComparisons = 7;

}  // namespace vorby::vevuzi::rudodo_rado
