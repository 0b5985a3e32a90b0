/*
 * Drives the scene through the Pilot, reading the word off the card and comparing it with the
 * signs letter by letter to find where they differ. Throw makes that comparison afresh at each
 * call, so a test can hit or miss on demand without knowing which word was drawn. The last test
 * plays no scene and calls the text functions directly with a random source.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/anagram/anagrams.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/misspelling.h"
#include "story/heim/speller.h"
#include "texts/fit_to_show.h"

namespace vorby::heim {
namespace {

constexpr char kScene[] = "Levels/Heim/WrongWord/Stage1";

/// Taps the wrong letter, or else the sign next to it.
void Throw(Pilot& pilot, bool right) {
  const std::string word = ReadWordCard(pilot).word;
  const std::vector<SeenText> signs = pilot.TextsOn("Signs");
  // A failed check here returns from Throw alone; the test that called it carries on.
  ASSERT_EQ(signs.size(), word.size());
  size_t place = 0;
  while (signs.at(place).text == word.substr(place, 1)) ++place;
  // The remainder wraps a miss on the last sign: with five signs and place 4, (4 + 1) % 5 taps
  // sign 0.
  pilot.Tap(signs[right ? place : (place + 1) % signs.size()].label);
}

TEST(WrongWord, FindingEveryWrongLetterEarnsThreeGemsUnderTheCardsTopic) {
  Pilot pilot;
  PlayTopic(pilot, kScene, "y3-ture");
  while (PlayingWhen(pilot, [&] { return IsAsking(pilot); })) {
    pilot.Wait(5);
    if (!pilot.GameOver()) Throw(pilot, true);
    pilot.Wait(3);
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(StoryScore("y3-ture"), pilot.Score());
}

TEST(WrongWord, AMissIsRecordedOnceAsShownAndTheSignsArePutRight) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "no such topic", "1");
  pilot.Wait(1);
  const std::string word = ReadWordCard(pilot).word;
  Throw(pilot, false);
  // The second tap answers the word that was just missed, yet must add no answer of its own.
  Throw(pilot, true);
  pilot.Wait(3);

  EXPECT_EQ(pilot.Score(), -5);
  std::string shown;
  for (const SeenText& sign : pilot.TextsOn("Signs")) shown += sign.text;
  EXPECT_EQ(shown, word);

  while (PlayingWhen(pilot, [&] { return IsAsking(pilot); })) {  // to the end, which hands in the answers
    pilot.Wait(5);
    if (!pilot.GameOver()) Throw(pilot, true);
    pilot.Wait(3);
  }
  const std::vector<QuestionAnswered>& answers = edition.answers().questionsAnswered;
  ASSERT_GE(answers.size(), 2u);
  EXPECT_FALSE(answers[0].correct);
  EXPECT_NE(answers[0].answer, word);
  EXPECT_NE(answers[1].question, answers[0].question) << "the miss's word is recorded once";
}

TEST(WrongWord, NeitherAWrongLetterNorAJumbleSpellsSomethingRude) {
  Pilot pilot;
  RandomSource random;
  for (int draw = 0; draw < 1000; ++draw) {
    ASSERT_NE(WithOneWrongLetter("Six", random).shown, "Sex");
    ASSERT_NE(Join(anagram::Jumbled("pear", random), ""), "rape");
  }
  EXPECT_TRUE(IsFitToShow("glass", "class")) << "the word's own letters are innocent";
}

}  // namespace
}  // namespace vorby::heim
