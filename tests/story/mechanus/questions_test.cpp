// `pilot questions` for both Mechanus levels: each answer is worked out again from the equation or the wave's number.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "pilot/pilot.h"

namespace vorby::mechanus {
namespace {

constexpr int kListed = 60;

// A key without a lister gives an empty list, which the callers' check of the size then reports.
std::vector<ListedQuestion> Listed(const std::string& key) {
  Pilot pilot;
  const QuestionLister::List& list = QuestionLister::For(key);
  if (!list) return {};
  return list(pilot, key, "practice", kListed);
}

TEST(MechanusQuestions, EachEquationsXIsWorkedOutAgainAndSitsOnADuck) {
  const std::vector<ListedQuestion> questions = Listed("Lvl_mechanus01");
  ASSERT_EQ(std::ssize(questions), kListed);
  for (const ListedQuestion& question : questions) {
    SCOPED_TRACE(question.text);
    int a = 0, b = 0, x = 0;
    char sign = 0;
    // The form with a factor comes first: "4x = 20" gives 5. On "x + 3 = 7" it reads no number and
    // leaves a and b at 0 for the other form.
    if (std::sscanf(question.text.c_str(), "%dx = %d", &a, &b) == 2) {
      // Ends the test before the remainder and the division below could divide by 0.
      ASSERT_NE(a, 0);
      EXPECT_EQ(b % a, 0);
      x = b / a;
    } else {
      ASSERT_EQ(std::sscanf(question.text.c_str(), "x %c %d = %d", &sign, &a, &b), 3);
      ASSERT_TRUE(sign == '+' || sign == '-') << sign;
      // "x + 3 = 7" gives 4 and "x - 3 = 7" gives 10.
      x = sign == '+' ? b - a : b + a;
    }
    EXPECT_EQ(question.answer, std::to_string(x));
    EXPECT_EQ(question.options.size(), 4u);
    EXPECT_NE(std::find(question.options.begin(), question.options.end(), question.answer), question.options.end());
  }
}

TEST(MechanusQuestions, EachWaveNamesEveryPairThatMakesItsNumberAndItsBlimpsCarryThem) {
  const std::vector<ListedQuestion> questions = Listed("Lvl_mechanus02");
  ASSERT_EQ(std::ssize(questions), kListed);
  std::set<std::string> waves;
  for (const ListedQuestion& question : questions) {
    SCOPED_TRACE(question.text);
    waves.insert(question.text);
    int value = 0;
    // Reading stops after the number, so the blimps in brackets behind the equation do no harm.
    const bool product = std::sscanf(question.text.c_str(), "XY = %d", &value) == 1;
    if (!product) ASSERT_EQ(std::sscanf(question.text.c_str(), "X + Y = %d", &value), 1);
    std::string pairs, blimps;
    for (int x = 1; x <= value; ++x) {
      // Starting y at x names each pair once, smaller number first. "XY = 6" gives "1 and 6; 2 and
      // 3" and the blimps "1, 6, 2, 3"; both order and separators must match the listed text.
      for (int y = x; y <= value; ++y) {
        if ((product ? x * y : x + y) != value) continue;
        pairs += fmt::format("{}{} and {}", pairs.empty() ? "" : "; ", x, y);
        blimps += fmt::format("{}{}, {}", blimps.empty() ? "" : ", ", x, y);
      }
    }
    EXPECT_EQ(question.answer, pairs);
    EXPECT_TRUE(question.text.ends_with("[blimps numbered " + blimps + "]"));
  }
  EXPECT_GT(waves.size(), 1u) << "the waves follow one another";
}

TEST(MechanusQuestions, AKeyOfNoMechanusLevelIsRefused) {
  Pilot pilot;
  const QuestionLister::List& list = QuestionLister::For("Lvl_mechanus09");
  // A lister is found even for this key; the refusal comes as an exception once it is called.
  ASSERT_TRUE(list);
  EXPECT_THROW(list(pilot, "Lvl_mechanus09", "practice", 1), std::runtime_error);
}

}  // namespace
}  // namespace vorby::mechanus
