/*
 * Plays Grammar in its modes and checks how many answers a question accepts, how spare options
 * rotate and how a selection of several words is judged. The solver leaves most answers open, so
 * the rules are tested with chosen rows and a known question instead. The last test replaces the
 * object that holds the chosen game while the scene opens.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"
#include "topics/common/stored_values.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

using testing::AnyOf;

constexpr const char* kScene = "Levels/Vadoriraru/Grammar/GrammarLevel";

/// Only the sheet knows most answers; the marks round a parenthesis can be read off.
Solution Solve(const Shown& shown) {
  if (shown.text != "Which marks show the parenthesis?") return {};
  return Contains(shown.secondLine, "(") ? "brackets" : Contains(shown.secondLine, "–") ? "dashes" : "commas";
}

TEST(Grammar, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("grammar", Solve, 2); }
TEST(Grammar, PlaysInEveryMode) { ExpectPlaysInEveryMode("grammar", Solve); }

TEST(Grammar, AQuestionSaysWhenItWantsTwoAnswersAndIsThenOnlyPractised) {
  Pilot pilot;
  const Subject& subject = SubjectNamed("grammar");
  for (const Mode mode : {Mode::Practice, Mode::Rating, Mode::CatchUp}) {
    Asking asking{.mode = mode};
    for (const Row& row : QuestionBank::Of(subject).rows(mode)) {
      const Question question = Ask(subject, row, asking);
      const std::vector<Option>& options = std::get<Choice>(question.answer).options;
      const auto right = std::count_if(options.begin(), options.end(), [](const Option& each) { return each.right; });
      // Two right options are allowed just for "Which two" in practice. Such a row reaching
      // another mode would count 2 against 1 and fail with its id.
      EXPECT_EQ(right, mode == Mode::Practice && Contains(question.text, "Which two") ? 2 : 1) << row.id;
    }
  }
}

TEST(Grammar, SpareOptionsTakeTurnsWithoutAddingButtons) {
  Pilot pilot;
  // Five different texts stand among the options here, A, B, C, E and F, while a question shows
  // three. Seeing all five over 30 draws proves that the spares get their turn.
  const Row row{.cells = {"1", "key", "id", "1", "Topic", "Which?", "", "A", "B", "C", "", "E", "F", "A"}};
  Asking asking;
  std::set<std::string> seen;
  for (int draw = 0; draw < 30; ++draw) {
    const Choice choice = std::get<Choice>(Ask(SubjectNamed("grammar"), row, asking).answer);
    EXPECT_EQ(choice.options.size(), 3u);
    for (const Option& option : choice.options) seen.insert(option.text);
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST(Grammar, OnlyExactlyTheRightSelectionIsRight) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto game = FindFirst<GenericZavadGameSetup>();
  const Question twoNouns = QuestionsFor("grammar", "g2-nouns", Mode::Practice, 10).back();
  // Puts the same question up again before tapping, so earlier selections do not carry over, and
  // reads the verdict from the newest recorded answer.
  const auto isRight = [&](const std::vector<std::string>& taps) {
    WaitForQuestion(pilot)->Show(twoNouns, TextType::Literacy);
    for (const std::string& tap : taps) pilot.Tap(tap);
    pilot.Tap("Submit");
    return game->answers().qAnswers().back().correct;
  };
  EXPECT_FALSE(isRight({}));
  EXPECT_FALSE(isRight({"frog"}));
  EXPECT_FALSE(isRight({"frog", "log", "sat"}));
  // The second tap on "sat" takes it back, which leaves just the two nouns selected.
  EXPECT_TRUE(isRight({"frog", "sat", "log", "sat"}));
  // The selected words are recorded with a bar between them, and either order is accepted.
  EXPECT_THAT(
      game->answers().qAnswers().back(),
      testing::FieldsAre("Which two words are nouns?: A frog sat on the log.", true, AnyOf("frog|log", "log|frog")));
}

TEST(Grammar, ALobbysNewHolderOutlivesTheOldOneAndStartsARace) {
  Pilot pilot;
  // The old holder is destroyed and the new one started in one go, so nothing the old one does as
  // it goes may clear what Current returns.
  pilot.Open(kScene, [] {
    Destroy(Find("StoredValues"));
    GenericGetZavadText::StartThis()->StartMultiplayerGame();
  });
  EXPECT_TRUE(GenericGetZavadText::Current()->Ready());
  EXPECT_TRUE(FindFirst<GenericZavadGameSetup>()->race);
}

}  // namespace
}  // namespace vorby::topics
