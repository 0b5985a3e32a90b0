// The calculator of the learning pages: a number is entered, and one more key multiplies or divides it.
#pragma once

#include <string>

namespace vorby::meso::calendar_clicker {

/// Each key's function returns what the display then shows. After a result, only a new number does anything.
class Calculator {
 public:
  Calculator(bool multiply, std::string notWhole) : multiply_(multiply), notWhole_(std::move(notWhole)) {}

  /// When dividing, two digits in a row make one number.
  std::string SetCurrentNumber(int number);
  std::string MultiplyBy(int factor);
  std::string DivideBy(int divisor);

 private:
  std::string ShowResult(const std::string& sign, int by, const std::string& result);

  bool multiply_;
  std::string notWhole_;
  int currentNumber_ = 0;
  bool showsResult_ = false;
  std::string display_ = "0";
};

}  // namespace vorby::meso::calendar_clicker
