#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::vevuzi {
namespace {

TEST(VevuziMap, TheNumberAndPlaceAppsStoryModeOpensEachGameAndShowsItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  story::OpensEachGameFromItsMap(
      kPlaceValueApp, {
                          {"Lvl_pr06", "Levels/Vevuzi/Hatchery/Stage1", "Use the clue to find the egg"},
                          {"Lvl_pr06_2", "Levels/Vevuzi/Hatchery/Stage2", "Read the question on the sign"},
                          {"Lvl_pr14", "Levels/Vevuzi/EggcitingEggs/Stage1", "Drag by the catapult to aim"},
                          {"Lvl_pr15", "Levels/Vevuzi/MammothHeating/Stage1", "Drag logs and ice onto the fires"},
                      });
}

}  // namespace
}  // namespace vorby::vevuzi
