/*
 * Solves the multiplication questions from what is shown and compares the result with the
 * subject's own answers. Solve goes by the answer's form first, then the wording and the kind of
 * picture, and hands number tracks and pictures of groups to helpers. Further tests work directly
 * on the question generator, the hint button and the extra rows; the last of them changes the
 * shared save between calls, so its steps depend on their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "service/zavad_save.h"
#include "topics/common/arithmetic.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"
#include "topics/multiplication/extra_questions.h"
#include "topics/multiplication/story_questions.h"

namespace vorby::topics::multiplication {
namespace {

// Numbers below 2 never enter the loop and are turned down by the last line; 2 skips the loop as
// well and passes.
bool IsPrime(int number) {
  for (int factor = 2; factor < number; ++factor) {
    if (number % factor == 0) return false;
  }
  return number > 1;
}

// The step comes from two neighbouring cells that are both filled: the first two, or the third and
// fourth when the blank is among the first two. For "?, 6, 9, 12" the step is 3, counted back from
// 9: 9 + (0 - 2) * 3 = 3. It relies on even steps and, for an early blank, on at least four cells.
Solution SolveTrack(const std::vector<std::string>& cells) {
  const int blank = std::find(cells.begin(), cells.end(), "?") - cells.begin();
  const int known = blank < 2 ? 2 : 0;
  const double step = Evaluate(cells[known + 1]) - Evaluate(cells[known]);
  return Evaluate(cells[known]) + (blank - known) * step;
}

/// A picture of groups or of rows is described by how many there are and how many each holds.
Solution SolveGroups(const Shown& shown) {
  const std::vector<double> counts = NumbersIn(shown.picture);
  const double total = counts.at(0) * counts.at(1);
  if (Contains(shown.text, "How many equal groups")) return counts[0];
  if (Contains(shown.text, "altogether")) return total;
  // The last number in the text is taken as the number of shares: 2 groups of 6 shared between 3
  // gives 12 / 3 = 4.
  if (Contains(shown.text, "each")) return total / NumbersIn(shown.text).back();
  return OptionsWhere(shown, [&](const std::string& option) { return Evaluate(option) == total; });
}

// The remainder form is tested first because its answer is text, not a number: 17 and 5 give "3 r
// 2".
Solution Solve(const Shown& shown) {
  const std::vector<double> numbers = NumbersIn(shown.text);
  if (shown.form == "# r #") {
    const std::div_t division = std::div(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
    return fmt::format("{} r {}", division.quot, division.rem);
  }
  if (shown.text.ends_with("=")) return SolveEquation(shown.text);
  // The step is the first number of the question and the sequence stands on the second line, so
  // counting in 6s after 18 gives 24.
  if (shown.text.starts_with("Counting")) return NumbersIn(shown.secondLine).back() + numbers[0];
  if (shown.picture.starts_with("number track")) return SolveTrack(shown.labels);
  if (shown.picture.starts_with("part-whole")) return Evaluate(shown.labels[1] + " + " + shown.labels[2]);
  if (!shown.picture.empty()) return SolveGroups(shown);
  if (shown.options.empty()) return numbers.at(0) * numbers.at(1);
  // With "and" read as a times sign, a pair such as "3 and 4" is worth 12 and can be compared with
  // the number asked about. A single number keeps its own value, which is what the prime question
  // needs.
  return OptionsWhere(shown, [&](const std::string& option) {
    const double value = Evaluate(Replace(option, "and", "x"));
    return Contains(shown.text, "prime") ? IsPrime(static_cast<int>(value)) : value == numbers.at(0);
  });
}

TEST(Multiplication, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("multiplication", Solve); }

TEST(Multiplication, PlaysInEveryMode) { ExpectPlaysInEveryMode("multiplication", Solve); }

// Each key is given with the number of different answers it must reach, and 300 draws leave ample
// room to meet them all. The exchange compares an answer with the one before and stores it in the
// same step. As last starts at 0, a first answer of 0 would fail.
TEST(Multiplication, TablesKeepToTheirRangesAndNeverRepeatASum) {
  Pilot pilot;
  MultiplicationEasyQuestionGeneration questions;
  for (const auto& [key, most] : {std::pair{"mult12", 11}, {"div12", 12}, {"count9", 8}, {"cubes", 10}}) {
    std::set<int> answers;
    int last = 0;
    for (int draw = 0; draw < 300; ++draw) {
      const int answer = questions.ForTopic(key).answer;
      ASSERT_NE(answer, std::exchange(last, answer)) << key;
      answers.insert(answer);
    }
    EXPECT_EQ(std::ssize(answers), most) << key;
  }
}

TEST(Multiplication, ASequenceIsSpokenWithItsStepInWords) {
  const Fact fact{.sum = "6, 12, 18, □", .step = 6};
  EXPECT_EQ(fact.Text(), "Counting in 6s, what is next in the sequence? 6, 12, 18, ?");
  EXPECT_EQ(fact.Spoken(), "Counting in sixes, what is next in the sequence? 6, 12, 18, ?");
}

// The question is put on the view by hand so that its table is known. The first tap on the button
// must bring up the figure and the second take it away; a question from the table of 6 must offer
// no button to tap.
TEST(Multiplication, TheHintButtonShowsTheDotsOfASmallTable) {
  Pilot pilot("Levels/Vadoriraru/Multiplication/MultiplicationLevel");
  pilot.Tap("Play");
  const Ref<QuestionView> view = WaitForQuestion(pilot);
  const Question question = QuestionsFor("multiplication", "mult4", Mode::Practice, 1).front();
  EXPECT_EQ(question.hint.description, fmt::format("4 rows of {} dots", NumbersIn(question.text)[0]));
  view->Show(question, TextType::Numeracy);
  for (const bool shown : {true, false}) {
    pilot.Tap("Hint");
    EXPECT_EQ(static_cast<bool>(Find("Figure")), shown);
  }
  AnswerRightly(pilot, Solve);

  view->Show(QuestionsFor("multiplication", "mult6", Mode::Practice, 1).front(), TextType::Numeracy);
  EXPECT_FALSE(pilot.CanTap("Hint"));
}

// The faults in turn: an answer in words, a remainder picture whose answer has no remainder, a
// second picture value of 0, and a picture value that is no number.
TEST(Multiplication, ExtraRowsThatCannotBeAskedAreRefused) {
  const ExtraTopicQuestionAdditions kFaulty[] = {
      {.correct_answer = "seven"},
      {.correct_answer = "7", .image_type = "Remainder"},
      {.topic_key = "multdiv2Sp2S01", .correct_answer = "3", .value_for_images_2 = "0"},
      {.topic_key = "multdiv2Sp2S06", .correct_answer = "3", .value_for_images = "apples"},
  };
  for (const auto& row : kFaulty) EXPECT_NE(ExtraFault(row), "") << row.topic_key << row.correct_answer;
}

// Both rows have the same answer, so the topic key alone has to make the difference.
TEST(Multiplication, OnlyMultiplyingByNoughtAndOneKeepsTheZerosTypedFirst) {
  Pilot pilot;
  Asking asking;
  for (const auto& [key, keeps] : {std::pair{"multdiv44S11", true}, {"multdiv44S10", false}}) {
    const Question question = MakeExtra({.topic_key = key, .correct_answer = "36"}, asking);
    EXPECT_EQ(std::get<NumberEntry>(question.answer).keepsZeros, keeps) << key;
  }
}

// The first call comes before the save is created here and falls back to the table of 1. Of two
// topics the first is asked, hence 7; a topic such as "multdiv33S01" leads back to 1.
TEST(Multiplication, AStoryGameAsksItsTasksTopicOrItsLevels) {
  Pilot pilot;
  MultiplicationEasyQuestionGeneration questions;
  EXPECT_EQ(questions.ForTask().table, 1);
  ZavadSave::Create()->worksheetTopics = {{.topic_key = "mult7"}, {.topic_key = "div3"}};
  EXPECT_EQ(questions.ForTask().table, 7);
  EXPECT_EQ(questions.topicKey(), "mult7");
  ZavadSave::save->worksheetTopics = {{.topic_key = "multdiv33S01"}};
  EXPECT_EQ(questions.ForTask().table, 1);

  // Fifty draws are made so that all three topics of level 9 turn up; the check fails on a missing
  // key as well as on an unexpected one.
  std::set<std::string> keys;
  for (int draw = 0; draw < 50; ++draw) {
    questions.ForLevel(9);
    keys.insert(questions.topicKey());
  }
  EXPECT_THAT(keys, testing::UnorderedElementsAre("multiple10+1", "multorder", "divorder"));
}

}  // namespace
}  // namespace vorby::topics::multiplication
