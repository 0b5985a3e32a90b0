#include <gtest/gtest.h>

#include <utility>

#include "engine/core/strings.h"

#include "topics/common/choice_pad.h"
#include "topics/common/player.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

constexpr const char* kScene = "Levels/Vadoriraru/Phonics/PhonicsLevel";

/// The word asked, or where nothing can be heard, the word that its written sounds blend into: "c · a-e · k" is cake,
/// the second letter of a split sound coming after the sound that follows.
Solution Solve(const Shown& shown) {
  std::string word, held;
  for (const std::string& sound : Split(shown.secondLine, " · ")) {
    if (const size_t dash = sound.find('-'); dash != std::string::npos && sound.size() > 1) {
      word += sound.substr(0, dash);
      held = sound.substr(dash + 1);
    } else {
      word += sound + std::exchange(held, "");
    }
  }
  return word + held;
}

TEST(Phonics, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("phonics", Solve, 1); }
TEST(Phonics, PlaysInEveryMode) { ExpectPlaysInEveryMode("phonics", Solve); }

TEST(Phonics, LoudspeakersSayTheirOwnWordsAndPicturesTheOneAsked) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<QuestionView> view = WaitForQuestion(pilot);
  const auto heardFromBoth = [&](const std::string& key) {
    view->Show(QuestionsFor("phonics", key, Mode::Practice, 1).at(0), TextType::Literacy);
    std::set<std::string> heard;
    for (const Ref<GeometrySelect>& button : view->pad().As<ChoicePad>()->buttons()) {
      pilot.Tap(button);
      pilot.Wait(0.6f);
      heard.insert(SoundsHeard().back());
    }
    return heard;
  };
  EXPECT_EQ(heardFromBoth("satp"), (std::set<std::string>{"speech:sat", "speech:sit"}));
  EXPECT_EQ(heardFromBoth("sh"), std::set<std::string>{"speech:ship"});
}

TEST(Phonics, SubmitNeedsASelectionAndCountsOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto game = FindFirst<GenericZavadGameSetup>();
  pilot.Tap("Submit");
  EXPECT_EQ(game->answers().answered(), 0);
  AnswerWrongly(pilot);
  pilot.Key("return");
  EXPECT_EQ(game->answers().answered(), 1);
}

}  // namespace
}  // namespace vorby::topics
