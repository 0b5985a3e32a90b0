/*
 * Draws fractions questions and checks what they show, say, offer and record against patterns and
 * against Solve, which works out an answer from what is shown. QuestionsFor and Ask supply
 * ordinary questions for a mode, and most tests repeat the draw hundreds of times because the
 * numbers vary. The story questions come from a generator of their own, whose options are repacked
 * as a Choice so that the same solver can judge them. Two tests go further, through typed input
 * and through the feedback pages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "service/zavad_save.h"
#include "topics/common/feedback_pager.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"
#include "topics/fractions/extra_questions.h"
#include "topics/fractions/solver.h"
#include "topics/fractions/story_questions.h"

namespace vorby::topics::fractions {
namespace {

using testing::Contains;
using testing::MatchesRegex;

QuestionBank& Bank() { return QuestionBank::Of(SubjectNamed("fractions")); }

TEST(Fractions, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("fractions", Solve); }

TEST(Fractions, PlaysInEveryMode) { ExpectPlaysInEveryMode("fractions", Solve); }

TEST(Fractions, TheSheetListsEveryKindInItsPlace) {
  Pilot pilot;
  ASSERT_EQ(std::ssize(Bank().rows(Mode::Rating)), kKinds);
  // The kind found from a row's key has to be the row's own position, so a row moved or inserted
  // in the sheet without the same change to the kinds fails here.
  for (const Row& row : Bank().rows(Mode::Rating)) EXPECT_EQ(KindOfKey(row.key), row.position) << row.key;
}

TEST(Fractions, AMissingNumeratorLeavesAProperFraction) {
  Asking asking;
  for (const char* key : {"addingfractionsdifferentdenominator", "subtractingfractionsdifferentdenominator",
                          "subtractingfractionsfromints", "addmixfract", "submixfract"}) {
    for (int draw = 0; draw < 500; ++draw) {
      const Problem problem = DrawProblem(*KindOfKey(key), Host::Rating, asking);
      // The last number in the form is the denominator under the blank. With a form that ends in
      // /5, an answer of 1 to 4 passes, while 0 or 5 fails because the fraction would be nothing
      // or a whole.
      ASSERT_TRUE(problem.answer > 0 && problem.answer < NumbersIn(problem.form).back()) << problem.text;
    }
  }
}

TEST(Fractions, PracticeChangesItsDenominatorEvenBetweenTopics) {
  Pilot pilot;
  Asking asking;
  // Zero cannot be a denominator, so the first question has nothing to clash with.
  double last = 0;
  for (int draw = 0; draw < 100; ++draw) {
    // The draws alternate between the first two practice rows but share one Asking, so
    // neighbouring questions come from different topics and still have to differ.
    const Question question = Ask(SubjectNamed("fractions"), Bank().rows(Mode::Practice)[draw % 2], asking);
    const double denominator = NumbersIn(question.text).back();
    // std::exchange hands back the previous denominator and stores the new one, which compares and
    // moves on in one step.
    ASSERT_NE(denominator, std::exchange(last, denominator));
    ASSERT_FALSE(question.picture) << "help is withheld in a race";
  }
}

TEST(Fractions, WhatIsSaidAndRecordedIsWhatIsShown) {
  Pilot pilot;
  const Question question = QuestionsFor("fractions", "convfractoperc", Mode::Practice, 1).front();
  // Tenths give whole tens of per cent, hence the fixed 0 before the sign: 3/10 is recorded as
  // "?/10 = 30%".
  EXPECT_THAT(RecordedText(question), MatchesRegex(R"(\?/10 = [0-9]+0%)"));
  EXPECT_THAT(question.spoken, MatchesRegex("blank over 10 equals [0-9]+0 per cent"));
  EXPECT_THAT(RightAnswer(QuestionsFor("fractions", "addingdecimals", Mode::Rating, 1).front()),
              MatchesRegex(R"(0\.[0-9]+)"));
  // The bar parts a whole number from its fraction, so 2|1/2 is spoken with "and" between them,
  // and the ? is spoken as "blank".
  EXPECT_EQ(Spoken({.text = "2|1/2 ÷ 3/4 = 3|?/3"}), "2 and 1 over 2 divided by 3 over 4 equals 3 and blank over 3");
}

TEST(Fractions, TenthsAsAPercentageAreOfferedAmongOtherTenths) {
  Pilot pilot;
  for (const Mode mode : {Mode::Rating, Mode::CatchUp}) {
    for (const Question& question : QuestionsFor("fractions", "convfractoperc", mode, 100)) {
      for (const Option& option : std::get<Choice>(question.answer).options) {
        // 110% stands among them only so that 100% is not the one answer of three digits.
        ASSERT_THAT(option.text, MatchesRegex("(1[01]0|[1-9]?0)%")) << RecordedText(question);
      }
    }
  }
}

TEST(Fractions, RoundingToTwoPlacesKeepsBothPlacesInEveryGame) {
  Pilot pilot;
  for (const Mode mode : {Mode::Practice, Mode::Rating, Mode::CatchUp}) {
    // Starts afresh for each mode, so a mode cannot pass on the zeros seen in another.
    bool sawATrailingZero = false;
    for (const Question& question : QuestionsFor("fractions", "decto2dp", mode, 200)) {
      const std::string answer = RightAnswer(question);
      ASSERT_THAT(answer, MatchesRegex(R"([0-9]\.[0-9][0-9])")) << question.text;
      // The pattern above would also pass if results ending in 0 were simply not drawn. This shows
      // that the case did come up in the 200 draws.
      sawATrailingZero |= answer.ends_with('0');
      // An answer that is typed holds no Choice, and get_if then gives null, so options are looked
      // at just where there are some.
      if (const auto* choice = std::get_if<Choice>(&question.answer)) {
        for (const Option& option : choice->options) EXPECT_THAT(option.text, MatchesRegex(R"([0-9]\.[0-9][0-9])"));
      }
    }
    EXPECT_TRUE(sawATrailingZero) << "0.90, not 0.9";
  }
}

TEST(Fractions, ADecimalSumIsOfferedAmongOtherDecimalsBelowOneEachWrittenOnce) {
  Pilot pilot;
  for (const Mode mode : {Mode::Rating, Mode::CatchUp}) {
    for (const char* key : {"addingdecimals", "subtractingdecimals", "multidecimals"}) {
      for (const Question& question : QuestionsFor("fractions", key, mode, 300)) {
        std::set<double> values;
        for (const Option& option : std::get<Choice>(question.answer).options) {
          // 0.3 and not 0.30 beside 0.27, 0.05 and not 0.5 for five hundredths.
          ASSERT_THAT(option.text, MatchesRegex(R"(0\.([0-9][1-9]|[1-9]))")) << RecordedText(question);
          // The set holds parsed numbers, and insert reports false in its second part when the
          // value is already there, so two buttons with the same value fail.
          ASSERT_TRUE(values.insert(ParseReal(option.text).value()).second) << RecordedText(question);
        }
      }
    }
  }
}

TEST(Fractions, ADecimalWithAZeroAfterItsPointCanBeTyped) {
  Pilot pilot("Levels/Vadoriraru/Fractions/FractionsLevel");
  pilot.Tap("Play");
  const Ref<QuestionView> view = WaitForQuestion(pilot);
  Asking asking;
  Answer typed;
  // Takes over the view's answer callback to catch what is submitted. It writes to the local
  // variable by reference, so that variable has to outlive the submitting below.
  view->onAnswer = [&](const Answer& answer) { typed = answer; };
  view->Show(MakeExtra({.questionline1 = "2|1/20 =", .correct_answer = "2.05"}, asking), TextType::Numeracy);
  // Just the digits after the point are typed, and the answer still has to arrive as 2.05. If the
  // leading zero were lost it would read 2.5.
  pilot.Type("05");
  pilot.Tap("Submit");
  EXPECT_TRUE(typed.right);
  EXPECT_EQ(typed.given, "2.05");
}

TEST(Fractions, AChosenNumberIsReviewedInItsFraction) {
  Pilot pilot;
  const Question question = QuestionsFor("fractions", "multfrac1", Mode::Rating, 1).front();
  // The same question is given two answers, since they are shown differently: a number is set into
  // the blank and reads 1/99, while words stand alone.
  FeedbackPager::Open({{question, {.given = "99"}}, {question, {.given = "ran out of time"}}});
  const auto shown = [](const char* name) { return PlainText(Find(name)->Get<Label>()->text); };
  EXPECT_EQ(shown("UserAnswer"), "1/99");
  EXPECT_EQ(shown("CorrectAnswer"), "1/" + RightAnswer(question));
  pilot.Tap("Next");
  pilot.Step();
  EXPECT_EQ(shown("UserAnswer"), "ran out of time");
}

TEST(Fractions, ExtraRowsThatCannotBeAskedAreRefused) {
  const ExtraTopicQuestionAdditions kFaulty[] = {
      {.correct_answer = "1|1/2"},
      {.topic_key = "frac12S01", .correct_answer = "1", .image_type = "Bar-5/4"},
      {.topic_key = "frac4Sp04S03", .correct_answer = "1", .value_for_images = "one"},
      {.topic_key = "frac6Sp4S03", .correct_answer = "101"},
  };
  // Any text from ExtraFault counts as a refusal. The wording is not checked, only that it is not
  // empty.
  for (const auto& row : kFaulty) EXPECT_NE(ExtraFault(row), "") << row.topic_key << row.correct_answer;
}

TEST(Fractions, StoryQuestionsAreRightAtEveryLevel) {
  Pilot pilot;
  FractionsEasyQuestionsGeneration questions;
  std::set<std::string> keys;
  // The remainder runs through the levels from 0 to kLevels - 1 in turn, so each level gets its
  // share of the 2000 draws.
  for (int draw = 0; draw < 2000; ++draw) {
    const EasyQuestion asked = questions.GenerateQuestion(draw % kLevels);
    keys.insert(asked.topicKey);
    Choice choice;
    std::set<int> values;
    for (const NumberOption& option : asked.options) {
      // The list is still empty while the first option is being built, so that one alone is marked
      // right. This relies on the generator putting the right option first.
      choice.options.push_back({.text = option.label, .right = choice.options.empty()});
      values.insert(option.value);
    }
    // Four different values mean that no two of the four options are equal, whatever their labels
    // look like.
    ASSERT_EQ(values.size(), 4u) << asked.text;
    ASSERT_EQ(Disagreement({.text = asked.text, .answer = choice}, Mode::Rating, Solve), "") << asked.text;
  }
  // Keys are gathered over the whole run, so a kind that the generator cannot reach shows up as a
  // missing key.
  EXPECT_EQ(std::ssize(keys), kKinds);
}

TEST(Fractions, StoryQuestionsFollowThePupilsAbility) {
  Pilot pilot;
  const Ref<ZavadSave> save = ZavadSave::Create();
  save->currentApp = 1;
  save->CurrentApp().abilityLevel = -2;
  save->allAppInfo.at(SubjectNamed("fractions").app).abilityLevel = 12;
  FractionsEasyQuestionsGeneration questions;
  // The two apps hold abilities of -2 and 12. Without the daily workout the rows of level 1 are
  // expected, and with it those of kLevels, although GenerateQuestion gets the same 5 both times,
  // so the level has to come from the save.
  for (const auto& [workout, level] : {std::pair{false, 1}, {true, kLevels}}) {
    save->dailyWorkout = workout;
    EXPECT_THAT(Bank().RowsAt(Mode::Rating, level),
                Contains(testing::Field(&Row::key, questions.GenerateQuestion(5).topicKey)));
  }
}

}  // namespace
}  // namespace vorby::topics::fractions
