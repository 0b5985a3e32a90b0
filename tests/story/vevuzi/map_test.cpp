#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::vevuzi {
namespace {

TEST(VevuziMap, TheNumberAndPlaceAppsStoryModeOpensEachGameAndShowsItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  const struct {
    const char *level, *scene, *goal;
  } games[] = {
      {"Lvl_pr14", "Levels/Vevuzi/EggcitingEggs/Stage1", "Drag by the catapult to aim"},
      {"Lvl_pr15", "Levels/Vevuzi/MammothHeating/Stage1", "Drag logs and ice onto the fires"},
  };
  for (const auto& game : games) {
    Pilot pilot;
    story::OpenFromStoryMode(pilot, kPlaceValueApp, game.level, game.scene);
    EXPECT_TRUE(pilot.Sees(game.goal)) << game.level;
  }
}

}  // namespace
}  // namespace vorby::vevuzi
