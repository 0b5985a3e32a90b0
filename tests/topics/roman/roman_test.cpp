/*
 * Reads Roman numerals independently of the game and uses the values to answer its questions.
 * Solve returns a plain number when a numeral is to be read. Otherwise ValueAskedFor finds the
 * wanted value and the options worth that much are chosen. The other tests follow the statue
 * through a streak and check the options made from a row with a blank and a repeat.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "pilot/look_faults.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/player.h"

namespace vorby::topics {
namespace {

int ValueOf(const std::string& numeral) {
  static const std::map<char, int> kWorth{{'I', 1},   {'V', 5},   {'X', 10},  {'L', 50},
                                          {'C', 100}, {'D', 500}, {'M', 1000}};
  int total = 0;
  for (size_t i = 0; i < numeral.size(); ++i) {
    const int worth = kWorth.at(numeral[i]);
    // A letter before a larger one is taken away: XIV is 10 - 1 + 5 = 14.
    total += i + 1 < numeral.size() && kWorth.at(numeral[i + 1]) > worth ? -worth : worth;
  }
  return total;
}

int Calculate(const std::vector<std::string>& sum) {
  const int a = ValueOf(sum.at(0)), b = ValueOf(sum.at(2));
  // The signs are the printed minus and times, not the keyboard's hyphen and letter x. Any other
  // sign is taken as division, in whole numbers.
  return sum[1] == "+" ? a + b : sum[1] == "−" ? a - b : sum[1] == "×" ? a * b : a / b;
}

int ValueAskedFor(const Shown& shown) {
  if (Contains(shown.text, "written")) return NumbersIn(shown.secondLine).at(0);
  if (Contains(shown.text, "Work out")) return Calculate(Split(shown.secondLine, " "));
  if (Contains(shown.text, "next")) {
    const std::vector<std::string> terms = Split(shown.secondLine, ", ");
    // Adds the last step once more: 2, 4, 6 gives 6 + 4 - 2 = 8. This holds for sequences with an
    // even step.
    return ValueOf(terms.at(2)) + ValueOf(terms[1]) - ValueOf(terms[0]);
  }
  // The set is sorted, so its ends are the smallest and the largest value. The smallest also
  // serves when the text does not say "largest".
  std::set<int> values;
  for (const std::string& option : shown.options) values.insert(ValueOf(option));
  return Contains(shown.text, "largest") ? *values.rbegin() : *values.begin();
}

Solution Solve(const Shown& shown) {
  if (shown.text.ends_with("is this?")) return ValueOf(shown.secondLine);
  const int value = ValueAskedFor(shown);
  return OptionsWhere(shown, [=](const std::string& option) { return ValueOf(option) == value; });
}

TEST(Roman, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("roman", Solve, 2); }

TEST(Roman, PlaysInEveryMode) { ExpectPlaysInEveryMode("roman", Solve); }

TEST(Roman, TheStatueFollowsTheStreak) {
  Pilot pilot(SubjectNamed("roman").scene);
  ContactSheet shots(pilot, "roman", "statues");
  pilot.Tap("Play");
  // The first right answer already brings II. V comes twice because the fifth right answer changes
  // nothing more.
  for (const std::string form : {"II", "III", "IV", "V", "V"}) {
    AnswerRightly(pilot, Solve);
    pilot.Wait(1);
    EXPECT_EQ(pilot.Read("StatueForm"), form);
    // The widest numerals once filled their plinth from side to side.
    for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720))) {
      if (Contains(fault.what, "StatueForm")) ADD_FAILURE() << form << ": " << fault.kind << ": " << fault.what;
    }
    shots.Add("statue-" + form);
  }
  // One wrong answer takes the statue from V straight back to I.
  AnswerWrongly(pilot);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("StatueForm"), "I");
}

TEST(Roman, NoButtonIsBlankOrWronglyRepeatsTheAnswer) {
  Pilot pilot;
  Asking asking{.mode = Mode::Rating};
  // IV is the right answer and stands again among the wrong ones, beside a blank. Only IV and VI
  // may be left as buttons.
  const Row row{.cells = {"", "", "", "", "", "Which is 4?", "", "IV", "VI", "IV", ""}};
  const Question question = Ask(SubjectNamed("roman"), row, asking);
  EXPECT_EQ(std::get<Choice>(question.answer).options.size(), 2u);
  EXPECT_EQ(RightAnswer(question), "IV");
}

}  // namespace
}  // namespace vorby::topics
