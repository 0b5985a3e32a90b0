/*
 * Plays the spelling game by typing or choosing the word that was last heard. The first tests
 * cover the built-in words: which keys are live, the misspellings on offer and the starting level.
 * The later ones use a teacher's own words through StartOwnWords, which selects such a homework in
 * the shared save, lets the test change it and starts the game. They then type or tap the answers
 * and read the results from the game or the save.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "framework/widgets/keypad.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"
#include "topics/hosts/intervention_game.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

constexpr const char* kScene = "Levels/Vadoriraru/Spelling/SpellingLevel";

/// The answer is the word that was heard.
Solution Solve(const Shown& shown) { return shown.heard.substr(shown.heard.find_last_of(":/") + 1); }

/// Starts the demonstration school's homework that has a teacher's own words, after `edit` has had its say.
Ref<GenericZavadGameSetup> StartOwnWords(Pilot& pilot, const std::function<void(Homework&)>& edit = {}) {
  pilot.Open(kScene, [&] {
    ZavadSave& save = *ZavadSave::save;
    const auto homework = std::find_if(save.currentHomework.begin(), save.currentHomework.end(),
                                       [](const auto& each) { return !each->customlist.empty(); });
    // A failed ASSERT leaves only this lambda, not the test, so the homework is not touched when
    // none was found.
    ASSERT_NE(homework, save.currentHomework.end());
    save.useHWID = std::to_string((*homework)->id);
    save.useCustomQuestions = true;
    // Changes the homework in the save itself, before Play is tapped, so that the game starts with
    // the test's words.
    if (edit) edit(**homework);
  });
  pilot.Tap("Play");
  return FindFirst<GenericZavadGameSetup>();
}

TEST(Spelling, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("spelling", Solve, 1); }
TEST(Spelling, PlaysInEveryMode) { ExpectPlaysInEveryMode("spelling", Solve); }

TEST(Spelling, OnlyPracticeGreysKeysAndOlderChildrenGetMoreDecoys) {
  Pilot pilot;
  const auto liveKeys = [](const std::string& key, Mode mode) {
    return std::get<WordEntry>(QuestionsFor("spelling", key, mode, 1).at(0).answer).liveKeys;
  };
  EXPECT_EQ(liveKeys("soundfspeltff", Mode::Practice), "fo");
  // The seven letters of "picture" all differ, so with six decoys 13 keys are live. The word at
  // the other key gets no decoys at all.
  EXPECT_EQ(liveKeys("y3-ture", Mode::Practice).size(), std::string("picture").size() + 6);
  EXPECT_EQ(liveKeys("y3-ture", Mode::Rating), "");
}

TEST(Spelling, TheCatchUpOffersTheWordAmongItsOwnMisspellings) {
  Pilot pilot;
  std::vector<std::string> texts;
  const Question question = QuestionsFor("spelling", "y3-ture", Mode::CatchUp, 1).at(0);
  for (const Option& option : std::get<Choice>(question.answer).options) texts.push_back(option.text);
  // The order of the buttons is left open; what matters is the right word and its three
  // misspellings.
  EXPECT_THAT(texts, UnorderedElementsAre("picture", "pikcher", "picher", "pictur"));
}

TEST(Spelling, TheRatingGameStartsTwoLevelsBelowThePupilsAbility) {
  // Pairs of ability and expected level: 6 starts at 4 and 3 at 1, and an ability of 0 still
  // starts at 1.
  for (const auto& ability : {std::pair(0, 1), {3, 1}, {6, 4}}) {
    Pilot pilot;
    pilot.Open(kRatingScene, [&] {
      ZavadSave::save->currentApp = kSpellingApp;
      ZavadSave::save->CurrentApp().abilityLevel = ability.first;
    });
    pilot.Tap("Play");
    EXPECT_EQ(WaitForQuestion(pilot)->question().level, ability.second);
  }
}

TEST(Spelling, ATeachersWordsAreEachSpokenAndAskedOnce) {
  Pilot pilot;
  const auto game = StartOwnWords(pilot);
  std::vector<std::string> heard;
  while (!game->ended()) {
    // Gives the new word time to be spoken. Otherwise the last sound could still belong to the
    // previous question.
    pilot.Wait(0.6f);
    heard.push_back(Replace(SoundsHeard().back(), "speech:", ""));
    pilot.Type(heard.back());
    pilot.Key("return");
  }
  // Each word appears once, in any order. A repeated or skipped word would make the list differ.
  EXPECT_THAT(heard, UnorderedElementsAre("rocket", "planet", "orbit", "comet", "galaxy"));
  EXPECT_EQ(game->answers().right(), 5);
  AnswersAtSchool(pilot);
  EXPECT_FALSE(ZavadSave::save->GetHomeworkFromID(ZavadSave::save->useHWID)->Unfinished());
}

TEST(Spelling, CapitalsDoNotCountButApostrophesDo) {
  Pilot pilot;
  const auto game = StartOwnWords(pilot, [](Homework& homework) {
    homework.assessment_type = "";
    // The stored word has a curly apostrophe, a capital and a space at the end, yet the plain
    // "i'll" has to count as right.
    homework.customlist = {{.id = 1, .question = "A sentence without it.", .word = "I’ll "}};
  });
  for (const char* typed : {"ill", "i'll"}) {
    WaitForQuestion(pilot);
    pilot.Type(typed);
    pilot.Key("return");
  }
  // The one word is asked again after the miss. As the sentence lacks the word, a gap is added at
  // its end.
  EXPECT_THAT(game->answers().qAnswers(), ElementsAre(FieldsAre("A sentence without it. _", false, "ill"),
                                                      FieldsAre("A sentence without it. _", true, "i'll")));
}

TEST(Spelling, AnAccentASpaceOrADigitInATeachersWordGetsAKey) {
  Pilot pilot;
  const auto game = StartOwnWords(pilot, [](Homework& homework) {
    homework.customlist = {{.id = 1, .question = "We met at Café 21.", .word = "Café 21"}};
  });
  WaitForQuestion(pilot);
  // Characters keeps "é" whole although it takes more than one byte in UTF-8, so each character is
  // looked up as one key. The capital C is tapped in lower case.
  for (const std::string& key : Characters("café 21")) pilot.Tap(FindFirst<Keypad>()->KeyFor(key));
  pilot.Tap("Submit");
  EXPECT_EQ(game->answers().right(), 1);
}

TEST(Spelling, AHomeworkThatIsGoneHasNoWordsOfAnother) {
  Pilot pilot(kScene);
  // This number belongs to no homework in the save, and the result must be no rows at all.
  ZavadSave::save->useHWID = "987654";
  EXPECT_TRUE(SubjectNamed("spelling").customRows().empty());
}

}  // namespace
}  // namespace vorby::topics
