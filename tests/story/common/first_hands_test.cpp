#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby::story {
namespace {

// Where the finger aims or steers over nearly the whole screen, and the answers lie on what it steers through, any box
// of words would lie over one or the other: the first step is shown by a hand alone, the start page having said it.
TEST(FirstHands, TheFirstStepIsShownByAHandWithNoWordsWhereWordsWouldCoverThePlay) {
  const struct {
    const char* scene;
    const char* inPlay;  ///< something the child acts on, in sight beside the hand
  } scenes[] = {
      {"Levels/Vodovadi/ScrappingSatellites/Stage1", "Balls"}, {"Levels/Vodovadi/CoreCatastrophe/Stage1", "Question"},
      {"Levels/Radazoz/PeckishPirate/Stage1", "Question"},     {"Levels/Radazoz/PeckishPirate/Stage2", "Question"},
      {"Levels/Radazoz/EstimationDiving/Stage2", "Question"},  {"Levels/Radazoz/StolenSchematics/Stage1", "Schematic"},
  };
  for (const auto& each : scenes) {
    Pilot pilot(each.scene);
    pilot.Tap("Play");
    pilot.Wait(1.5f);
    ASSERT_TRUE(Find("Tutorial")) << each.scene;
    EXPECT_TRUE(pilot.TextsOn("Tutorial").empty()) << each.scene;
    EXPECT_FALSE(pilot.TextsOn(each.inPlay).empty()) << each.scene;
  }
}

}  // namespace
}  // namespace vorby::story
