#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace vorby::story {

/// A question whose answer is a whole number, with the wrong numbers that are offered beside it.
struct NumberProblem {
  std::string text;
  int answer = 0;
  std::vector<int> wrong;
};

/// Moves each wrong number that repeats the answer or an earlier wrong number to the nearest free one of
/// [`least`, `most`], the larger first, so that no two numbers offered are the same; one with no room left is dropped.
inline void KeepWrongNumbersApart(NumberProblem& problem, int least, int most) {
  std::vector<int> taken{problem.answer};
  const auto free = [&](int number) {
    return number >= least && number <= most && std::find(taken.begin(), taken.end(), number) == taken.end();
  };
  std::vector<int> apart;
  for (const int wrong : problem.wrong) {
    for (int distance = 0; distance <= most - least; ++distance) {
      const int moved = free(wrong + distance) ? wrong + distance : wrong - distance;
      if (!free(moved)) continue;
      taken.push_back(moved);
      apart.push_back(moved);
      break;
    }
  }
  problem.wrong = std::move(apart);
}

/// The same, and then one of the wrong numbers gives way, where it can within the range, to one that looks like the
/// answer at a glance, as `topics::WithALookAlike` has it.
NumberProblem Tidied(NumberProblem problem, int least, int most);

}  // namespace vorby::story
