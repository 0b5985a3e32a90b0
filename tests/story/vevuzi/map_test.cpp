/*
 * Starts at the app menu under a Pilot and checks which story scenes two apps lead to. The
 * place-value app is driven from a table of level, scene and on-screen words, which a shared
 * story-mode helper works through. The Roman numerals app is driven step by step here, from the
 * menu to one maze scene. Both tests first probe the menu and skip when it shows no text.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::vevuzi {
namespace {

TEST(VevuziMap, TheNumberAndPlaceAppsStoryModeOpensEachGameAndShowsItsGoal) {
  // The probing Pilot is a temporary, destroyed before the next statement runs, so it never
  // overlaps the one that plays the test. The skip returns from the test body at once.
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  story::OpensEachGameFromItsMap(
      kPlaceValueApp,
      {
          {"Lvl_pr04", "Levels/Vevuzi/VineSwinging/Stage1", "Tap the leaf with the next"},
          {"Lvl_pr03", "Levels/Vevuzi/VivezuriDoza/Stage1", "Read the clue, then keep tapping the egg"},
          {"Lvl_pr10", "Levels/Vevuzi/NumberNursery/Stage1", "the baby asked for"},
          {"Lvl_pr10_2", "Levels/Vevuzi/NumberNursery/Stage2", "walk to the answer"},
          {"Lvl_pr09", "Levels/Vevuzi/PacMaze/Stage1", "Hold your finger where Vorby should"},
          {"Lvl_pr12", "Levels/Vevuzi/Restaurant/Stage1", "Drag the order into the oven"},
          {"Lvl_pr08", "Levels/Vevuzi/Seeds/Stage1", "smallest number first"},
          {"Lvl_pr08_2", "Levels/Vevuzi/Seeds/Stage2", "tap Greater or Less"},
          {"Lvl_pr08_3", "Levels/Vevuzi/Seeds/Stage3", "tap Greater or Less"},
          {"Lvl_pr06", "Levels/Vevuzi/Hatchery/Stage1", "Use the clue to find the egg"},
          {"Lvl_pr06_2", "Levels/Vevuzi/Hatchery/Stage2", "Read the question at the top"},
          {"Lvl_pr14", "Levels/Vevuzi/EggcitingEggs/Stage1", "Drag to aim, tap Fire"},
          {"Lvl_pr15", "Levels/Vevuzi/MammothHeating/Stage1", "Drag logs and ice onto the fires"},
          {"Lvl_pr01", "Levels/Vevuzi/PrehistoricPanic/Stage1", "type it rounded"},
          {"Lvl_pr01_2", "Levels/Vevuzi/PrehistoricPanic/Stage2", "tap the right answer to the question"},
          {"Lvl_pr13", "Levels/Vevuzi/DinoDash/Stage1", "Drag the two missing numbers onto"},
          {"Lvl_pr13_2", "Levels/Vevuzi/DinoDash/Stage2", "Find the bridge's step and drag"},
          {"Lvl_pr05", "Levels/Vevuzi/VarizudEvo/Stage1", "Walk with the arrows to the"},
          {"Lvl_pr02", "Levels/Vevuzi/Flappy/Stage1", "Tap 1,000 more to fly up"},
          {"Lvl_pr02_2", "Levels/Vevuzi/Flappy/Stage2", "Tap 1,000 more to fly up"},
          {"Lvl_pr07", "Levels/Vevuzi/DiruroZevez/Stage1", "the missing number's ice"},
          {"Lvl_pr07_2", "Levels/Vevuzi/DiruroZevez/Stage2", "the answer's ice"},
          {"Lvl_pr16", "Levels/Vevuzi/VolcanoShapes/Stage1", "Move your finger up or down"},
      });
}

TEST(VevuziMap, TheRomanNumeralsAppsStoryModeOpensTheRuinsMaze) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  Pilot pilot;
  // The current app lives in the shared save, so it is chosen through the callback handed to Open,
  // and Story Mode is tapped only afterwards.
  pilot.Open("App/Menu", [] { ZavadSave::save->currentApp = kRomanApp; });
  pilot.Wait(2);
  pilot.Tap("Story Mode");
  // No level is tapped in between: Story Mode by itself has to lead to this scene.
  pilot.WaitForScene("Levels/Vevuzi/PacMaze/Stage1");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Sees("Hold your finger where Vorby should go"));
}

}  // namespace
}  // namespace vorby::vevuzi
