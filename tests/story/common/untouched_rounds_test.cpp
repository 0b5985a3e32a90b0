// Games in which the answers come at the player: left alone, a round wins and loses nothing.
#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby {
namespace {

/// Plays a round to its end without a touch on the game, dismissing only the pause that a long while without one
/// brings up; each bubble, fish, rock or plan that meets the player meanwhile must pass by unanswered.
TEST(UntouchedRounds, ARoundLeftAloneEndsWithNoPoints) {
  for (const char* scene : {"Levels/Daverod/RottenReception/Stage1", "Levels/Daverod/PercentagesShooter/Stage1",
                            "Levels/Phobia/AsteroidPhonics/Stage1", "Levels/Radazoz/EstimationDiving/Stage1",
                            "Levels/Radazoz/EstimationDiving/Stage2", "Levels/Radazoz/StolenSchematics/Stage1",
                            "Levels/Radazoz/StolenSchematics/Stage2"}) {
    Pilot pilot(scene);
    pilot.StartPlaying();
    int lowest = 0, highest = 0;
    for (int second = 0; !pilot.GameOver() && second < 700; ++second) {
      if (pilot.CanTap("Continue")) pilot.Tap("Continue");
      pilot.Wait(1);
      lowest = std::min(lowest, pilot.Score());
      highest = std::max(highest, pilot.Score());
    }
    EXPECT_TRUE(pilot.GameOver()) << scene;
    EXPECT_EQ(lowest, 0) << scene;
    EXPECT_EQ(highest, 0) << scene;
  }
}

}  // namespace
}  // namespace vorby
