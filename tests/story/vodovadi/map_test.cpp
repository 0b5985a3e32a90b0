/*
 * Checks that the fractions app's story map leads to the right scene and goal for the entries in
 * one table. All expectations are data: a row gives a level's id, the scene to be opened and a
 * piece of the goal text to be shown. The table goes to a helper that other story maps can share,
 * so a change to a level's scene or to the wording of its goal is matched here by editing its row
 * and no logic.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::vodovadi {
namespace {

// The spoken stages' goals are those of a machine that cannot sound a voice, where they show their numbers written.
TEST(VodovadiMap, TheFractionsAppsStoryModeOpensEachGameAndShowsItsGoal) {
  // The menu scene is loaded first as a probe: with no text on it there is no map to walk, so the
  // test is reported as skipped, not failed, and returns before the table is used. The probing
  // pilot is a temporary that is gone before the helper starts.
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  // An id without a suffix goes with Stage1 and a suffix names the stage, so Lvl_f03_4 opens
  // SortingNuts/Stage4. The goals are fragments, some cut off in mid-sentence, so they can't be
  // compared as whole sentences.
  story::OpensEachGameFromItsMap(
      kFractionsApp, {
                         {"Lvl_f01", "Levels/Vodovadi/MovingMetal/Stage1", "Move the magnet with the arrows"},
                         {"Lvl_f01_2", "Levels/Vodovadi/MovingMetal/Stage2", "then tap the fraction of the right bin"},
                         {"Lvl_f01_3", "Levels/Vodovadi/MovingMetal/Stage3", "then tap the fraction of the right bin"},
                         {"Lvl_f01_4", "Levels/Vodovadi/MovingMetal/Stage4", "Move the magnet with the arrows"},
                         {"Lvl_f09", "Levels/Vodovadi/BeamBedlum/Stage1", "Tap the grid to aim, then"},
                         {"Lvl_f05", "Levels/Vodovadi/ComparisonScrapyard/Stage1", "Drag the boxes in order, lowest"},
                         {"Lvl_f13", "Levels/Vodovadi/CoreCatastrophe/Stage1", "Drag up or down to steer"},
                         {"Lvl_f12", "Levels/Vodovadi/MonorailMania/Stage1", "Drag track pieces into the gaps"},
                         {"Lvl_f21", "Levels/Vodovadi/RobotRestore/Stage1", "Tap defences onto the board"},
                         {"Lvl_f02", "Levels/Vodovadi/MixingFuel/Stage1", "Drag the flask or dropper onto"},
                         {"Lvl_f02_2", "Levels/Vodovadi/MixingFuel/Stage2", "Drag the flask or dropper onto"},
                         {"Lvl_f03", "Levels/Vodovadi/SortingNuts/Stage1", "Tap \"From\" and \"To\" under the"},
                         {"Lvl_f08", "Levels/Vodovadi/ExplosiveExercise/Stage1", "Press where the robot should go"},
                         {"Lvl_f17", "Levels/Vodovadi/PowerPuzzle/Stage1", "Tap two nodes in a column"},
                         {"Lvl_f15", "Levels/Vodovadi/ProjectedPipes/Stage1", "Drag pipes onto the grid to"},
                         {"Lvl_f10", "Levels/Vodovadi/RadicalRefinery/Stage1", "Round the scrap's decimal, type it"},
                         {"Lvl_f06", "Levels/Vodovadi/RoboticRecycling/Stage1", "Press where the robot should go"},
                         {"Lvl_f06_4", "Levels/Vodovadi/RoboticRecycling/Stage4", "Press where the robot should go"},
                         {"Lvl_f11", "Levels/Vodovadi/DesolateDefender/Stage1", "Answer the merchant and tap the"},
                         {"Lvl_f20", "Levels/Vodovadi/VezlingInvasion/Stage1", "Hold beside the cart to drive"},
                         {"Lvl_f16", "Levels/Vodovadi/SpaceScavenging/Stage1", "Tap the ground to walk, dig"},
                         {"Lvl_f07", "Levels/Vodovadi/WasteFilledWaters/Stage1", "Tap the arrows to move over"},
                         {"Lvl_f07_2", "Levels/Vodovadi/WasteFilledWaters/Stage2", "Tap the arrows to move over"},
                         {"Lvl_f03_4", "Levels/Vodovadi/SortingNuts/Stage4", "Tap \"From\" and \"To\" under the"},
                         {"Lvl_f14", "Levels/Vodovadi/ScrappingSatellites/Stage1", "Drag to knock numbers into the"},
                     });
}

}  // namespace
}  // namespace vorby::vodovadi
