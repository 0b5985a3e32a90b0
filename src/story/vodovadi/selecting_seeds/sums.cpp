/*
 * Draws the sums and the fractions that seeds carry. Every fraction made here leaves in lowest
 * terms, and the controller depends on that: it compares a seed's number with the answer member by
 * member, so 2/4 would not match 1/2.
 */
#include "story/vodovadi/selecting_seeds/sums.h"

#include <fmt/format.h>

#include <utility>

namespace vorby::vodovadi::selecting_seeds {
namespace {

constexpr int kLeastDenominator = 2, kMostDenominator = 5;
constexpr int kMostWrongStep = 9;

/// A proper fraction with a small denominator, in lowest terms.
Fraction SmallFraction(RandomSource& random) {
  const int denominator = random.Between(kLeastDenominator, kMostDenominator);
  return SimplifiedFraction({random.Range(1, denominator - 1), denominator});
}

}  // namespace

int GCD(int a, int b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

// Only 0/0 gives a divisor of 0 and comes back unchanged.
Fraction SimplifiedFraction(Fraction fraction) {
  const int divisor = GCD(fraction.numerator, fraction.denominator);
  if (divisor == 0) return fraction;
  return {fraction.numerator / divisor, fraction.denominator / divisor};
}

std::string Shown(Fraction fraction) { return fmt::format("<frac={}/{}>", fraction.numerator, fraction.denominator); }

SeedQuestion NewQuestion(RandomSource& random) {
  SeedQuestion question;
  question.subtract = random.Chance();
  const Fraction a = SmallFraction(random);
  // Both fractions are already reduced, so different denominators also mean different values, and
  // a subtraction never gives 0.
  Fraction c = SmallFraction(random);
  while (c.denominator == a.denominator) c = SmallFraction(random);
  // The product serves as common denominator, not always the least: 1/2 + 1/4 becomes 4/8 + 2/8 =
  // 6/8, reduced to 3/4.
  const int aOver = a.numerator * c.denominator, cOver = c.numerator * a.denominator;
  const int common = a.denominator * c.denominator;
  if (!question.subtract) {
    question.first = a, question.second = c;
    question.answer = SimplifiedFraction({aOver + cOver, common});
  } else {
    const bool aLarger = aOver > cOver;
    question.first = aLarger ? a : c, question.second = aLarger ? c : a;
    question.answer = SimplifiedFraction({aLarger ? aOver - cOver : cOver - aOver, common});
  }
  return question;
}

Fraction WrongLabel(Fraction answer, RandomSource& random) {
  if (random.Chance())
    answer.numerator += random.Between(1, kMostWrongStep);
  else
    answer.denominator += random.Between(1, kMostWrongStep);
  // Reducing keeps the changed value, so the label stays wrong: 3/4 with 2 added below is 3/6,
  // shown as 1/2.
  return SimplifiedFraction(answer);
}

Fraction SeedLabels::Next(Fraction answer, RandomSource& random) {
  if (random.Range(0, fakes_) == 0) {
    fakes_ = 3;
    return answer;
  }
  // Each wrong label narrows the next draw, making the answer likelier until it is certain.
  --fakes_;
  return WrongLabel(answer, random);
}

}  // namespace vorby::vodovadi::selecting_seeds
