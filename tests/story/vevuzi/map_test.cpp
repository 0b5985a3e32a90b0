#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::vevuzi {
namespace {

TEST(VevuziMap, TheNumberAndPlaceAppsStoryModeOpensEachGameAndShowsItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  story::OpensEachGameFromItsMap(
      kPlaceValueApp,
      {
          {"Lvl_pr04", "Levels/Vevuzi/VineSwinging/Stage1", "The clue tells you which multiple to count in"},
          {"Lvl_pr03", "Levels/Vevuzi/VivezuriDoza/Stage1", "Read the clue, then keep tapping the egg"},
          {"Lvl_pr10", "Levels/Vevuzi/NumberNursery/Stage1", "Touch the ground to walk Vorby"},
          {"Lvl_pr10_2", "Levels/Vevuzi/NumberNursery/Stage2", "the baby dinosaur with the answer"},
          {"Lvl_pr09", "Levels/Vevuzi/PacMaze/Stage1", "Collect the tiles while you avoid the dinosaurs"},
          {"Lvl_pr12", "Levels/Vevuzi/Restaurant/Stage1", "Round the oven's number"},
          {"Lvl_pr08", "Levels/Vevuzi/Seeds/Stage1", "Walk Vorby to the bag with the arrows"},
          {"Lvl_pr08_2", "Levels/Vevuzi/Seeds/Stage2", "take the sticks to the trees, smallest number first"},
          {"Lvl_pr08_3", "Levels/Vevuzi/Seeds/Stage3", "take the sticks to the trees, smallest number first"},
          {"Lvl_pr06", "Levels/Vevuzi/Hatchery/Stage1", "Use the clue to find the egg"},
          {"Lvl_pr06_2", "Levels/Vevuzi/Hatchery/Stage2", "Read the question at the top"},
          {"Lvl_pr14", "Levels/Vevuzi/EggcitingEggs/Stage1", "Drag your finger beside the catapult"},
          {"Lvl_pr15", "Levels/Vevuzi/MammothHeating/Stage1", "Drag logs and ice onto the fires"},
          {"Lvl_pr01", "Levels/Vevuzi/PrehistoricPanic/Stage1", "type its rounded number"},
          {"Lvl_pr01_2", "Levels/Vevuzi/PrehistoricPanic/Stage2", "Then tap the right answer"},
          {"Lvl_pr13", "Levels/Vevuzi/DinoDash/Stage1", "Drag the two missing numbers onto the gaps"},
          {"Lvl_pr13_2", "Levels/Vevuzi/DinoDash/Stage2", "Each bridge counts on in equal steps"},
          {"Lvl_pr05", "Levels/Vevuzi/VarizudEvo/Stage1", "Find the seven paintings in the cave"},
          {"Lvl_pr02", "Levels/Vevuzi/Flappy/Stage1", "Steer past the ice"},
          {"Lvl_pr02_2", "Levels/Vevuzi/Flappy/Stage2", "Steer past the ice"},
          {"Lvl_pr07", "Levels/Vevuzi/DiruroZevez/Stage1", "missing from the count back"},
          {"Lvl_pr07_2", "Levels/Vevuzi/DiruroZevez/Stage2", "Answer the question at the top"},
          {"Lvl_pr16", "Levels/Vevuzi/VolcanoShapes/Stage1", "move it up or down to steer Vorby"},
      });
}

TEST(VevuziMap, TheRomanNumeralsAppsStoryModeOpensTheRuinsMaze) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  Pilot pilot;
  pilot.Open("App/Menu", [] { ZavadSave::save->currentApp = kRomanApp; });
  pilot.Wait(2);
  pilot.Tap("Story Mode");
  pilot.WaitForScene("Levels/Vevuzi/PacMaze/Stage1");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Sees("Collect the tiles while you avoid the dinosaurs"));
}

}  // namespace
}  // namespace vorby::vevuzi
