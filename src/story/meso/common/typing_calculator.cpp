/*
 * Runs a calculator as a small state machine: digits go to the first number until `Operate` moves
 * on, and from then on to the second. Each key stores the display's text in `sum_` and returns it,
 * so a key that is refused can give back what is already shown. The lesson page wires these
 * functions to the keys.
 */
#include "story/meso/common/typing_calculator.h"

#include <memory>

#include "story/common/help_pages.h"
#include "story/meso/common/calculator_page.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

constexpr int kLargestFactor = 12, kLargestDividend = 999;

enum Text { kMultiplyHeading = 4, kDivideHeading, kNotWhole = 9, kMultiplyLesson = 28, kDivideLesson };

/// Several games' tables have these words, so they are read from one.
std::string LessonWords(Text text) { return story::Unwrapped(TableText("Meso/Sundial", 0, text)); }

/// The number with one more digit, or the digit alone when that would be too large.
int Typed(int number, int digit, int largest) { return number * 10 + digit <= largest ? number * 10 + digit : digit; }

}  // namespace

std::string Calculator2::InputNumber(int digit) {
  if (typingFirst_) {
    // When multiplying, 1 then 2 gives 12, and a further 5 would make 125, so the number starts
    // again at 5. When dividing, 123 followed by 4 starts again at 4.
    number1_ = Typed(number1_, digit, multiply_ ? kLargestFactor : kLargestDividend);
    return sum_ = std::to_string(number1_);
  }
  number2_ = Typed(number2_, digit, kLargestFactor);
  return sum_ = Calculation();
}

std::string Calculator2::Operate() {
  // A second press is refused too, so the first number stays fixed until a reset.
  if (!typingFirst_ || number1_ <= 1) return sum_;
  typingFirst_ = false;
  return sum_ = std::to_string(number1_) + " " + sign() + " ";
}

std::string Calculator2::Equals() {
  // The typing state is left alone, so a digit after the result goes on with the second number:
  // after 3 × 4 = 12, a 5 shows 3 × 5.
  return sum_ = Calculation() + " = " +
                (multiply_ ? std::to_string(number1_ * number2_) : QuotientText(number1_, number2_, notWhole_));
}

std::string Calculator2::ResetCalc() {
  *this = Calculator2(multiply_, notWhole_);
  return sum_;
}

std::string Calculator2::Calculation() const {
  return std::to_string(number1_) + " " + sign() + " " + std::to_string(number2_);
}

std::string CalculatorLessonText(bool multiply) {
  return "<b>" + LessonWords(multiply ? kMultiplyHeading : kDivideHeading) + "</b>\n" +
         LessonWords(multiply ? kMultiplyLesson : kDivideLesson);
}

kit::HelpPage CalculatorLesson(bool multiply) {
  const auto picture = [multiply](Ref<Node> page) {
    // Shared by the key functions, which outlive this call and must all work on the same numbers.
    const auto calculator = std::make_shared<Calculator2>(multiply, LessonWords(kNotWhole));
    AddCalculator(page, NumberKeys(0, 9, [calculator](int digit) { return calculator->InputNumber(digit); }),
                  {{calculator->sign(), [calculator] { return calculator->Operate(); }},
                   {"=", [calculator] { return calculator->Equals(); }},
                   {"C", [calculator] { return calculator->ResetCalc(); }}});
  };
  return {CalculatorLessonText(multiply), picture};
}

}  // namespace vorby::meso
