// The calculator of the learning pages: two numbers are typed, and one operation is worked out.
#pragma once

#include <string>

#include "framework/kit/minigame.h"

namespace vorby::meso {

/// Each key's function returns what the display then shows.
class Calculator2 {
 public:
  Calculator2(bool multiply, std::string notWhole) : multiply_(multiply), notWhole_(std::move(notWhole)) {}

  std::string sign() const { return multiply_ ? "×" : "÷"; }

  /// A number goes up to 12, except the one that is divided, which can have three digits.
  std::string InputNumber(int digit);
  /// Goes on to the second number, once the first is more than 1.
  std::string Operate();
  std::string Equals();
  std::string ResetCalc();

 private:
  std::string Calculation() const;

  bool multiply_;
  std::string notWhole_;
  bool typingFirst_ = true;
  int number1_ = 0, number2_ = 0;
  std::string sum_ = "0";
};

/// The learning page on multiplying or on dividing, whose picture is such a calculator.
kit::HelpPage CalculatorLesson(bool multiply);
/// The heading and text of that page, for a game with a calculator of its own.
std::string CalculatorLessonText(bool multiply);

}  // namespace vorby::meso
