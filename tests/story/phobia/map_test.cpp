/*
 * Goes from the app's menu into the Phobia games by tapping buttons, and checks that the expected
 * scene loads and that its goal is spoken.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby::phobia {
namespace {

TEST(PhobiaMap, EachGameOpensFromItsAppsStoryModeAndSpeaksItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  struct Way {
    int app;
    const char* level;
    const char* game;
  };
  for (const Way& way : {Way{kPhonicsApp, "Lvl_p1", "AsteroidPhonics"}, Way{kPhonicsApp, "Lvl_p2", "FlappyBat"},
                         Way{kPhonicsApp, "Lvl_p3", "Potions"}, Way{kPhonicsApp, "Lvl_p4", "MummyMaze"},
                         Way{kPhonicsApp, "Lvl_p5", "FrankChase"}, Way{kPhonicsApp, "Lvl_p6", "TorchSearch"},
                         Way{kFractionsApp, "Lvl_p7", "AsteroidFractions"}}) {
    SCOPED_TRACE(way.game);
    Pilot pilot;
    pilot.Open("App/Menu", [&] {
      ZavadSave::save->currentApp = way.app;
      ZavadSave::save->CurrentApp().abilityLevel = 1;
      ZavadSave::save->CurrentApp().rating = 100;
    });
    pilot.Wait(2);
    pilot.Tap("Story Mode");
    pilot.Wait(2);
    // The extra tap is needed only when the menu opens on the page with "Easy Game".
    if (pilot.Sees("Easy Game")) pilot.Tap("Story Levels");
    for (const char* button : {way.level, "Select Level", "Play"}) {
      pilot.Wait(4);
      pilot.Tap(button);
    }
    pilot.WaitForScene(fmt::format("Levels/Phobia/{}/Stage1", way.game));
    pilot.Wait(1);
    // The first twelve characters are enough to tell that the goal was spoken, whatever the rest
    // of its text says.
    EXPECT_TRUE(pilot.Heard(pilot.Read("Goal").substr(0, 12)));
  }
}

}  // namespace
}  // namespace vorby::phobia
