// A paper that is worked through page by page, as plain values, with the rules for typing and marking its answers.
#pragma once

#include <string>
#include <vector>

#include "topics/common/figure.h"

namespace vorby::exams {

/// How a question is answered. Each has its own form of answer: "1234.5", an option, "3/4", "1&3/4", "17r3", a word.
enum class InputType { Number, Choice, Fraction, MixedNumber, Remainder, Word };

struct PaperQuestion {
  /// As the teacher reads it in the results.
  std::string text;
  InputType input = InputType::Number;
  /// The right answer, and after it any other options.
  std::vector<std::string> answers;
  std::string unit;
  /// The word that is said when its page is turned to.
  std::string audio;
  topics::Figure picture;
};

struct Paper {
  std::vector<PaperQuestion> questions;
  int Timer = 0;  ///< seconds; below 1 there is no limit
  /// What the pupil is asked about their confidence in. With none, that question is left out.
  std::string Topic;
};

/// What a number's box shows after one more key, a digit or a point: "12,345.5".
std::string AfterKey(const std::string& shown, const std::string& key);
std::string AfterDelete(const std::string& shown);

/// A typed answer's boxes as one text, in the form of the answer key; and back.
std::string StoredAnswer(InputType input, const std::vector<std::string>& boxes);
std::vector<std::string> BoxesOf(InputType input, const std::string& stored);

/// Whether it holds more than the signs between empty boxes.
bool IsAnswered(const PaperQuestion& question, const std::string& stored);
/// Exactly as the key has it, but for a decimal's trailing zeros.
bool IsRight(const PaperQuestion& question, const std::string& stored);

/// A question's text or an option with its fractions stacked.
std::string ShownQuestion(const std::string& text);
std::string ShownOption(const std::string& option);

}  // namespace vorby::exams
