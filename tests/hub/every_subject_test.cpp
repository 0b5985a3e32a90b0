// A brand-new pupil goes from the hub through each subject's games, and back.
#include <gtest/gtest.h>

#include "hub/games/app_list.h"
#include "hub/hub_driver.h"
#include "hub/menu/menu_driver.h"
#include "pilot/inspection.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"
#include "topics/hosts/launchers.h"

namespace vorby::hub {
namespace {

using menu::Go;
using menu::IsOpen;

// The right answers come first in a game, because the wrong ones use up the lives and end it.
constexpr int kRightAnswers = 9, kLives = 3;

/// Plays the game that is loading to its end, finds its answers at the school, and returns to the menu.
void PlayAndFinish(Pilot& pilot, const std::string& scene) {
  SCOPED_TRACE(scene);
  pilot.WaitForScene(scene);
  const int before = topics::AnswersAtSchool(pilot);
  pilot.Tap("Play");
  for (int i = 0; i < kRightAnswers; ++i) topics::AnswerRightly(pilot);
  for (int i = 0; i < kLives; ++i) topics::AnswerWrongly(pilot);
  pilot.WaitUntil([] { return static_cast<bool>(Find("EndScreen")); }, 125);
  pilot.Wait(2.5f);
  // All twelve answers, right and wrong, must have reached the school.
  EXPECT_EQ(topics::AnswersAtSchool(pilot), before + kRightAnswers + kLives);
  // This pop-up comes only if the play raised the level, and it has to be closed before Finish.
  if (Find("LevelUp")) pilot.Tap("OK");
  pilot.Tap("Finish");
  pilot.WaitForScene(menu::kMenu);
}

// Expects the subject's menu to be open and leaves it open. The order matters: Endless stays shut
// until the rating game has been played, and the rating is noted only after that game, so that the
// other two modes can be shown to leave it alone.
void PlayEveryMode(Pilot& pilot, const ZavadApp& app) {
  EXPECT_FALSE(IsOpen("Endless"));
  pilot.Tap("Rating Game");
  PlayAndFinish(pilot, topics::kRatingScene);
  const int rating = app.rating;

  pilot.Tap("Endless");
  PlayAndFinish(pilot, topics::kEndlessScene);

  Go(pilot, "Practice");
  pilot.Tap("Select all");
  Inspect(pilot, "topics-" + app.id);
  pilot.Tap("Play");
  PlayAndFinish(pilot, app.gamePath);
  EXPECT_EQ(app.rating, rating) << "only the rating game changes it";
}

TEST(EverySubject, IsRatedPlayedEndlesslyAndPractisedFromTheHub) {
  Pilot pilot({.pupil = "noah"});
  OpenHub(pilot);
  // A listed app carries its position in allAppInfo, which is how the app itself is found. One
  // without a menu of its own is passed over.
  for (const ListedApp& listed : ListApps(ZavadSave::save->allAppInfo)) {
    const ZavadApp& app = ZavadSave::save->allAppInfo.at(listed.position);
    if (app.menuPath.empty()) continue;
    SCOPED_TRACE(app.id);
    menu::EnterFromHub(pilot, app);
    PlayEveryMode(pilot, app);
    pilot.Tap("Back");
    pilot.WaitForScene(kHubScene);
    pilot.Wait(2);
  }
}

}  // namespace
}  // namespace vorby::hub
