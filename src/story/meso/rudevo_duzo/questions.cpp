/*
 * Makes a question with its answer and wrong numbers, some close to the answer and some drawn by
 * chance. GenQuestion picks one of three makers and passes the result through Tidied, because the
 * makers themselves may repeat a wrong number or hit the answer.
 */
#include "story/meso/rudevo_duzo/questions.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorby::meso::rudevo_duzo {
namespace {

using story::NumberProblem;

constexpr int kLastTable = 12, kMostProduct = 99, kSpread = 20;

int InRange(int number) { return std::clamp(number, 0, kMostProduct); }

int OneOut(int factor, RandomSource& random) { return factor + random.Pick({-1, 1}); }

std::vector<int> Factors(int count, RandomSource& random) {
  // Draws the whole set again until the product fits: 11 × 10 = 110 is dropped, 9 × 11 = 99 stays.
  while (true) {
    std::vector<int> factors;
    int product = 1;
    for (int i = 0; i < count; ++i) product *= factors.emplace_back(random.Between(0, kLastTable));
    if (product <= kMostProduct) return factors;
  }
}

NumberProblem Division(RandomSource& random) {
  // Working back from the quotient keeps the division exact, and starting at 1 avoids a zero
  // divisor: 7 and 8 give 56 ÷ 7 = 8.
  const int divisor = random.Between(1, kLastTable), quotient = random.Between(1, kLastTable);
  return {fmt::format("{} ÷ {} = ?", divisor * quotient, divisor),
          quotient,
          {random.Between(0, kLastTable), random.Between(0, kLastTable), random.Between(0, kLastTable)}};
}

NumberProblem TwoFactors(RandomSource& random) {
  const std::vector<int> factors = Factors(2, random);
  const int a = factors[0], b = factors[1], answer = a * b;
  const auto nearby = [&] { return InRange(answer + random.Range(-kSpread, kSpread)); };
  // For 6 × 7 the third wrong number is 5 × 7 = 35 or 7 × 7 = 49. Where the answer is 0 this could
  // give 0 again, so a random number is drawn instead.
  return {fmt::format("{} × {} = ?", a, b),
          answer,
          {nearby(), nearby(), answer == 0 ? random.Between(0, kMostProduct) : InRange(OneOut(a, random) * b)}};
}

NumberProblem ThreeFactors(RandomSource& random) {
  const std::vector<int> factors = Factors(3, random);
  NumberProblem problem{fmt::format("{} × {} × {} = ?", factors[0], factors[1], factors[2]),
                        factors[0] * factors[1] * factors[2]};
  // Each wrong number has one factor out by one: in 2 × 3 × 4 = 24, the 3 gives 24 / 3 × 2 = 16 or
  // 24 / 3 × 4 = 32. The test for 0 also keeps a zero factor out of the division.
  for (int factor : factors) {
    problem.wrong.push_back(problem.answer == 0 ? random.Range(0, kSpread)
                                                : InRange(problem.answer / factor * OneOut(factor, random)));
  }
  return problem;
}

}  // namespace

NumberProblem GenQuestion(RandomSource& random) {
  return story::Tidied(random.Pick({Division, TwoFactors, ThreeFactors})(random), 0, kMostProduct);
}

}  // namespace vorby::meso::rudevo_duzo
