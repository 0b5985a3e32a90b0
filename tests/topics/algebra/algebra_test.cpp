/*
 * Answers algebra questions from their wording, to check that the options marked right are the
 * right ones. Solve sorts a question into a number sequence, a phrase such as "double a", or an
 * expression with or without a result. It then has ValueOf work out the expression and every
 * option, and picks the options whose values agree. Two expressions count as equal when their
 * values are equal, so no algebraic rewriting is needed.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/algebra/kinds.h"
#include "topics/common/subject_checks.h"

namespace vorby::topics::algebra {
namespace {

using Values = std::map<char, int>;

/// Works out terms such as "3ab", joined by "+", "−" and "×". A letter with no value stands for a number of its own.
int ValueOf(const std::string& expression, const Values& values = {}) {
  int total = 0;
  // Subtraction becomes the adding of a negative product, so that "+" is the one sign to split at:
  // "5a − 2" turns into "5a + -1 × 2".
  for (const std::string& term : Split(Replace(expression, "− ", "+ -1 × "), "+")) {
    int product = 1;
    for (const double number : NumbersIn(term)) product *= static_cast<int>(number);
    for (const char letter : term) {
      // Without a given value a letter counts as its character code, so with a = 97 both "2a + 3a"
      // and "5a" come to 485.
      if (letter >= 'a' && letter <= 'z') product *= values.contains(letter) ? values.at(letter) : letter;
    }
    total += product;
  }
  return total;
}

/// The letters that a text gives values to: "a = 3, b = 2".
Values ValuesIn(const std::string& text) {
  // The letter must stand alone, so "2a = 6" gives a no value. When a letter is given twice, the
  // later value holds.
  Values values;
  for (const auto& match : Pattern(R"(\b([a-z]) = (-?\d+))").FindAll(text)) {
    values[match.groups[1][0]] = std::stoi(match.groups[2]);
  }
  return values;
}

Solution Solve(const Shown& shown) {
  static const Pattern kExpression(R"((\b(?:\d+[a-z]?|[a-z]) [+−×] (?:\d+[a-z]?|[a-z])\b)(?: = (\d+))?)");
  static const Pattern kWords(R"((double|triple|quadruple)(?: the number)? ([a-z])\b)");
  // A letter l or o right after a digit looks like 1 or 0, as in "5l". The check sits in the
  // solver so that each question solved is also tested for it.
  EXPECT_FALSE(Pattern(R"(\d[lo])").Matches(shown.text)) << shown.text << " has a letter that reads as a digit";
  const auto equalTo = [&](int value) {
    return OptionsWhere(shown,
                        [&](const std::string& option) { return ValueOf(Replace(option, "and", "+")) == value; });
  };
  if (const std::vector<double> terms = NumbersIn(shown.secondLine); !terms.empty()) {
    // The second line is a sequence. In 3, 7, 11 the step is 4, and a question for the "next"
    // number gets 4 + 11 = 15.
    return terms[1] - terms[0] + (Contains(shown.text, "next") ? terms.back() : 0);
  }
  // Read before the kind of question is known, so each text that comes this far must hold at least
  // one number.
  const int last = static_cast<int>(NumbersIn(shown.text).back());
  if (const auto words = kWords.Find(shown.text)) {
    const std::map<std::string, int> times{{"double", 2}, {"triple", 3}, {"quadruple", 4}};
    // "double a" with a last number of 5 comes to 2 x 97 + 5 = 199, the same as the option "2a +
    // 5".
    return equalTo(times.at(words->groups[1]) * ValueOf(words->groups[2]) + last);
  }
  const auto match = kExpression.Find(shown.text);
  if (!match) return equalTo(last);
  const std::string expression = match->groups[1];
  // No result follows the expression, so the letters take the values the text gives. With a = 3,
  // "2a + 4" matches the options worth 10. Letters without a value keep their codes, which suits a
  // question about simplifying.
  if (match->groups[2].empty()) return equalTo(ValueOf(expression, ValuesIn(shown.text)));
  const std::string unknown = Pattern("[a-z]").Find(expression)->text();
  return OptionsWhere(shown, [&](const std::string& option) {
    // The result is known, so each option is tried as the value. For "a + 5 = 9" the option "4" is
    // read as "a = 4" and fits. An option that has its own "=", such as "a = 3, b = 4", can set
    // several letters.
    return ValueOf(expression, ValuesIn(Contains(option, "=") ? option : unknown + " = " + option)) == last;
  });
}

TEST(Algebra, EveryQuestionHasExactlyOneRightOption) { ExpectEveryQuestionAnswerable("algebra", Solve, 100); }
TEST(Algebra, PlaysInEveryMode) { ExpectPlaysInEveryMode("algebra", Solve); }

TEST(Algebra, ARowWithAnUnknownKeyOrAMissingPlaceholderIsAFault) {
  EXPECT_NE(WordingFault("Algebra12", "& + £ = ^"), "");
  // The key is the same as a known one would be, but the wording has a 3 where the row above has
  // its second placeholder.
  EXPECT_NE(WordingFault("Algebra1", "& + 3 = ^"), "");
}

}  // namespace
}  // namespace vorby::topics::algebra
