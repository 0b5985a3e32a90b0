/*
 * Hands the addition app's story mode a table with one row per game, each giving a level key, the
 * scene path to expect and words from its goal, and leaves the opening and checking to the shared
 * map helper.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::radazoz {
namespace {

TEST(RadazozMap, TheAdditionAppsStoryModeOpensEachGameAndShowsItsGoal) {
  // The skip returns from the test body, so the table is not tried where the menu scene shows no
  // texts.
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  story::OpensEachGameFromItsMap(
      kAdditionApp, {
                        {"Lvl_t01", "Levels/Radazoz/VovoroZedezevorir/Stage1", "cannon to aim"},
                        {"Lvl_t02", "Levels/Radazoz/ZidaruZavovev/Stage1", "lobster"},
                        {"Lvl_t03", "Levels/Radazoz/EstimationDiving/Stage1", "swim to the right estimate"},
                        {"Lvl_t04", "Levels/Radazoz/VuruRiZev/Stage1", "islands in order"},
                        {"Lvl_t05", "Levels/Radazoz/ZaveRurozid/Stage1", "then tap Dig"},
                        {"Lvl_t06", "Levels/Radazoz/PeckishPirate/Stage1", "swipe across the"},
                        {"Lvl_t07", "Levels/Radazoz/StolenSchematics/Stage1", "check the sum with the inverse"},
                        {"Lvl_t08", "Levels/Radazoz/DidodevuRidiriz/Stage1", "steer the submarine"},
                        {"Lvl_t09", "Levels/Radazoz/RadazozConclusion/Stage1", "Tap each star"},
                    });
}

}  // namespace
}  // namespace vorby::radazoz
