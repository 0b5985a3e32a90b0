// Sums with fractions and mixed numbers. An answer is never simplified: the question shows the rest of its fraction.
#include "engine/core/strings.h"
#include "topics/fractions/rules.h"

namespace vorby::topics::fractions {
namespace {

/// A proper or improper fraction, or with a whole number a mixed one.
struct Fraction {
  // The whole number comes last, so {3, 4} is three quarters and {3, 4, 2} is two and three
  // quarters.
  int numerator = 0, denominator = 1, whole = 0;
};

std::string Text(int whole) { return std::to_string(whole); }

// The bar keeps the whole number apart from the numerator, as in "2|3/4". A whole of 0 is left
// out, so plain fractions pass through unchanged.
std::string WholePart(Fraction fraction) { return fraction.whole > 0 ? fmt::format("{}|", fraction.whole) : ""; }

std::string Text(Fraction fraction) {
  return fmt::format("{}{}/{}", WholePart(fraction), fraction.numerator, fraction.denominator);
}

// The type of `first` picks the overload of Text, so a sum can begin with a whole number or a
// fraction.
std::string Sum(auto first, std::string_view sign, Fraction second) {
  return fmt::format("{} {} {}", Text(first), sign, Text(second));
}

/// The result has a "#" for the number to find.
Problem Equation(const std::string& sum, const std::string& result, int answer) {
  // The result is used twice. The question shows "1|?/8", while the answer's form is "1 #/8", with
  // "#" kept for the number and the bar turned into a space.
  Problem problem = Asked(sum + " = " + Replace(result, "#", "?"), answer, Replace(result, "|", " "));
  problem.instruction = kCompleteTheEquation;
  return problem;
}

Problem FindNumerator(const std::string& sum, Fraction result) {
  return Equation(sum, fmt::format("{}#/{}", WholePart(result), result.denominator), result.numerator);
}

// Leaves out the whole part, so it suits results that have none, like the products it is used for.
Problem FindDenominator(const std::string& sum, Fraction result) {
  return Equation(sum, fmt::format("{}/#", result.numerator), result.denominator);
}

Problem LikeSum(int first, char sign, int second, int denominator) {
  // A char has no terminating zero, so the view is given its length of 1.
  const std::string sum = Sum(Fraction{first, denominator}, {&sign, 1}, {second, denominator});
  Problem problem = FindNumerator(sum, {sign == '+' ? first + second : first - second, denominator});
  problem.like = {first, second, denominator, sign};
  return problem;
}

/// A whole number and a denominator. Practice keeps the denominator fresh, and the other games the whole number.
Fraction DrawWholeAndDenominator(Draw& draw, int leastWhole, int mostWhole, int mostDenominator) {
  Fraction drawn;
  drawn.whole = draw.practice() ? draw.Any(leastWhole, mostWhole) : draw.Fresh(leastWhole, mostWhole);
  drawn.denominator = draw.practice() ? draw.Fresh(2, mostDenominator) : draw.Any(2, mostDenominator);
  return drawn;
}

Fraction DrawProperFraction(Draw& draw, int mostDenominator) {
  const int denominator = draw.Fresh(2, mostDenominator);
  return {draw.Numerator(denominator), denominator};
}

std::pair<Fraction, Fraction> DrawTwoFractions(Draw& draw, UnitFractions units) {
  // Both start as unit fractions. With Both they stay so, with Neither each gets a drawn
  // numerator, and otherwise just the second does.
  Fraction first{1, draw.Fresh(2, 8)}, second{1, draw.Any(2, 8)};
  if (units == UnitFractions::Neither) first.numerator = draw.Numerator(first.denominator);
  if (units != UnitFractions::Both) second.numerator = draw.Numerator(second.denominator);
  return {first, second};
}

/// Adds to a mixed number, or takes from it, a number of parts half the size of its own.
Problem MixedSum(Fraction mixed, int sign, int parts) {
  const int denominator = 2 * mixed.denominator;
  // Counts the mixed number in the smaller parts: 1 3/4 is 8 + 6 = 14 eighths.
  const int before = mixed.whole * denominator + 2 * mixed.numerator;
  // A whole number would leave no numerator to find.
  if ((before + sign * parts) % denominator == 0) --parts;
  const int after = before + sign * parts;
  return FindNumerator(Sum(mixed, sign > 0 ? "+" : "-", {parts, denominator}),
                       {after % denominator, denominator, after / denominator});
}

}  // namespace

Problem AddLikeFractions(Draw& draw) {
  // The limits keep the sum below 1. With denominator 5 and first 3, the second can only be 1,
  // giving 4/5. Below denominator 3 there would be no room for two parts.
  const int denominator = draw.Fresh(3, 8), first = draw.Any(1, denominator - 2);
  return LikeSum(first, '+', draw.Any(1, denominator - first - 1), denominator);
}

Problem SubtractLikeFractions(Draw& draw) {
  const int denominator = draw.Fresh(3, 8), second = draw.Any(1, denominator - 2);
  // Starts one above `second`, so the difference is at least one part.
  return LikeSum(draw.Any(second + 1, denominator - 1), '-', second, denominator);
}

Problem AddRelatedFractions(Draw& draw) {
  // A half would make the upper limit 0, so max keeps it at 1.
  const int denominator = draw.Fresh(2, 5), first = draw.Any(1, std::max(1, denominator - 2));
  // The second fraction has parts half the size, so the room left is doubled, less one to stay
  // below 1. After 3/5 it is at most 3/10, and 6 + 3 makes 9/10.
  const int second = draw.Any(1, 2 * (denominator - first) - 1);
  return FindNumerator(Sum(Fraction{first, denominator}, "+", {second, 2 * denominator}),
                       {2 * first + second, 2 * denominator});
}

Problem SubtractRelatedFractions(Draw& draw) {
  const Fraction first = DrawProperFraction(draw, 5);
  // Stops one short of the first fraction's size in the smaller parts, so something is left: 3/5
  // is 6/10, and at most 5/10 is taken.
  const Fraction second{draw.Any(1, 2 * first.numerator - 1), 2 * first.denominator};
  return FindNumerator(Sum(first, "-", second), {2 * first.numerator - second.numerator, second.denominator});
}

Problem AddFractionToWhole(Draw& draw) {
  Fraction result = DrawWholeAndDenominator(draw, 1, 9, 8);
  result.numerator = draw.Numerator(result.denominator);
  return FindNumerator(Sum(result.whole, "+", {result.numerator, result.denominator}), result);
}

Problem SubtractFractionFromWhole(Draw& draw) {
  // Starts at 2 because one whole is broken up for the parts: 5 - 2/7 is 4 5/7. The result then
  // still shows a whole number.
  const Fraction drawn = DrawWholeAndDenominator(draw, 2, 9, 8);
  const int taken = draw.Numerator(drawn.denominator);
  return FindNumerator(Sum(drawn.whole, "-", {taken, drawn.denominator}),
                       {drawn.denominator - taken, drawn.denominator, drawn.whole - 1});
}

Problem EquivalentFraction(Draw& draw) {
  const Fraction given = DrawProperFraction(draw, 5);
  const int scale = draw.Any(2, 5);
  // The given fraction stands in the place of the sum: 2/3 with the scale 4 becomes "2/3 = ?/12",
  // with the answer 8.
  Problem problem = FindNumerator(Text(given), {scale * given.numerator, scale * given.denominator});
  problem.instruction = "Complete the equation above.";
  return problem;
}

Problem MultiplyFractions(Draw& draw, UnitFractions units) {
  const auto [first, second] = DrawTwoFractions(draw, units);
  const Fraction product{first.numerator * second.numerator, first.denominator * second.denominator};
  const std::string sum = Sum(first, "x", second);
  // Two unit fractions always have 1 as the product's numerator, which would be no question, so
  // the denominator is asked when unit fractions are in play: 1/3 x 2/5 = 2/? has the answer 15.
  return units == UnitFractions::Neither ? FindNumerator(sum, product) : FindDenominator(sum, product);
}

// Multiplies crosswise: 2/3 ÷ 4/5 = ?/12 has the answer 10. The result can be more than 1 and then
// stays an improper fraction.
Problem DivideFractions(Draw& draw, UnitFractions units) {
  const auto [first, second] = DrawTwoFractions(draw, units);
  return FindNumerator(Sum(first, "÷", second),
                       {first.numerator * second.denominator, first.denominator * second.numerator});
}

Problem MultiplyWholeByFraction(Draw& draw) {
  const int whole = draw.Any(1, 8);
  const Fraction fraction = DrawProperFraction(draw, 8);
  // Only the numerator grows: 3 x 2/5 is 6/5, which isn't turned into a mixed number.
  return FindNumerator(Sum(whole, "x", fraction), {whole * fraction.numerator, fraction.denominator});
}

Problem DivideWholeByFraction(Draw& draw) {
  const int whole = draw.Any(1, 8);
  const Fraction fraction = DrawProperFraction(draw, 8);
  // The fraction is turned over, so its numerator becomes the denominator shown: 3 ÷ 2/5 is 15/2.
  return FindNumerator(Sum(whole, "÷", fraction), {whole * fraction.denominator, fraction.numerator});
}

Problem AddToMixedNumber(Draw& draw) {
  Fraction mixed = DrawWholeAndDenominator(draw, 1, 8, 4);
  // Starts at 2 because MixedSum may take one part away, and adding 0 parts would be no sum.
  const int parts = draw.Any(2, 2 * mixed.denominator - 1);
  mixed.numerator = draw.Numerator(mixed.denominator);
  return MixedSum(mixed, +1, parts);
}

Problem SubtractFromMixedNumber(Draw& draw) {
  // The parts come to less than one whole and the mixed number has at least two, so the result
  // keeps a whole number of 1 or more.
  const int whole = draw.Any(2, 8), denominator = draw.Fresh(2, 4), parts = draw.Any(1, 2 * denominator - 1);
  return MixedSum({draw.Numerator(denominator), denominator, whole}, -1, parts);
}

}  // namespace vorby::topics::fractions
