/*
 * Hands the shared story-mode check one row for each game of the geometry app's map: the level's
 * key, the scene it belongs to and a phrase from that game's goal. The test itself drives nothing
 * after its guard, so a game that moves to another scene or words its goal anew needs its row
 * changed here.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::reravezud {
namespace {

// Without texts in App/Menu the test skips rather than fails. The goals are fragments, some
// starting mid-sentence, and FunkyFruitFun has a row for each of two stages.
TEST(ReravezudMap, TheGeometryAppsStoryModeOpensEachGameAndShowsItsGoal) {
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  story::OpensEachGameFromItsMap(
      kGeometryApp,
      {
          {"Lvl_p01", "Levels/Reravezud/BalancingBoxes/Stage1", "Tap the shape that mirrors a crate"},
          {"Lvl_p04_2", "Levels/Reravezud/FunkyFruitFun/Stage2",
           "Drag a word into each box to name a line of symmetry"},
          {"Lvl_p04_3", "Levels/Reravezud/FunkyFruitFun/Stage3", "Name a line of symmetry: tap a box"},
          {"Lvl_p02", "Levels/Reravezud/VuvazoroRazudo/Stage1", "Tap the falling shape whose colour and name"},
          {"Lvl_p05", "Levels/Reravezud/ZuzidAdorezaZeroru/Stage1", "Count the number of right angles"},
          {"Lvl_p17", "Levels/Reravezud/CrateConfusion/Stage1", "Tap the grid to find a gem"},
          {"Lvl_p18", "Levels/Reravezud/RescueMission/Stage1", "Read where each animal will pop up"},
          {"Lvl_p19", "Levels/Reravezud/DedadaDizuz/Stage1", "Tap the grid points that the question names"},
          {"Lvl_p11", "Levels/Reravezud/CrossingConundrum/Stage1", "Use the arrows to reach every gem"},
          {"Lvl_p13", "Levels/Reravezud/MonkeyBusiness/Stage1",
           "Watch the monkey, then tap its moves in the same order"},
          {"Lvl_p15", "Levels/Reravezud/RivavovuzOvuvo/Stage1", "Drag acute ramps left"},
          {"Lvl_p16", "Levels/Reravezud/Snap/Stage1", "Tap Snap when the statement is true for the shape"},
          {"Lvl_p20", "Levels/Reravezud/SneakyVezlings/Stage1", "tap the animal whose sign answers it"},
      });
}

}  // namespace
}  // namespace vorby::reravezud
