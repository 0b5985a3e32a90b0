/*
 * Holds the puzzle's rules, apart from any scene. Nuts are numbered 1 to 4 by rising fraction and
 * a stack's back is its top, so comparing numbers compares fractions.
 */
#include "story/vodovadi/sorting_nuts/nuts.h"

#include <algorithm>

namespace vorby::vodovadi::sorting_nuts {

// Cross-multiplying avoids rounding: 1/2 and 2/4 both give 4.
bool SameValue(Fraction a, Fraction b) { return a.top * b.bottom == b.top * a.bottom; }

Puzzle DrawPuzzle(RandomSource& random) {
  Puzzle puzzle;
  std::vector<int> drawn;
  while (std::ssize(drawn) < kNuts) {
    const int pick = random.Between(0, static_cast<int>(kPool.size()) - 1);
    const bool taken =
        std::any_of(drawn.begin(), drawn.end(), [&](int other) { return SameValue(kPool[other], kPool[pick]); });
    // Equal values are drawn again, so that the nuts have one clear order.
    if (!taken) drawn.push_back(pick);
  }
  std::sort(drawn.begin(), drawn.end(), [](int a, int b) { return kPool[a].value() < kPool[b].value(); });
  std::copy(drawn.begin(), drawn.end(), puzzle.fractions.begin());
  const int fourth = random.Between(0, kScrews - 1);
  int third = random.Between(0, kScrews - 1);
  while (third == fourth) third = random.Between(0, kScrews - 1);
  // Nuts go on from largest to smallest, so no start breaks the rule, and keeping 4 and 3 apart
  // means none is already solved.
  puzzle.stacks[fourth].push_back(4);
  puzzle.stacks[third].push_back(3);
  for (const int nut : {2, 1}) puzzle.stacks[random.Between(0, kScrews - 1)].push_back(nut);
  return puzzle;
}

float Tolerance(int score) {
  if (score <= 150) return 0;
  if (score <= 300) return 0.25f;
  if (score <= 450) return 0.5f;
  if (score <= 650) return 0.75f;
  return 1;
}

// Tolerance draws widths towards 6: a value of 0.5 gives 4.125 at tolerance 0, and 6 at 1, where
// all nuts look alike.
float NutWidth(float value, float tolerance) { return 2.25f + 3.75f * (value + tolerance * (1 - value)); }

bool CanMove(const Stacks& stacks, int from, int to) {
  if (from == to || stacks[from].empty()) return false;
  return stacks[to].empty() || stacks[from].back() < stacks[to].back();
}

void Move(Stacks& stacks, int from, int to) {
  stacks[to].push_back(stacks[from].back());
  stacks[from].pop_back();
}

bool Solved(const Stacks& stacks) {
  return std::any_of(stacks.begin(), stacks.end(),
                     [](const std::vector<int>& stack) { return std::ssize(stack) == kNuts; });
}

}  // namespace vorby::vodovadi::sorting_nuts
