#include "story/meso/common/typing_calculator.h"

#include <memory>

#include "story/meso/common/calculator_page.h"

namespace vorby::meso {
namespace {

constexpr int kLargestFactor = 12, kLargestDividend = 999;

/// The number with one more digit, or the digit alone when that would be too large.
int Typed(int number, int digit, int largest) { return number * 10 + digit <= largest ? number * 10 + digit : digit; }

}  // namespace

std::string Calculator2::InputNumber(int digit) {
  if (typingFirst_) {
    number1_ = Typed(number1_, digit, multiply_ ? kLargestFactor : kLargestDividend);
    return sum_ = std::to_string(number1_);
  }
  number2_ = Typed(number2_, digit, kLargestFactor);
  return sum_ = Calculation();
}

std::string Calculator2::Operate() {
  if (!typingFirst_ || number1_ <= 1) return sum_;
  typingFirst_ = false;
  return sum_ = std::to_string(number1_) + " " + sign() + " ";
}

std::string Calculator2::Equals() {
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

std::function<void(Ref<Node>)> CalculatorPicture(bool multiply, std::string notWhole) {
  return [multiply, notWhole](Ref<Node> page) {
    const auto calculator = std::make_shared<Calculator2>(multiply, notWhole);
    AddCalculator(page, NumberKeys(0, 9, [calculator](int digit) { return calculator->InputNumber(digit); }),
                  {{calculator->sign(), [calculator] { return calculator->Operate(); }},
                   {"=", [calculator] { return calculator->Equals(); }},
                   {"C", [calculator] { return calculator->ResetCalc(); }}});
  };
}

}  // namespace vorby::meso
