/*
 * Checks the addition subject by working out its questions a second way, from what the screen
 * shows, and comparing with the answers the game holds. Solve picks a method from the wording and
 * passes the text, labels or sprites to a helper that returns a number, a sum or a set of options.
 * Two tests hand Solve to the shared subject checks. The others look straight at the question
 * bank, the number rules, the wrong options and the corrections.
 */
#include <gtest/gtest.h>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "pilot/pilot.h"
#include "topics/addition/addition_rules.h"
#include "topics/addition/sums.h"
#include "topics/common/arithmetic.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"

namespace vorby::topics {
namespace {

/// "3 + 4 - 1".
double ValueOf(const std::string& side) { return Total(NumbersIn(Replace(side, "- ", "-"))); }

/// A sum that may have a blank on either side of its "=".
double SolveSum(const std::string& text) {
  // Whichever sign marks the blank, it becomes "x", which holds no digit and so adds nothing to
  // the value of its side.
  const std::string sum = Pattern("[_□?]").Replace(text, "x");
  const std::vector<std::string> sides = Split(sum, "=");
  // With the blank on the right, or with none at all, the left side is the answer: "3 + 4 = ?"
  // gives 7.
  if (!Contains(sides[0], "x")) return ValueOf(sides[0]);
  const double lack = ValueOf(sides[1]) - ValueOf(sides[0]);
  // A blank that is taken away makes the lack negative: in "9 - _ = 4" the lack is 4 - 9 = -5, so
  // the blank is 5. In "_ - 3 = 4" it is 4 + 3 = 7 and keeps its sign.
  return Contains(sides[0], "- x") ? -lack : lack;
}

/// The whole comes first, then its parts.
double SolveModel(const std::vector<std::string>& labels) {
  // A part labelled "?" has no number and counts as nothing, so this is the sum of the known
  // parts. A whole of 10 with parts 6 and "?" gives 10 - 6 = 4.
  const double parts = ValueOf(labels.at(1) + " " + labels.at(2));
  return labels[0] == "?" ? parts : ValueOf(labels[0]) - parts;
}

/// Each heading is followed by the digits of its column.
double SolveGrid(const std::vector<std::string>& labels) {
  const std::map<std::string, double> kWorth{
      {"Hundreds", 100}, {"Tens", 10}, {"Ones", 1}, {"Tenths", 0.1}, {"Hundredths", 0.01}};
  double total = 0, worth = 0;
  for (const std::string& label : labels) {
    // A heading sets the worth of the labels after it, until the next heading. "Tens", "3",
    // "Ones", "4" gives 3 x 10 + 4 x 1 = 34. A label before the first heading is worth 0.
    if (kWorth.contains(label)) worth = kWorth.at(label);
    total += worth * ParseInt(label).value_or(0);
  }
  return total;
}

// Counts the drawn sprites with exactly this name, at whatever depth they sit, so that picture
// questions are answered from what is drawn.
int CountOf(const Shown& shown, const std::string& thing) {
  const auto sprites = shown.drawn->GetAllInChildren<Sprite>();
  return std::count_if(sprites.begin(), sprites.end(), [&](Ref<Sprite> sprite) { return sprite->name() == thing; });
}

// Picks the method by the first phrase that matches, so the order of the checks matters: a story
// with both "altogether" and "left" is added up. A story with none of the phrases is read as a
// whole and its parts, and then needs at least three labels, or at() throws.
Solution SolveStory(const Shown& shown) {
  const auto says = [&](const char* words) { return Contains(shown.text + shown.secondLine, words); };
  const std::vector<double> numbers = NumbersIn(shown.text), pictured = NumbersIn(shown.picture);
  const int apples = CountOf(shown, "red-apple"), pears = CountOf(shown, "pear");
  // The answer here is the whole sum as text, such as "3 + 2 = 5", since the question asks for a
  // sum and not for a number.
  if (says("matches the fruit")) return fmt::format("{} + {} = {}", apples, pears, apples + pears);
  if (says("more apples")) return apples - pears;
  if (says("balloons")) return CountOf(shown, "balloon") - numbers.at(0);
  if (says("cakes")) return CountOf(shown, "cupcake") - pictured.at(1);
  if (says("altogether")) return Total(numbers) + Total(pictured);
  if (says("left")) return numbers.at(0) - numbers.at(1);
  if (says("Which fact")) {
    // A fact is right when its left side comes to the last number in it: "3 + 4 = 7" gives 7 and
    // 7, while "3 + 4 = 8" gives 7 and 8.
    return OptionsWhere(shown, [](const std::string& fact) { return SolveSum(fact) == NumbersIn(fact).back(); });
  }
  if (says("Which subtraction")) {
    // Each option is worked out and compared with the missing number of the model, so several
    // options may count as right.
    return OptionsWhere(shown, [&](const std::string& sum) { return ValueOf(sum) == SolveModel(shown.labels); });
  }
  return SolveModel(shown.labels);
}

// The checks run from the most exact form to the loosest. A sum on the second line wins over all
// wording, and SolveStory takes what is left.
Solution Solve(const Shown& shown) {
  const std::vector<double> numbers = NumbersIn(shown.text);
  if (Contains(shown.secondLine, "=")) return SolveSum(shown.secondLine);
  // Matches a text that itself starts as a sum, such as "12 + 5 = ?". The spaces round the sign
  // keep out a range or a hyphenated word.
  if (Pattern(R"(^[\d_?]\S* [-+] )").Matches(shown.text)) return SolveSum(shown.text);
  if (Contains(shown.text, "place value")) return SolveGrid(shown.labels) + Total(numbers);
  // The capital is left off so that both "Count back" and "count back" match.
  if (Contains(shown.text, "ount back")) return numbers.at(0) - numbers.at(1);
  if (Contains(shown.text, "ount on")) return Total(numbers);
  return SolveStory(shown);
}

TEST(Addition, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("addition", Solve); }

TEST(Addition, PlaysInEveryMode) { ExpectPlaysInEveryMode("addition", Solve); }

// Pins the number of rows for two modes, so a row added or dropped shows up here. Each catch-up
// level needs at least one row.
TEST(Addition, EachModeHasItsKeys) {
  Pilot pilot;
  QuestionBank& bank = QuestionBank::Of(SubjectNamed("addition"));
  EXPECT_EQ(bank.rows(Mode::Rating).size(), 98u);
  EXPECT_EQ(bank.rows(Mode::CatchUp).size(), 83u);
  for (int level = 1; level <= kCatchUpLevels; ++level) EXPECT_FALSE(bank.RowsAt(Mode::CatchUp, level).empty());
}

// For the amounts 1 to 8, added and taken away, a "++" key must stay within its ten and a "+E" key
// must leave it. With "add5+E", 27 is fine because 32 is in another ten, while 22 would fail
// because 27 is not.
TEST(Addition, GradesCrossATenOnlyWhenTheySaySo) {
  RandomSource random;
  for (int amount = 1; amount <= 8; ++amount) {
    for (const int step : {amount, -amount}) {
      for (const std::string grade : {"++", "+E"}) {
        const std::string key = fmt::format("{}{}{}", step > 0 ? "add" : "sub", amount, grade);
        for (int draw = 0; draw < 100; ++draw) {
          const int number = AdditionRules::RandomInt(key, random);
          ASSERT_EQ((number + step) / 10 != number / 10, grade == "+E") << key << " gave " << number;
          // The range needs its own check because division rounds towards zero: 3 - 5 = -2 still
          // gives ten number 0, and would pass as staying in its ten.
          ASSERT_TRUE(number + step > 0 && number + step < 100) << key << " gave " << number;
        }
      }
    }
  }
  // A key with a wrong capital, an amount above 8 or an incomplete grade yields 0 rather than a
  // number.
  for (const char* unknown : {"", "Add1+", "add5+", "add9+E", "sub9++"})
    EXPECT_EQ(AdditionRules::RandomInt(unknown), 0);
}

TEST(Addition, TheSameKeyTwiceNeverRepeatsItsSum) {
  Pilot pilot;
  const std::vector<Question> questions = QuestionsFor("addition", "add5", Mode::Practice);
  // Only neighbours are compared, so a sum may come back later in the list.
  for (size_t i = 1; i < questions.size(); ++i) ASSERT_NE(questions[i].text, questions[i - 1].text);
}

TEST(Addition, DecimalsAreAcceptedWithAndWithoutTheirLastZero) {
  Pilot pilot;
  for (const char* key : {"adddec", "subdec", "adddecPVG"}) {
    for (const Question& question : QuestionsFor("addition", key, Mode::Practice)) {
      const NumberEntry& entry = std::get<NumberEntry>(question.answer);
      ASSERT_EQ(entry.form, "0.#");
      // An answer that ends in 0, such as "0.50", has a second accepted form, and one such as
      // "0.57" has just the one.
      ASSERT_EQ(entry.accepted.size(), entry.accepted[0][0].ends_with("0") ? 2u : 1u);
    }
  }
}

// "0.19" among "0.2" and "0.1" is the sum by its look alone, and "0.2" among "0.13" and "0.27".
TEST(Addition, ADecimalsWrongOptionsHaveAsManyPlacesAsItHas) {
  // Values are whole numbers of hundredths: 300 is 3 and has no places, 20 is 0.2 and has one, 19
  // is 0.19 and has two.
  const auto places = [](int hundredths) { return hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2; };
  // The fixed seed makes each run draw the same wrong options.
  RandomSource random(7);
  for (const int answer : {19, 20, 7, 300, 0, 105, 990}) {
    for (int draw = 0; draw < 200; ++draw) {
      const std::vector<int> wrong = addition::WrongValues(answer, true, 3, random);
      ASSERT_EQ(wrong.size(), 3u) << answer;
      for (const int value : wrong) {
        ASSERT_EQ(places(value), places(answer))
            << addition::Hundredths(value) << " for " << addition::Hundredths(answer);
        ASSERT_GE(value, 0);
        ASSERT_NE(value, answer);
      }
    }
  }
}

TEST(Addition, TheCorrectionIsATrueSum) {
  Pilot pilot;
  for (const char* key : {"add1", "missnum", "missnum3", "missnum4", "numberbonds5only", "numberbonds20", "adddec"}) {
    for (const Question& question : QuestionsFor("addition", key, Mode::Practice, 10)) {
      const std::vector<std::string> sides = Split(question.correction, "=");
      // Both sides are worked out, so the correction may hold a sum on either side. The small
      // margin is for decimals such as 0.1, which a double cannot hold exactly.
      ASSERT_NEAR(ValueOf(sides.at(0)), ValueOf(sides.at(1)), 1e-9) << question.correction;
    }
  }
}

}  // namespace
}  // namespace vorby::topics
