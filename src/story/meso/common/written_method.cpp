/*
 * Works out the rows of each written method as values with the range of places that their boxes
 * cover. The methods differ in how they split the same product, and `Carries` supplies the carry
 * row for two of them.
 */
#include "story/meso/common/written_method.h"

namespace vorby::meso {
namespace {

using Kind = WrittenStep::Kind;

int HighestPlace(int number) { return number < 10 ? 0 : 1 + HighestPlace(number / 10); }

WrittenStep Carries(int top, int by) {
  WrittenStep step{Kind::Carry, 0, 1, HighestPlace(top)};
  int carry = 0;
  // For 247 × 6, 42 hands 4 to the tens and 24 + 4 = 28 hands 2 to the hundreds, so the row is
  // 240. What the last column hands on is left out.
  for (int place = 1; place <= step.highestPlace; ++place) {
    carry = (DigitAt(top, place - 1) * by + carry) / 10;
    step.value += carry * PlaceValue(place);
  }
  return step;
}

}  // namespace

WrittenCalculation CompactMethod(int top, int by) {
  // Multiplying by one digit adds at most one place to the top number.
  return {top, by, false, {Carries(top, by), {Kind::Answer, top * by, 0, HighestPlace(top) + 1}}};
}

WrittenCalculation ExpandedMethod(int top, int by) {
  const int ones = top % 10 * by, product = top * by;
  return {top, by, false, {{Kind::Part, ones, 0, 1}, {Kind::Part, product - ones, 1, 2}, {Kind::Sum, product, 0, 2}}};
}

WrittenCalculation ShortMethod(int top, int by) {
  const WrittenStep carry = Carries(top, by);
  const int product = top * by;
  // 47 × 6 gives a carry of 40, then 242, then 282.
  return {top, by, false, {carry, {Kind::WithoutCarry, product - carry.value, 0, 2}, {Kind::Sum, product, 0, 2}}};
}

WrittenCalculation TableFact(int top, int by) { return {top, by, false, {{Kind::Answer, top * by, 0, 1}}}; }

WrittenCalculation DivisionFact(int quotient, int by) {
  return {quotient * by, by, true, {{Kind::Answer, quotient, 0, 0}}};
}

}  // namespace vorby::meso
