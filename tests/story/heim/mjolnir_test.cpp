/*
 * Spells words by tapping letter buttons, in one test rightly until the villain's health is gone,
 * in the other with one slip and then no more spelling until the game is lost. ReadWordCard
 * supplies the word and TapLetter finds the button for it, after a wait for the listening time.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/mjolnir/controller.h"
#include "story/heim/speller.h"

namespace vorby::heim::mjolnir {
namespace {

constexpr char kScene[] = "Levels/Heim/Mjolnir/Stage1";
constexpr float kGameSeconds = 420;  ///< its clock
constexpr float kListeningSeconds = 3, kSecondsPerLetter = 1.5f;

// With right false it taps the first button that bears some other letter. The tapped text is
// returned so that a caller can build up the spelling it expects to find recorded.
std::string TapLetter(Pilot& pilot, const std::string& letter, bool right = true) {
  for (const SeenText& seen : pilot.TextsOn("Letters")) {
    if ((seen.text == letter) != right) continue;
    pilot.Tap(seen.label);
    return seen.text;
  }
  throw std::runtime_error("no button for " + letter);
}

TEST(Mjolnir, FiveZapsWinTheGameWithThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (pilot.Wait(kListeningSeconds); !pilot.GameOver(); pilot.Wait(kListeningSeconds)) {
    for (const std::string& letter : Characters(ReadWordCard(pilot).word)) {
      pilot.Wait(kSecondsPerLetter);
      // The game can end during the wait in mid-word, and TapLetter throws if it finds no button
      // for the letter.
      if (!pilot.GameOver()) TapLetter(pilot, letter);
    }
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(pilot.Filled("Villain/HealthBar"), 0);
}

TEST(Mjolnir, AWrongLetterIsRecordedUnderTheCardsTopicAndIdlingLoses) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "y3-ture", "1");
  pilot.Wait(kListeningSeconds);
  const std::vector<std::string> word = Characters(ReadWordCard(pilot).word);
  std::string spelt = TapLetter(pilot, word.at(0));
  spelt += TapLetter(pilot, word.at(1), /*right=*/false);
  // One point for the right letter and twenty off for the wrong one make -19.
  EXPECT_EQ(pilot.Score(), 1 - 20);

  while (!pilot.GameOver()) {
    pilot.Tap("SayWord");
    pilot.Wait(10);
  }
  EXPECT_LT(SceneTime(), kGameSeconds) << "it was lost before the clock ran out";
  EXPECT_EQ(edition.answers().topics.at(0).topic_key, "y3-ture");
  EXPECT_EQ(edition.answers().questionsAnswered.at(0).answer, spelt);
}

}  // namespace
}  // namespace vorby::heim::mjolnir
