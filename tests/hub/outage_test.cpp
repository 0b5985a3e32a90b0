// Games are finished, and the hub's pages opened, while the school's network fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/widgets/generic_menus.h"
#include "hub/homework/routes.h"
#include "hub/hub_driver.h"
#include "hub/menu/menu_driver.h"
#include "pilot/inspection.h"
#include "pilot/players.h"
#include "service/bad_network.h"
#include "service/fixture.h"
#include "service/notices.h"
#include "topics/common/player.h"

namespace vorby::hub {
namespace {

using menu::Go;
using menu::IsOpen;

constexpr char kWorkoutLevel[] = "Levels/Heim/AnagramSpelling/Stage1";
/// The longest that a waiting upload sleeps before it is tried again (30 s, give or take half), and a second.
constexpr float kRetrySeconds = 46;
// PlayDuel gives this many answers, and the clash below has a minimum of 3 and is checked against
// the same number, so the two must change together.
constexpr int kAnswers = 3;

void WaitForAddition(Pilot& pilot) { pilot.WaitForScene(ZavadSave::save->allAppInfo[kAdditionApp].gamePath); }

void OpenDuels(Pilot& pilot) {
  menu::OpenMenu(pilot, kAdditionApp, 1);
  Go(pilot, "Duels");
}

// Walks from the class to the pupil to the topic, each tap given time for its page to appear. The
// last tap leaves the menu, so it waits for the game's scene instead.
void ChallengeMia(Pilot& pilot) {
  OpenDuels(pilot);
  for (const char* button : {"New Challenge", "Oak Class", "Mia", "Adding 1 within 10"}) Go(pilot, button);
  pilot.Tap("Challenge");
  WaitForAddition(pilot);
}

/// Mia has played already, and got one right.
void AcceptMiasChallenge(Pilot& pilot) {
  // Noah signs in first only to learn his number, which Mia's challenge has to name. He signs in
  // again at the end to accept it.
  SignIn(pilot, "noah");
  const int noah = ZavadSave::save->pInfo.pupil_id;
  SignIn(pilot, "mia");
  ZavadSave& save = *ZavadSave::save;
  save.currentApp = kAdditionApp;
  save.CreateDuelChallenge(noah, {"add1"}, ZavadSave::save);
  // The challenge gets a moment to be created before Mia's answers are saved.
  pilot.Wait(0.1f);
  save.aSub = Played("add1", 1, 1);
  save.DoSave();
  SignIn(pilot, "noah");
  OpenDuels(pilot);
  pilot.Tap("Accept");
  WaitForAddition(pilot);
}

// After three right answers nothing more is tapped, and the game runs on until its time is up, for
// which 95 seconds are allowed.
void PlayDuel(Pilot& pilot) {
  pilot.Tap("Play");
  for (int i = 0; i < kAnswers; ++i) topics::AnswerRightly(pilot);
  pilot.WaitUntil([] { return static_cast<bool>(Find("EndScreen")); }, 95);
}

void StartWorkout(Pilot& pilot) {
  pilot.Open(kHubScene, [] {
    // With every other level removed, the workout can only offer this one.
    std::erase_if(ZavadSave::save->levels, [](const Levels& level) { return level.levelPath != kWorkoutLevel; });
  });
  Go(pilot, "HomeworkTab");
  pilot.Tap("PlayWorkout");
  pilot.WaitForScene(kWorkoutLevel);
}

TEST(Outage, AGameKilledAtItsEndPageLosesNothingThoughAnotherPupilSignsInFirst) {
  struct Case {
    const char* name;
    Fault fault;
    void (*open)(Pilot&), (*play)(Pilot&);
    const char* sign;
    // Answers that the school must hold after the restart, and coins gained since the game was
    // opened. Noah's three right beat Mia's one and earn 100; as challenger he gets nothing yet,
    // for Mia has still to play.
    int answers, coins;
  };
  const Case cases[] = {
      {"challenger", Fault::LostReply, ChallengeMia, PlayDuel, "Retrieving", kAnswers, 0},
      {"opponent", Fault::Silent, AcceptMiasChallenge, PlayDuel, "You Won!", kAnswers, 100},
      {"workout", Fault::Revoked, StartWorkout, PlayToTheEnd, "You Win!", 0, 350},
  };
  for (const Case& each : cases) {
    if (each.open == StartWorkout && !SceneExists(kWorkoutLevel)) continue;
    SCOPED_TRACE(each.name);
    const TempFolder folder;
    // The school's database lies outside the device's folder, so the second run meets the same
    // school with only the device's files copied. Answers that arrived before the kill are still
    // there, and the exact count below fails if they are sent again and counted twice.
    PilotOptions options{.dataFolder = folder.path + "/device", .schoolDatabase = folder.path + "/db", .pupil = "noah"};
    const std::string leftBehind = folder.path + "/killed";
    int coins = 0;
    {
      Pilot pilot(options);
      each.open(pilot);
      coins = ZavadSave::save->coins;
      // Set only once the game is open, since signing in and making a challenge need a working
      // network.
      SetFault(each.fault);
      each.play(pilot);
      pilot.Wait(1);
      EXPECT_TRUE(pilot.Sees(each.sign));
      // Copied while the first Pilot is still running, so nothing that an orderly shutdown would
      // write can help the second run.
      std::filesystem::copy(options.dataFolder, leftBehind, std::filesystem::copy_options::recursive);
      // The second run's calendar starts where the first one stopped, so time does not jump back
      // between them.
      options.calendarStart = DateTime::UtcNow().unixSeconds();
    }
    options.dataFolder = leftBehind;
    Pilot pilot(options);
    SignIn(pilot, "sam");
    SignIn(pilot, "noah");
    EXPECT_EQ(topics::AnswersAtSchool(pilot), each.answers);
    EXPECT_EQ(ZavadSave::save->coins, coins + each.coins);
  }
}

TEST(Outage, AnAttemptThatWaitsIsUsedUpAndGoesByItselfWhenTheNetworkIsBack) {
  for (const Fault fault : {Fault::Unreachable, Fault::UploadsFail}) {
    Pilot pilot({.pupil = "noah"});
    SetHomework(R"({"key": "b", "name": "Battle", "starts": "today", "ends": "today+1", "app": "addition",
                    "type": "clash", "max_attempts": 1, "minimum": 3, "topics": [{"key": "add1", "name": "Add 1"}]})");
    pilot.Open(kHubScene);
    pilot.Tap("Join");
    WaitForAddition(pilot);
    SetFault(fault);
    PlayToTheEnd(pilot);
    ReturnToHub(pilot);
    Go(pilot, "ClashTab");
    // The school has not heard of this attempt, so the page has to count it from what the device
    // knows.
    EXPECT_EQ(pilot.Read("Attempts"), "1/1 attempts");
    EXPECT_FALSE(IsOpen("Join"));

    SetFault(Fault::None);
    // Nothing is tapped meanwhile: the waiting upload has to go by itself.
    pilot.Wait(kRetrySeconds);
    EXPECT_EQ(topics::AnswersAtSchool(pilot), kAnswers);
  }
}

TEST(Outage, ADuelWhoseResultWaitsCannotBePlayedAgain) {
  Pilot pilot({.pupil = "noah"});
  AcceptMiasChallenge(pilot);
  SetFault(Fault::UploadsFail);
  pilot.Tap("Play");
  // One answer and then Back: leaving early must use up the duel just as finishing it does.
  topics::AnswerRightly(pilot);
  pilot.Tap("Back");
  pilot.WaitForScene(menu::kMenu);
  Go(pilot, "Duels");
  EXPECT_EQ(RowText(pilot, "Duel"), "Mia - In Progress|We will send your score to your school soon.");
  Inspect(pilot, "outage-duel-waiting");
}

TEST(Outage, NoPagePassesAFailureOffAsAnEmptyListOrASuccess) {
  constexpr float kWarningSeconds = 2;
  const TempFolder folder;
  Pilot pilot({.dataFolder = folder.path});
  // Signed in before the fault is set, so the failures fall on the pages and not on the sign-in.
  SignIn(pilot, "sam");
  SetFault(Fault::ServerError);
  pilot.Open(kHubScene);
  // Zero means the apology must be there as soon as the last button's page has settled; the
  // picture is then taken two seconds later. Other pages get those seconds before the check. The
  // button lists follow on from one another, so their order matters.
  const auto expectApology = [&](std::vector<const char*> buttons, float secondsLater) {
    for (const char* button : buttons) Go(pilot, button);
    pilot.Wait(secondsLater);
    EXPECT_TRUE(pilot.Sees(notices::kUnreachable)) << buttons.back();
    if (secondsLater == 0) pilot.Wait(kWarningSeconds);
    Inspect(pilot, fmt::format("outage-{}", buttons.back()));
  };
  expectApology({"League"}, kWarningSeconds);
  expectApology({"Back", "Stats"}, kWarningSeconds);
  expectApology({"HomeworkTab", "Refresh"}, 0);
  expectApology({"RanksTab"}, 0);
  expectApology({"ClashTab"}, kWarningSeconds);
  expectApology({"CupsTab"}, kWarningSeconds);
  menu::OpenMenu(pilot, kAdditionApp, 1);
  expectApology({"Duels"}, 0);
  expectApology({"Results"}, 0);

  SetFault(Fault::Revoked);
  // A revoked sign-in must be told apart from an unreachable school: saving asks the pupil to log
  // in again instead of apologising.
  for (const char* button : {"Back", "Back", "Settings", "Save"}) Go(pilot, button);
  EXPECT_TRUE(pilot.Sees("log in again"));
  Inspect(pilot, "outage-revoked");
}

}  // namespace
}  // namespace vorby::hub
