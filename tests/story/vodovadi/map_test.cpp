#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::vodovadi {
namespace {

// The spoken stages' goals are those of a machine that cannot sound a voice, where they show their numbers written.
TEST(VodovadiMap, TheFractionsAppsStoryModeOpensEachGameAndShowsItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  story::OpensEachGameFromItsMap(
      kFractionsApp,
      {
          {"Lvl_f01", "Levels/Vodovadi/MovingMetal/Stage1", "Move the magnet over a piece of metal"},
          {"Lvl_f01_2", "Levels/Vodovadi/MovingMetal/Stage2", "then tap the bin that it belongs in"},
          {"Lvl_f01_3", "Levels/Vodovadi/MovingMetal/Stage3", "then tap the bin that it belongs in"},
          {"Lvl_f01_4", "Levels/Vodovadi/MovingMetal/Stage4", "Move the magnet over a piece of metal"},
          {"Lvl_f09", "Levels/Vodovadi/BeamBedlum/Stage1", "Tap the position on the grid"},
          {"Lvl_f05", "Levels/Vodovadi/ComparisonScrapyard/Stage1", "Drag the boxes into order"},
          {"Lvl_f13", "Levels/Vodovadi/CoreCatastrophe/Stage1", "Drag on the screen to steer"},
          {"Lvl_f12", "Levels/Vodovadi/MonorailMania/Stage1", "Fix the bridges by dragging"},
          {"Lvl_f21", "Levels/Vodovadi/RobotRestore/Stage1", "Tap a defence in the shop"},
          {"Lvl_f02", "Levels/Vodovadi/MixingFuel/Stage1", "Compare the target liquid level"},
          {"Lvl_f02_2", "Levels/Vodovadi/MixingFuel/Stage2", "Compare the target liquid level"},
          {"Lvl_f03", "Levels/Vodovadi/SortingNuts/Stage1", "Compare the fractions and stack the nuts"},
          {"Lvl_f08", "Levels/Vodovadi/ExplosiveExercise/Stage1", "Press where you want the robot"},
          {"Lvl_f17", "Levels/Vodovadi/PowerPuzzle/Stage1", "Tap two nodes in the same column"},
          {"Lvl_f15", "Levels/Vodovadi/ProjectedPipes/Stage1", "Drag the pipes and drop them"},
          {"Lvl_f10", "Levels/Vodovadi/RadicalRefinery/Stage1", "Round the decimal on the scrap"},
          {"Lvl_f06", "Levels/Vodovadi/RoboticRecycling/Stage1", "Press where you want the robot to go"},
          {"Lvl_f06_4", "Levels/Vodovadi/RoboticRecycling/Stage4", "Press where you want the robot to go"},
          {"Lvl_f11", "Levels/Vodovadi/DesolateDefender/Stage1", "Answer the robot merchant's questions"},
          {"Lvl_f20", "Levels/Vodovadi/VezlingInvasion/Stage1", "Hold your finger beside the cart to drive it under"},
          {"Lvl_f16", "Levels/Vodovadi/SpaceScavenging/Stage1", "dig it up and throw it"},
          {"Lvl_f07", "Levels/Vodovadi/WasteFilledWaters/Stage1", "Then tap the yellow key with the decimal"},
          {"Lvl_f07_2", "Levels/Vodovadi/WasteFilledWaters/Stage2", "Then tap the yellow key with the decimal"},
          {"Lvl_f03_4", "Levels/Vodovadi/SortingNuts/Stage4", "Compare the fractions and stack the nuts"},
          {"Lvl_f14", "Levels/Vodovadi/ScrappingSatellites/Stage1", "Drag to aim the robot and let go"},
      });
}

}  // namespace
}  // namespace vorby::vodovadi
