#include <gtest/gtest.h>

#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/frogger/controller.h"
#include "story/heim/speller.h"

namespace vorby::heim::frogger {
namespace {

constexpr char kScene[] = "Levels/Heim/FroggerSpelling/Stage1";

Ref<SpellingFroggerSettings> Game() { return FindFirst<SpellingFroggerSettings>(); }
Vec3 VorbyPlace() { return Find("Vorby")->position(); }
/// The balance gauge, with its needle, is up while he rides a log.
bool OnTheLog() { return static_cast<bool>(Find("Needle")); }
bool AtTheStart() { return VorbyPlace().xy() == kStartSpot; }

void Hold(Pilot& pilot, const char* button, float seconds) {
  pilot.Press(pilot.Where(Find(button)));
  pilot.Wait(seconds);
  pilot.Release();
}

/// Waits where he stands for the boat with that letter, or else for any other, and jumps.
void Board(Pilot& pilot, const std::string& letter, bool right) {
  const auto boatComes = [&] {
    for (const Ref<Longboat>& boat : FindAll<Longboat>()) {
      const float ahead = (VorbyPlace().x - boat->position().x) * boat->dir;
      if ((boat->letter->text == letter) == right && ahead > 0 && ahead < 3) return true;
    }
    return false;
  };
  if (PlayingWhen(pilot, boatComes)) Hold(pilot, "Jump", 0.6f);
}

void Balance(Pilot& pilot) {
  while (OnTheLog() && !pilot.GameOver()) {
    const float needle = Find("Needle")->localPosition().x;
    if (std::abs(needle) > 0.6f) Hold(pilot, needle > 0 ? "ArrowPad/Left" : "ArrowPad/Right", 0.25f);
    pilot.Wait(0.2f);
  }
}

void CrossRivers(Pilot& pilot) {
  while (PlayingWhen(pilot, [] { return AtTheStart() || OnTheLog(); })) {
    pilot.Wait(0.1f);
    if (OnTheLog()) {
      Balance(pilot);
      continue;
    }
    pilot.Wait(1);
    if (pilot.GameOver()) return;
    Board(pilot, ReadWordCard(pilot).NextLetter(), true);
    if (!pilot.GameOver()) Hold(pilot, "Jump", 0.1f);
  }
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  CrossRivers(pilot);
});

TEST(Frogger, SpellingAndBalancingEarnThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(Game()->record().wrong(), 0);
}

TEST(Frogger, AWrongBoatSinksAndTheRightOneCarriesHimOffTheStage) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (const bool right : {false, true}) {
    Board(pilot, ReadWordCard(pilot).NextLetter(), right);
    EXPECT_EQ(pilot.Score(), right ? -3 : -5);
    pilot.WaitUntil(AtTheStart);
    pilot.Wait(0.1f);
    EXPECT_LT(pilot.TextsOn("Boat").size(), 4u);
  }
  EXPECT_EQ(ReadWordCard(pilot).known, 0);
}

TEST(Frogger, WithoutBalancingHeFallsOffTheLogAndTriesAgain) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "soundfspeltff", "1");
  const std::string word = ReadWordCard(pilot).word;
  for (const char letter : word) {
    Board(pilot, {letter}, true);
    Hold(pilot, "Jump", 0.1f);
    pilot.WaitUntil([] { return AtTheStart() || OnTheLog(); });
  }
  pilot.WaitUntil([&] { return pilot.Heard("splash"); });
  pilot.WaitUntil(OnTheLog);
  EXPECT_EQ(pilot.Score(), 12 * std::ssize(word));

  CrossRivers(pilot);  // to the end, which hands in the answers
  const std::vector<QuestionAnswered>& answers = edition.answers().questionsAnswered;
  ASSERT_GE(answers.size(), 2u);
  EXPECT_TRUE(answers[0].correct);
  EXPECT_EQ(answers[0].answer, word);
  EXPECT_NE(answers[1].question, answers[0].question) << "the fall does not ask the word again";
}

TEST(Frogger, ATopicWithNoWordsEndsTheGame) {
  Pilot pilot;
  PlayTopic(pilot, kScene, "no such topic");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.GameOver());
}

}  // namespace
}  // namespace vorby::heim::frogger
