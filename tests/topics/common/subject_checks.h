// The checks that every subject's test file runs, given a solver of its own. See docs/adding-a-subject.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "topics/common/subject.h"

namespace vorby::topics {

/// What a child is shown, without tags and with nothing that tells the answer.
struct Shown {
  Mode mode = Mode::Practice;
  std::string key;
  std::string text, secondLine;
  /// The picture's description, the texts written in it in the order drawn, and the picture itself, to measure.
  std::string picture;
  std::vector<std::string> labels;
  Ref<Node> drawn;
  /// The name of the sound that was played: "speech:walk".
  std::string heard;
  /// The options' texts; empty when the answer is typed.
  std::vector<std::string> options;
  /// What stands round the keypad's boxes: "0.#".
  std::string form;
};

/// What a solver makes of a question: the whole answer as it reads ("0.5", "3/4", "7 r 2", "12 cm"), or the texts of
/// all the right options. Spaces and thousands commas do not count, numbers are compared by value, and a bare number
/// matches that number with a unit. `{}` means that it cannot be computed, and the sheet is trusted.
struct Solution {
  std::vector<std::string> answers;

  Solution() = default;
  Solution(int number);
  Solution(double number);
  Solution(std::string answer) : answers{std::move(answer)} {}
  Solution(const char* answer) : answers{answer} {}
  Solution(std::vector<std::string> all) : answers(std::move(all)) {}
};
using Solver = std::function<Solution(const Shown&)>;

/// The numbers written in a text, in order; "1,000" and "0.25" are one each, and a "-" that touches one is its sign.
std::vector<double> NumbersIn(const std::string& text);
/// The options that pass a test, for questions such as "Which is even?". It is a failure when none does.
Solution OptionsWhere(const Shown& shown, const std::function<bool(const std::string&)>& test);

/// Asks every row of every mode `draws` times, and fails on a faulty row, an empty level, a question that cannot be
/// answered as shown, text that does not fit, or an answer that differs from the solver's.
/// With VORBY_SHOTS set to a folder it also writes a screenshot for each key there, and contact sheets of them.
void ExpectEveryQuestionAnswerable(const std::string& subject, const Solver& solver = {}, int draws = 20);

/// Plays practice to three gems, the rating game to its top, some of the endless game and the catch-up assessment,
/// by taps and with a mistake in each, and checks that the school has the answers.
void ExpectPlaysInEveryMode(const std::string& subject, const Solver& solver = {});

/// Questions for one topic key, for a test of a particular rule. A `Pilot` must be running.
std::vector<Question> QuestionsFor(const std::string& subject, const std::string& key, Mode mode, int count = 100);

}  // namespace vorby::topics
