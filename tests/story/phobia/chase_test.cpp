/*
 * Plays the chase scene through a Pilot, tapping the option that Decide or OptionFor returns, and
 * checks the score, the barricade's bar and how the game ends.
 */
#include <gtest/gtest.h>

#include "service/school_pilot.h"
#include "story/phobia/chase/monster.h"
#include "story/phobia/listener.h"

namespace vorby::phobia::chase {
namespace {

constexpr char kScene[] = "Levels/Phobia/FrankChase/Stage1";
constexpr float kGameSeconds = 420;  ///< its clock

TEST(PhobiaChase, BouncingFrankBackThroughEveryLevelEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) pilot.Tap(Decide(pilot));
  EXPECT_EQ(pilot.Score(), 55 * 5 + 10 * 75);
  ExpectThreeGems(pilot, "Lvl_p5");
}

TEST(PhobiaChase, ADoubleTapDoesNotAnswerAWordThatHasNotBeenSpoken) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // The spot is read once, so the second tap lands where the first did, whatever stands there 0.3
  // s later. A second answer that counted would move the score off -25.
  const Vec2 card = pilot.Where(Decide(pilot, false));
  pilot.TapAt(card);
  pilot.Wait(0.3f);
  pilot.TapAt(card);
  EXPECT_EQ(pilot.Score(), -25);
}

TEST(PhobiaChase, StrikesStopForAPauseOrARightAnswerAndEndTheGameWhenTheBarricadeFalls) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto barricade = [&] { return pilot.Filled("Barricade/HealthBar"); };
  pilot.WaitUntil([&] { return barricade() < 1; });
  // Taken as soon as the bar dips below full, so the exact comparison further down fails if even
  // one more strike lands during the pause or after the right answer.
  const float afterOneStrike = barricade();
  pilot.Tap("Pause");
  pilot.Wait(10);
  pilot.Tap("Play");
  pilot.Tap(OptionFor(Listen(pilot)));
  pilot.Wait(5);
  EXPECT_EQ(barricade(), afterOneStrike);

  while (!pilot.GameOver()) Decide(pilot);
  EXPECT_EQ(barricade(), 0);
  EXPECT_LT(SceneTime(), kGameSeconds) << "it was lost before the clock ran out";
}

}  // namespace
}  // namespace vorby::phobia::chase
