#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby::vodovadi {
namespace {

TEST(VodovadiMap, TheFractionsAppsStoryModeOpensMovingMetalAndShowsItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  Pilot pilot;
  pilot.Open("App/Menu", [&] {
    ZavadSave::save->currentApp = kFractionsApp;
    ZavadSave::save->CurrentApp().abilityLevel = 1;
    ZavadSave::save->CurrentApp().rating = 100;
  });
  pilot.Wait(2);
  pilot.Tap("Story Mode");
  for (const char* button : {"Lvl_f01", "Select Level", "Play"}) {
    pilot.Wait(4);
    pilot.Tap(button);
  }
  pilot.WaitForScene("Levels/Vodovadi/MovingMetal/Stage1");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Sees("Move the magnet over a piece of metal"));
}

}  // namespace
}  // namespace vorby::vodovadi
