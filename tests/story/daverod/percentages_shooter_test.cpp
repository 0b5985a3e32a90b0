#include <gmock/gmock.h>

#include "pilot/pilot.h"
#include "story/daverod/percentages_shooter/percentages.h"

namespace vorby::daverod::percentages_shooter {
namespace {

TEST(PercentagesShooter, AsksForTenPerCentAndSteersWithinTheFieldTurningOnlyForAMouse) {
  for (const bool mouse : {false, true}) {
    Pilot pilot("Unlisted/PercentagesShooter", {.mouse = mouse});
    pilot.Tap("Play");
    pilot.Wait(0.5f);
    EXPECT_TRUE(pilot.Sees("What is 10% of "));
    pilot.Press({0.2, 7});
    pilot.Wait(4);
    EXPECT_FLOAT_EQ(Find("Ship")->position().x, 2);
    EXPECT_NEAR(Find("Ship")->angle(), mouse ? 180 : 0, 1);
  }
}

TEST(PercentagesShooter, TheScoreChoosesThePercentage) {
  RandomSource random;
  EXPECT_EQ(GenerateQuestion(-20, random).percentage, 10);
  EXPECT_EQ(GenerateQuestion(199, random).percentage, 15);
  EXPECT_THAT(GenerateQuestion(699, random).percentage, testing::AnyOf(30, 45));
  EXPECT_FLOAT_EQ((PercentageQuestion{10, 15}.answer()), 1.5f);
}

}  // namespace
}  // namespace vorby::daverod::percentages_shooter
