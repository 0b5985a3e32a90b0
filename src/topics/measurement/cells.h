// The cells of a measurement row, and the numbers that they stand for.
#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"

namespace vorby::topics::measurement {

enum Column {
  kQuestion = 5,
  kQuestionImageA,
  kQuestionImageValueA,
  kQuestionImageB,
  kQuestionImageValueB,
  kAnswerImage,
  kOptions1,
  kOptions2,
  kOptions3,
  kOptions4,
  /// "UK" or "Canada" for a row about one country's money; empty for a row that both ask.
  kCountry,
};

/// "3/8" is a whole number from 3 to 7, and "1.5/2.5" a decimal from 1.5 to 2.5. A single number is a range too.
struct Range {
  double low = 0, high = 0;
  bool decimal = false;

  /// Nothing for any other text.
  static std::optional<Range> Parse(const std::string& cell);
  bool single() const { return low == high; }
  /// The largest number that it can give.
  double most() const { return decimal || single() ? high : high - 1; }
  /// As shown: a decimal has two places.
  std::string Draw(RandomSource& random) const;
};

/// A picture's value: a range, a unit in brackets, or both, as in "3/8(cm)".
struct ValueCell {
  explicit ValueCell(const std::string& cell);

  std::string number, unit;
};

/// A number for a range; any other cell, such as "£1.50" or "<", as it stands.
std::string DrawCell(const std::string& cell, RandomSource& random);

}  // namespace vorby::topics::measurement
