#include "story/mechanus/duck_demonstration/equations.h"

#include <fmt/format.h>

namespace vorby::mechanus::duck_demonstration {
namespace {

using story::NumberProblem;

constexpr int kLastTable = 12, kMostTerm = 49, kMostTakenAway = 29;

/// Three decoys of the range, none of them the answer or alike, one of them like it at a glance.
NumberProblem WithDecoys(std::string text, int x, int least, int most, RandomSource& random) {
  NumberProblem problem{std::move(text), x};
  for (int i = 0; i < 3; ++i) problem.wrong.push_back(random.Between(least, most));
  return story::Tidied(std::move(problem), least, most);
}

NumberProblem Multiplication(RandomSource& random) {
  const int a = random.Between(2, kLastTable), x = random.Between(2, kLastTable);
  return WithDecoys(fmt::format("{}x = {}", a, a * x), x, 1, kLastTable, random);
}

NumberProblem Addition(RandomSource& random) {
  const int a = random.Between(1, kMostTerm), x = random.Between(1, kMostTerm);
  return WithDecoys(fmt::format("x + {} = {}", a, x + a), x, 1, kMostTerm, random);
}

NumberProblem Subtraction(RandomSource& random) {
  const int a = random.Between(1, kMostTakenAway), x = random.Between(a + 1, kMostTerm);
  // Each decoy leaves something once a is taken away. Only for "x - 8 = 1" would that leave the answer the one duck
  // of a single digit, so there a decoy may leave nothing.
  const bool aloneOfItsLength = x < 10 && a + 1 == 9;
  return WithDecoys(fmt::format("x - {} = {}", a, x - a), x, aloneOfItsLength ? a : a + 1, kMostTerm, random);
}

}  // namespace

NumberProblem GenQuestion(RandomSource& random) { return random.Pick({Multiplication, Addition, Subtraction})(random); }

}  // namespace vorby::mechanus::duck_demonstration
