// The little language in which a sheet describes a whole family of questions. It needs no scene and no subject.
//
// A rule is plain text, or an operation and up to three whole numbers, joined by bars:
//   Add|X|Y  Sub|X|Y           X + Y, X - Y
//   Rand|X|Y|Z                 a number from X to Y, times Z
//   Rand2|X|Y|Z                two values: a number from X up, times Z, and a larger one up to Y
//   Char|X|Y                   the Yth digit of X from the right
//   Round|X|Y                  X to the nearest Y
//   RoundUp|X|Y RoundDown|X|Y  the nearest multiple of Y above or below X that is not what X rounds to
// "$" stands for the first generated value and, in question lines, "^" for the second. The line Seque4|X|Y shows four
// terms from X in steps of Y, and then a "?".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::topics::templates {

enum class Dialect {
  Plain,
  NoRoundTens,  ///< "Rand" adds 1 to a multiple of ten, so that there is always something to round
};

struct TemplateRow {
  std::string generation;
  std::string questionP1, questionP2;
  /// Answer rules; the first gives the right answer.
  std::array<std::string, 4> options;
};

struct TemplateQuestion {
  std::string line1, line2;
  /// All different, the right one first. An empty rule, or one that can only repeat an earlier answer, gives none.
  std::vector<std::string> options;
  /// Set, and `line2` empty, when the second line asks for a "Numberline": the number to point at.
  std::optional<int> marker;
};

/// The number line of a template row runs from 0 to this.
inline constexpr int kNumberLineEnd = 20;

TemplateQuestion Evaluate(const TemplateRow& row, RandomSource& random, Dialect dialect = Dialect::Plain);
/// What is wrong with a row's rules, or "".
std::string FaultOf(const TemplateRow& row);

/// Evaluates a generation or answer rule. A field that is no number is logged and counts as 0.
std::string ParseAnswers(const std::string& rule, const std::string& first, RandomSource& random,
                         Dialect dialect = Dialect::Plain);
std::string ParseQuestionLines(const std::string& line, const std::string& first, const std::string& second);

/// With commas from 1,000 up; a negative number has none.
std::string ToString(int number);
/// The same for a text that is a whole number; any other is left as it is.
std::string ToString(const std::string& text);
/// To a multiple of `nearest`, halves away from zero.
int RoundPlace(int number, int nearest);
/// The digits, most significant first; none for a number below 1.
std::vector<int> GetIntArray(int number);

}  // namespace vorby::topics::templates
