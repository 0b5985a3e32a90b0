#include "story/mechanus/duck_demonstration/equations.h"

#include <fmt/format.h>

namespace vorby::mechanus::duck_demonstration {
namespace {

using story::NumberProblem;

constexpr int kLastTable = 12, kMostTerm = 49, kMostTakenAway = 29;

std::vector<int> Decoys(int least, int most, RandomSource& random) {
  return {random.Between(least, most), random.Between(least, most), random.Between(least, most)};
}

NumberProblem Multiplication(RandomSource& random) {
  const int a = random.Between(2, kLastTable), x = random.Between(2, kLastTable);
  return {fmt::format("{}x = {}", a, a * x), x, Decoys(1, kLastTable, random)};
}

NumberProblem Addition(RandomSource& random) {
  const int a = random.Between(1, kMostTerm), x = random.Between(1, kMostTerm);
  return {fmt::format("x + {} = {}", a, x + a), x, Decoys(1, kMostTerm, random)};
}

NumberProblem Subtraction(RandomSource& random) {
  const int a = random.Between(1, kMostTakenAway), x = random.Between(a + 1, kMostTerm);
  return {fmt::format("x - {} = {}", a, x - a), x, Decoys(a + 1, kMostTerm, random)};
}

}  // namespace

NumberProblem GenQuestion(RandomSource& random) {
  NumberProblem problem = random.Pick({Multiplication, Addition, Subtraction})(random);
  story::KeepWrongNumbersApart(problem, 1, kMostTerm);
  return problem;
}

}  // namespace vorby::mechanus::duck_demonstration
