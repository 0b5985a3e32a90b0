// A calculator that can be used on a learning page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vorby::meso {

struct CalculatorKey {
  std::string text;
  /// Does what the key does, and returns what the display then shows.
  std::function<std::string()> press;
};
using CalculatorKeys = std::vector<CalculatorKey>;

/// A key for each number from `least` to `most`, showing it after `prefix`.
CalculatorKeys NumberKeys(int least, int most, const std::function<std::string(int)>& press,
                          const std::string& prefix = "");

/// A display above a row of digits and a row of operations.
void AddCalculator(Ref<Node> page, const CalculatorKeys& digits, const CalculatorKeys& operations);

/// The quotient, or `notWhole` when there is a remainder or the divisor is 0.
std::string QuotientText(int number, int divisor, const std::string& notWhole);

}  // namespace vorby::meso
