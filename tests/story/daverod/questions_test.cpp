// `pilot questions` for the Daverod levels: each answer is worked out again from the question and its windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "story/common/listed_questions.h"

namespace vorby::daverod {
namespace {

constexpr size_t kListed = 40;

/// The windows of one column, as the brackets list them after `label`.
std::vector<std::string> Windows(const std::string& text, const std::string& label) {
  const size_t from = text.find(label) + label.size();
  std::stringstream column(text.substr(from, text.find_first_of(";]", from) - from));
  std::vector<std::string> windows;
  for (std::string window; std::getline(column, window, ',');) windows.push_back(window.substr(1));
  return windows;
}

double ValueOf(const std::string& window) {
  int numerator = 0, denominator = 1;
  if (std::sscanf(window.c_str(), "%d/%d", &numerator, &denominator) == 2) return double(numerator) / denominator;
  return window.ends_with('%') ? std::stod(window) / 100 : std::stod(window);
}

/// Beside each fraction, the decimal and the percentage of the same value. Once the sheet's fractions are shuffled, a
/// building can show two of one value, 1/4 and 25/100: then two windows of each column show that value, alike.
std::string Matched(const std::string& text) {
  const std::vector<std::string> fractions = Windows(text, "fractions"), decimals = Windows(text, "decimals"),
                                 percentages = Windows(text, "percentages");
  EXPECT_EQ(fractions.size(), 4u);
  const auto same = [&](const std::vector<std::string>& column, double value) {
    const auto valued = [&](const std::vector<std::string>& windows) {
      return std::count_if(windows.begin(), windows.end(),
                           [&](const std::string& window) { return std::abs(ValueOf(window) - value) < 1e-9; });
    };
    EXPECT_EQ(valued(column), valued(fractions)) << "each row can be matched: " << value << " in " << text;
    std::string found;
    for (const std::string& window : column) {
      if (std::abs(ValueOf(window) - value) > 1e-9) continue;
      EXPECT_TRUE(found.empty() || found == window) << "one value written two ways: " << text;
      found = window;
    }
    return found;
  };
  std::string rows;
  for (const std::string& fraction : fractions) {
    rows += (rows.empty() ? "" : "; ") + fraction + " = " + same(decimals, ValueOf(fraction)) + " = " +
            same(percentages, ValueOf(fraction));
  }
  return rows;
}

TEST(DaverodQuestions, EveryLevelListsQuestionsWhoseAnswersWorkOut) {
  Pilot pilot;
  const std::vector<story::ListedLevel> levels = story::ListedForEveryLevel(pilot, "Lvl_daverod", kListed);
  EXPECT_EQ(levels.size(), 3u);
  for (const story::ListedLevel& level : levels) {
    SCOPED_TRACE(level.id);
    for (const ListedQuestion& question : level.questions) {
      SCOPED_TRACE(question.text);
      EXPECT_EQ(question.key, level.id);
      if (level.id == "Lvl_daverod02") {
        EXPECT_EQ(question.answer, Matched(question.text));
        continue;
      }
      if (level.id == "Lvl_daverod03") {
        // p% of n is p times n hundredths.
        int p = 0, n = 0;
        ASSERT_EQ(std::sscanf(question.text.c_str(), "What is %d%% of %d?", &p, &n), 2);
        EXPECT_DOUBLE_EQ(std::stod(question.answer), p * n / 100.0);
        EXPECT_EQ(question.options.back(), question.answer) << "the fish stop at the one that answers";
        continue;
      }
      // a:b is equivalent to c:?, so the missing number is b times c over a, and it is whole.
      int a = 0, b = 0, c = 0;
      ASSERT_EQ(std::sscanf(question.text.c_str(), "%d:%d is equivalent to %d:?", &a, &b, &c), 3);
      EXPECT_EQ(b * c % a, 0);
      EXPECT_EQ(question.answer, std::to_string(b * c / a));
      EXPECT_NE(std::find(question.options.begin(), question.options.end(), question.answer), question.options.end());
      EXPECT_EQ(question.options.back(), question.answer) << "the bubbles stop at the one that answers";
    }
  }
}

}  // namespace
}  // namespace vorby::daverod
