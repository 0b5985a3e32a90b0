// Conversions, rounding, sums with decimals, and percentages. A decimal is held as its tenths, hundredths or
// thousandths, so every answer is exact.
#include <algorithm>
#include <utility>

#include "engine/core/numbers.h"
#include "topics/fractions/rules.h"

namespace vorby::topics::fractions {
namespace {

constexpr char kCompleteTheConversion[] = "Choose the correct number to complete the conversion above.";

Problem WithInstruction(Problem problem, std::string instruction) {
  problem.instruction = std::move(instruction);
  return problem;
}

// Sets both bounds on the misses, replacing those that came with the problem.
Problem WithMisses(Problem problem, int lowest, int highest) {
  problem.lowestMiss = lowest;
  problem.highestMiss = highest;
  return problem;
}

// Moves the lower bound to 1 and leaves the upper one as Asked set it.
Problem WithMissesFromOne(const Problem& problem) { return WithMisses(problem, 1, problem.highestMiss); }

/// Three places at most, cut and not rounded, with dots where more would follow: two thirds is "0.666…".
std::string CutDecimal(int numerator, int denominator) {
  // Tells whether three places hold the whole value: 1/8 gives 1000 / 8 = 125 with nothing over,
  // while 2/3 gives 2000 / 3 = 666 with 2 over.
  const bool exact = 1000 * numerator % denominator == 0;
  // The first division is between integers and does the cutting. Dividing by 1000.0 earlier would
  // keep the rest, and the text could be rounded up.
  return FloatText(1000 * numerator / denominator / 1000.0) + (exact ? "" : "…");
}

// The sums that use this keep the result from 10 to 98 hundredths, so it stays below 1 and needs
// no zero straight after the point.
Problem AskedInHundredths(std::string text, int hundredths) {
  Problem problem = Asked(std::move(text), hundredths, "0.#");
  problem.digits = HundredthsDigits(hundredths);
  problem.hundredths = true;
  return problem;
}

/// A number that ends in 0 would need no rounding.
int NotEndingInZero(int digits) { return digits % 10 == 0 ? digits + 1 : digits; }

// Drops the last digit, with a half going up: 44 gives 4, 45 gives 5, and 785 thousandths give 79.
// Callers must stay below 95 hundredths or 995 thousandths, since a result of 10 or 100 would read
// wrongly after "0.".
Problem Rounding(const std::string& shownDigits, int digits, std::string_view places) {
  return Asked(fmt::format("What is 0.{} rounded to {}?", shownDigits, places), (digits + 5) / 10, "0.#");
}

// Gives whole tens from 10 to 10 * mostTenths. The percentage itself, not the number of tenths, is
// what Fresh compares.
int FreshPercentage(Draw& draw, int mostTenths) {
  return draw.asking.Fresh([&] { return 10 * draw.Any(1, mostTenths); });
}

}  // namespace

// Asks for the denominator, as in "3/? = 0.375" with the answer 8. The numerator is shown, so 4/8
// appears as "4/? = 0.5" and has one answer, 8, though 0.5 is also a half.
Problem FractionToDecimal(Draw& draw) {
  // These denominators give decimals that end within three places, so practice and rating never
  // show the dots. The range 2 to 8 used otherwise includes 3, 6 and 7, which can.
  const auto exactOnly = [&] { return draw.asking.random.Pick({2, 4, 5, 8, 10}); };
  const int denominator =
      draw.practice() || draw.host == Host::Rating ? draw.asking.Fresh(exactOnly) : draw.Fresh(2, 8);
  const int numerator = draw.Numerator(denominator);
  const std::string text = fmt::format("{}/? = {}", numerator, CutDecimal(numerator, denominator));
  return WithInstruction(WithMissesFromOne(Asked(text, denominator, fmt::format("{}/#", numerator))),
                         kCompleteTheEquation);
}

constexpr int kTenthsInAWhole = 10;

Problem FractionToPercentage(Draw& draw) {
  const int tenths = draw.Fresh(1, 10), percentage = 10 * tenths;
  // Practice turns the question round: "?/10 = 30%" has the answer 3.
  if (draw.practice()) return Asked(fmt::format("?/10 = {}%", percentage), tenths, "#/10");
  Problem problem = Asked(fmt::format("{}/10 =", tenths), draw.host == Host::Story ? percentage : tenths, "#%");
  // Outside a story the answer stays in tenths: for 3/10 it is 3, with the scale 10 and the digits
  // "30". A story has 30 itself as the answer.
  if (draw.host != Host::Story) {
    problem.scale = kTenthsInAWhole;
    problem.digits = std::to_string(percentage);
    // No part of a whole is more than all of it.
    problem.highestMiss = std::min(problem.highestMiss, kTenthsInAWhole);
  }
  return WithInstruction(problem, "What is the fraction above as a percentage?");
}

// Uses the full range of denominators in each host, so a cut decimal can be shown: "0.666… = 2/?"
// has the answer 3.
Problem DecimalToFraction(Draw& draw) {
  const int denominator = draw.Fresh(2, 8), numerator = draw.Numerator(denominator);
  const std::string text = fmt::format("{} = {}/?", CutDecimal(numerator, denominator), numerator);
  return WithInstruction(Asked(text, denominator, fmt::format("{}/#", numerator)), kCompleteTheConversion);
}

Problem DecimalToPercentage(Draw& draw) {
  const int percentage = FreshPercentage(draw, 10);
  // The percentage is a multiple of ten, so CutDecimal comes out exact here and adds no dots.
  const std::string decimal = draw.practice() ? FixedText(percentage / 100.0, 1) : CutDecimal(percentage, 100);
  return WithInstruction(WithMissesFromOne(Asked(decimal + " =", percentage, "#%")),
                         "Choose the correct percentage to complete the conversion above.");
}

Problem PercentageToFraction(Draw& draw) {
  const int tenths = draw.Fresh(1, 10);
  return WithInstruction(Asked(fmt::format("{}% = ?/10", 10 * tenths), tenths, "#/10"), kCompleteTheConversion);
}

Problem PercentageToDecimal(Draw& draw) {
  // Stops at 90%, because the answer is one digit after "0.": 30% gives 3, but 100% would give 10
  // and read as 0.10.
  const int percentage = FreshPercentage(draw, 9);
  return WithInstruction(WithMissesFromOne(Asked(fmt::format("{}% =", percentage), percentage / 10, "0.#")),
                         "Choose the correct decimal to complete the conversion above.");
}

Problem RoundToOnePlace(Draw& draw) {
  if (draw.practice()) {
    const int hundredths = draw.Fresh(10, 88);
    return Rounding(HundredthsDigits(hundredths), hundredths, "1dp");
  }
  bool again = false;
  // The first call finds `again` false and draws up to 58. That call also sets it, so a repeated
  // draw goes up to 88. The flag must live outside the lambda to last between calls.
  const auto widerWhenDrawnAgain = [&] { return draw.Any(10, std::exchange(again, true) ? 88 : 58); };
  const int hundredths = NotEndingInZero(draw.asking.Fresh(widerWhenDrawnAgain));
  // Draws from 11 to 88 round to 1 up to 9 tenths, the same range as the misses.
  return WithMisses(Rounding(std::to_string(hundredths), hundredths, "1 decimal place"), 1, 9);
}

Problem RoundToTwoPlaces(Draw& draw) {
  // The draw stops at 898, which rounds to 90 hundredths, so the answer stays below 1. At the low
  // end 100 becomes 101, which rounds to 10.
  const int thousandths = NotEndingInZero(draw.Fresh(100, 898));
  // Two places are kept, 0.90 and not 0.9, in every host.
  return WithMisses(Rounding(std::to_string(thousandths), thousandths, draw.practice() ? "2dp" : "2 decimal places"),
                    11, 99);
}

Problem AddDecimals(Draw& draw) {
  // Two numbers of at most 49 hundredths add up to 98 at most, so the sum never reaches 1.
  const int first = draw.Fresh(10, 49), second = draw.Any(10, 49);
  return AskedInHundredths(fmt::format("What is 0.{} + 0.{}?", first, second), first + second);
}

Problem SubtractDecimals(Draw& draw) {
  // Taking at most first - 11 leaves 11 hundredths or more, a result with two digits. Starting at
  // 30 leaves the second number a range even at its narrowest, 10 to 19.
  const int first = draw.Fresh(30, 99), second = draw.Any(10, first - 11);
  return AskedInHundredths(fmt::format("What is 0.{} - 0.{}?", first, second), first - second);
}

Problem MultiplyDecimals(Draw& draw) {
  // Tenths times tenths are hundredths: 0.7 x 0.9 is 63 of them. The least product is 2 x 5 = 10,
  // so there are always two digits.
  const int first = draw.Fresh(2, 9), second = draw.Any(5, 9);
  return AskedInHundredths(fmt::format("What is 0.{} x 0.{}?", first, second), first * second);
}

Problem DivideByDecimal(Draw& draw) {
  const int whole = draw.Fresh(1, 10), tenths = draw.asking.random.Pick({1, 2, 5});
  // The tenths are 1, 2 or 5 because these divide 10, which keeps the answer whole. For 3 ÷ 0.2
  // the answer is 30 / 2 = 15 and the step 5, which one whole more or less would add or take.
  const int answer = 10 * whole / tenths, step = 10 / tenths;
  Problem problem = Asked(fmt::format("What is {} ÷ 0.{}?", whole, tenths), answer);
  // A place too many, dividing by 0.1 whatever the tenths, multiplying by the tenths, a neighbouring whole.
  problem.slips = {10 * answer, 10 * whole, whole * tenths, answer - step, answer + step};
  return problem;
}

Problem PercentageOfAmount(Draw& draw) {
  const int percentage = draw.Any(1, 99), hundreds = draw.Fresh(1, 9);
  // The amount is in whole hundreds, so the hundredths cancel: 35% of 400 is 35 * 4 = 140.
  return Asked(fmt::format("What is {}% of {}?", percentage, 100 * hundreds), percentage * hundreds);
}

}  // namespace vorby::topics::fractions
