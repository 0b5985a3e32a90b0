// Mia and Noah duel through one school, each on a device of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "hub/duels/duel_rules.h"
#include "hub/hub_driver.h"
#include "hub/menu/menu_driver.h"
#include "pilot/inspection.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"

namespace vorby::menu {
namespace {

using hub::RowText;

// Lets two pupils duel in turn through one school. Only one Pilot exists at a time, and the school
// database in folder_ outlives it, so what one pupil does reaches the other only through the
// school.
class Duels : public testing::Test {
 protected:
  Duels() { std::filesystem::create_directories(folder_); }
  ~Duels() override {
    // The pilot goes first, because its school's database lies in the folder that is removed next.
    pilot_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Call OpenDuelsAs before this, as pilot_ starts empty. A reference kept from here dies with the
  // next change of pupil.
  Pilot& pilot() { return *pilot_; }

  void OpenDuelsAs(const char* pupil) {
    pilot_.reset();
    pilot_.emplace(PilotOptions{.schoolDatabase = folder_ + "/school.db", .pupil = pupil});
    OpenMenu(pilot(), kAdditionApp, 1);
    Go(pilot(), "Duels");
  }

  // Stops with the opponent and topic chosen but nothing sent, so that a test can change the
  // school before the challenge goes out. The pupil's own name must not be among the opponents.
  void PickOpponentAndTopic(const char* name) {
    Go(pilot(), "New Challenge");
    Go(pilot(), "Oak Class");
    Inspect(pilot(), "duel-opponents");
    EXPECT_FALSE(pilot().Sees(ZavadSave::save->loginUsername));
    Go(pilot(), name);
    pilot().Tap("Adding 1 within 10");
  }

  void StartBy(const char* button) {
    pilot().Tap(button);
    pilot().WaitForScene(ZavadSave::save->CurrentApp().gamePath);
  }

  void Challenge(const char* name) {
    PickOpponentAndTopic(name);
    StartBy("Challenge");
  }

  /// Plays to the end, expects that verdict, and comes back to the duels page.
  void Play(int rightAnswers, const char* verdict, int prize = 0) {
    // The coins are noted before the game so that exactly the prize must be added. With the
    // default of 0 this also proves that a game without a prize pays nothing.
    const int coins = ZavadSave::save->coins;
    pilot().Tap("Play");
    for (int i = 0; i < rightAnswers; ++i) {
      EXPECT_EQ(topics::WaitForQuestion(pilot())->question().key, "add1");
      topics::AnswerRightly(pilot());
    }
    // After the last right answer nothing more is answered, so this wait has to cover the rest of
    // the game.
    pilot().WaitFor(verdict, 95);
    pilot().Wait(3);
    EXPECT_EQ(ZavadSave::save->coins, coins + prize);
    LeaveBy("Finish");
  }

  void LeaveBy(const char* button) {
    pilot().Tap(button);
    pilot().WaitForScene(kMenu);
    Go(pilot(), "Duels");
  }

  void ExpectResult(const char* row, const char* wins) {
    // A finished duel must have left the first page. This is checked before Results is opened,
    // because the rows there are called Duel too.
    EXPECT_FALSE(Find("Duel"));
    Go(pilot(), "Results");
    EXPECT_EQ(RowText(pilot(), "Duel"), row);
    EXPECT_EQ(pilot().Read("TotalWins"), wins);
  }

 private:
  // The process number keeps test processes that run side by side out of each other's database.
  std::string folder_ = fmt::format("{}vorby-duels-{}", testing::TempDir(), getpid());
  std::optional<Pilot> pilot_;
};

TEST_F(Duels, TheChallengerPlaysFirst) {
  OpenDuelsAs("mia");
  Inspect(pilot(), "duels-none");
  Challenge("Noah");
  Play(5, "wait for your opponent");
  EXPECT_EQ(RowText(pilot(), "Duel"), "Noah|Waiting for them to accept.|Cancel");

  OpenDuelsAs("noah");
  Inspect(pilot(), "duels-challenged");
  StartBy("Accept");
  Play(7, "You Won!", 100);
  ExpectResult("Mia|You got 7. They got 5.|Win", "1");
  Inspect(pilot(), "duel-results");

  OpenDuelsAs("mia");
  ExpectResult("Noah|You got 5. They got 7.|Loss", "0");
}

TEST_F(Duels, TheOpponentPlaysFirstAndCannotPlayAgain) {
  OpenDuelsAs("mia");
  Challenge("Noah");
  // Mia leaves without answering, and her challenge still stands for Noah to accept and play
  // first.
  LeaveBy("Back");

  OpenDuelsAs("noah");
  StartBy("Accept");
  Play(4, "wait for your opponent");
  EXPECT_EQ(RowText(pilot(), "Duel"), "Mia - In Progress|Waiting for them to play.|Cancel");

  OpenDuelsAs("mia");
  StartBy("Play");
  // A draw pays 10 coins, against 100 for a win, and does not count towards the total of wins.
  Play(4, "Draw!", 10);
  ExpectResult("Noah|You got 4. They got 4.|Draw", "0");
}

TEST_F(Duels, ALostDuelPaysNothing) {
  OpenDuelsAs("mia");
  Challenge("Noah");
  Play(3, "wait for your opponent");

  OpenDuelsAs("noah");
  StartBy("Accept");
  Play(0, "You Lost");
  ExpectResult("Mia|You got 0. They got 3.|Loss", "0");
}

TEST_F(Duels, ADeclinedChallengeIsGoneForBoth) {
  OpenDuelsAs("mia");
  Challenge("Noah");
  OpenDuelsAs("noah");
  Go(pilot(), "Ignore");
  EXPECT_FALSE(Find("Duel"));
  OpenDuelsAs("mia");
  EXPECT_FALSE(Find("Duel"));
}

TEST_F(Duels, DrummingOnIgnoreDeclinesOnce) {
  constexpr int kFramesPerTap = 3;
  // The later taps start 0, 1 and 2 frames after the first, to catch a second tap at different
  // moments of the decline. A repeated decline would show as DuelFailed.
  for (int offbeat = 0; offbeat < kFramesPerTap; ++offbeat) {
    OpenDuelsAs("mia");
    Challenge("Noah");
    OpenDuelsAs("noah");
    // The place is noted before the first tap, since the button may be gone when the later ones
    // land.
    const Vec2 ignore = pilot().Where(Find("Ignore"));
    pilot().TapAt(ignore);
    pilot().Step(offbeat);
    for (int i = 0; i < 5; ++i) pilot().TapAt(ignore);
    pilot().Wait(1);
    EXPECT_FALSE(Find("Duel") || Find("DuelFailed")) << offbeat;
  }
}

TEST_F(Duels, FiveAtOnceAreTheMostAndARefusalIsExplained) {
  OpenDuelsAs("mia");
  PickOpponentAndTopic("Noah");
  // The slots are filled behind the open topic page, so its Challenge button is still there to be
  // pressed and refused.
  for (const Pupil& pupil : ZavadSave::save->schoolClassrooms.back().pupils) {
    ZavadSave::save->CreateDuelChallenge(pupil.id, {"add1"}, {});
    pilot().Wait(0.5f);
  }
  Go(pilot(), "Challenge");
  Go(pilot(), "OK");
  EXPECT_FALSE(IsOpen("New Challenge"));
  Inspect(pilot(), "duels-full");
  Go(pilot(), "Cancel");
  for (const char* button : {"New Challenge", "Oak Class", "Noah"}) Go(pilot(), button);
  EXPECT_TRUE(IsOpen("PlayButton")) << "the topic is still chosen";
}

TEST(DuelSlots, OddDuelsAreNamedAndOfferNothingToPlay) {
  EXPECT_EQ(SlotFor({.pupils = {{.id = 1}}}, 1).text, "Opponent Data Missing");
  EXPECT_EQ(SlotFor({.pupils = {{.id = 1}, {.id = 1}}}, 1).text, "Error: Self Duel Found");
  const DuelSlot expired = SlotFor({.pupils = {{.id = 1}, {.id = 2}}, .is_expired = true}, 1);
  // Joining the two button texts checks at once that both are empty.
  EXPECT_EQ(expired.accept + expired.ignore, "");
  EXPECT_EQ(OutcomeOf({.pupils = {{.id = 1}, {.id = 2}}, .scores = {{1, 3}}}, 1).opponent, "Opponent Not Found");
}

}  // namespace
}  // namespace vorby::menu
