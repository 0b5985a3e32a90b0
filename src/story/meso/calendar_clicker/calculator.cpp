/*
 * Keeps the number and the display text in step as keys are pressed; showsResult_ marks a finished
 * calculation, which further operation keys leave as it is.
 */
#include "story/meso/calendar_clicker/calculator.h"

#include "story/meso/common/calculator_page.h"

namespace vorby::meso::calendar_clicker {

std::string Calculator::SetCurrentNumber(int number) {
  // When dividing, 1 then 2 makes 12, and a third digit starts afresh because 12 is no longer
  // below 10.
  const bool secondDigit = !multiply_ && !showsResult_ && currentNumber_ < 10;
  currentNumber_ = secondDigit ? currentNumber_ * 10 + number : number;
  showsResult_ = false;
  return display_ = std::to_string(currentNumber_);
}

std::string Calculator::MultiplyBy(int factor) {
  return ShowResult(" × ", factor, std::to_string(currentNumber_ * factor));
}

std::string Calculator::DivideBy(int divisor) {
  return ShowResult(" ÷ ", divisor, QuotientText(currentNumber_, divisor, notWhole_));
}

std::string Calculator::ShowResult(const std::string& sign, int by, const std::string& result) {
  if (!showsResult_) display_ += sign + std::to_string(by) + " = " + result;
  showsResult_ = true;
  return display_;
}

}  // namespace vorby::meso::calendar_clicker
