/*
 * Answers vocabulary questions independently of the app, by looking for known phrases in the
 * question. Solve first tries the phrases that ask for a calculation, then those that describe a
 * property and so pick out options, and gives an empty solution if none fits. The shared checks
 * run it over the subject, and the last two tests build rows by hand to check fractions and
 * refused rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/strings.h"
#include "topics/common/answer_log.h"
#include "topics/common/player.h"

namespace vorby::topics {
namespace {

using Numbers = std::vector<int>;

// Anything after a decimal point is cut off. The order of the numbers is kept, and the tables
// below rely on it to tell a numerator from a denominator.
Numbers WholeNumbersIn(const std::string& text) {
  const std::vector<double> numbers = NumbersIn(text);
  return {numbers.begin(), numbers.end()};
}

// Counts 1 and the number itself, so a prime has 2 and 9 has 3 (1, 3 and 9). The number 1 has a
// single factor, which makes it neither prime nor composite.
int FactorCount(int number) {
  int count = 0;
  for (int factor = 1; factor <= number; ++factor) count += number % factor == 0;
  return count;
}

bool IsPower(int number, int exponent) {
  // The root has to be rounded because pow may give slightly less than 4 for the cube root of 64.
  // Raising it again exposes a number that is no power: 10 rounds to 2, and 2 cubed is 8.
  return std::pow(std::round(std::pow(number, 1.0 / exponent)), exponent) == number;
}

/// What a word asks to be worked out from the question's numbers.
const std::map<std::string, int (*)(const Numbers&)> kCalculations{
    {"1 more than", [](const Numbers& n) { return n[1] + 1; }},
    {"1 less than", [](const Numbers& n) { return n[1] - 1; }},
    {"is double", [](const Numbers& n) { return n[0] * 2; }},
    {"is half of", [](const Numbers& n) { return n[0] / 2; }},
    {"is the sum of", [](const Numbers& n) { return n[0] + n[1]; }},
    {"is the total of", [](const Numbers& n) { return n[0] + n[1]; }},
    {"difference between", [](const Numbers& n) { return n[0] - n[1]; }},
    {"product of", [](const Numbers& n) { return n[0] * n[1]; }},
    {"quotient of", [](const Numbers& n) { return n[0] / n[1]; }},
    {"the numerator of", [](const Numbers& n) { return n[0]; }},
    {"the denominator of", [](const Numbers& n) { return n[1]; }},
};

/// What a word asks of an option's numbers, given the question's.
const std::map<std::string, bool (*)(const Numbers& option, const Numbers& n)> kProperties{
    {"is even", [](const Numbers& x, const Numbers&) { return x[0] % 2 == 0; }},
    {"is odd", [](const Numbers& x, const Numbers&) { return x[0] % 2 == 1; }},
    {"a prime", [](const Numbers& x, const Numbers&) { return FactorCount(x[0]) == 2; }},
    {"a composite", [](const Numbers& x, const Numbers&) { return FactorCount(x[0]) > 2; }},
    {"a square number", [](const Numbers& x, const Numbers&) { return IsPower(x[0], 2); }},
    {"a cube number", [](const Numbers& x, const Numbers&) { return IsPower(x[0], 3); }},
    {"factor of", [](const Numbers& x, const Numbers& n) { return n[0] % x[0] == 0 && n.back() % x[0] == 0; }},
    {"multiple of", [](const Numbers& x, const Numbers& n) { return x[0] % n[0] == 0 && x[0] % n.back() == 0; }},
    {"a unit fraction", [](const Numbers& x, const Numbers&) { return x[0] == 1; }},
    {"an improper", [](const Numbers& x, const Numbers&) { return x[0] >= x[1]; }},
    {"a mixed number", [](const Numbers& x, const Numbers&) { return x.size() == 3; }},
};

// The question's own numbers come before those of the second line. The calculations index them
// unchecked, so a phrase must come with as many numbers as its entry reads: "1 more than 7" gives
// 1 and 7, and n[1] + 1 is 8.
Solution Solve(const Shown& shown) {
  const Numbers numbers = WholeNumbersIn(shown.text + " " + shown.secondLine);
  for (const auto& [words, calculate] : kCalculations) {
    if (Contains(shown.text, words)) return calculate(numbers);
  }
  // Where a property compares with n[0] and n.back(), one number in the question is simply tested
  // twice. With 12 and 18, option 6 is a factor of both, but 4 fails on 18.
  for (const auto& property : kProperties) {
    if (!Contains(shown.text, property.first)) continue;
    return OptionsWhere(shown, [&](const std::string& text) { return property.second(WholeNumbersIn(text), numbers); });
  }
  return {};
}

// Cell 5 is the question, cell 6 the second line, and the answers start at cell 9 with the right
// one first.
Row RowWith(const std::string& secondLine, const std::vector<std::string>& answers) {
  Row row{.cells = {"", "", "", "", "", "What is this?", secondLine, "", ""}};
  row.cells.insert(row.cells.end(), answers.begin(), answers.end());
  return row;
}

TEST(Vocabulary, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("vocabulary", Solve, 2); }

TEST(Vocabulary, PlaysInEveryMode) { ExpectPlaysInEveryMode("vocabulary", Solve); }

TEST(Vocabulary, FractionsAreStackedAndRecordedButNotSpoken) {
  Pilot pilot;
  Asking asking;
  // The "|" parts the whole number from its fraction. The same answer is expected in two forms,
  // with a frac tag on screen and as plain "2 3/4" in the log.
  const Question question = Ask(SubjectNamed("vocabulary"), RowWith("top/bottom", {"2|3/4", "1/4"}), asking);
  EXPECT_EQ(question.secondLine, "<frac=top/bottom>");
  EXPECT_EQ(RightAnswer(question), "2<frac=3/4>");
  EXPECT_EQ(question.spoken, "What is this?");

  AnswerLog log;
  log.Add(question, {.right = true, .given = RightAnswer(question)}, 1);
  EXPECT_EQ(log.qAnswers().at(0).answer, "2 3/4");
}

TEST(Vocabulary, RowsWithNoAnswerOrAGapAreRefused) {
  const auto fault = SubjectNamed("vocabulary").fault;
  // This row is accepted, so the faults below come from the answers alone: none at all, an empty
  // right answer, and an empty cell between two filled ones.
  EXPECT_EQ(fault(RowWith("", {"sum", "product"})), "");
  EXPECT_NE(fault(RowWith("", {})), "");
  EXPECT_NE(fault(RowWith("", {"", "product"})), "");
  EXPECT_NE(fault(RowWith("", {"sum", "", "product"})), "");
}

}  // namespace
}  // namespace vorby::topics
