// The answer expressions: what a row's first option may say in order to compute the answer from its two values.
#pragma once

#include <string_view>

namespace vorby::topics::measurement {

struct Expression {
  std::string_view text;
  double (*answer)(double a, double b);
  /// Above 0, the row's first value is replaced by one to ten times this, so that it divides exactly.
  int multipleOf = 0;
};

/// Null for a text that is none of them.
const Expression* FindExpression(std::string_view text);

}  // namespace vorby::topics::measurement
