#include <gtest/gtest.h>

#include "service/school_pilot.h"
#include "story/phobia/chase/monster.h"
#include "story/phobia/listener.h"

namespace vorby::phobia::chase {
namespace {

constexpr char kScene[] = "Levels/Phobia/FrankChase/Stage1";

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
  const Vec2 card = pilot.Where(Decide(pilot, false));
  pilot.TapAt(card);
  pilot.Wait(0.3f);
  pilot.TapAt(card);
  EXPECT_EQ(pilot.Score(), -25);
}

TEST(PhobiaChase, StrikesStopForAPauseOrARightAnswerAndEndTheGameWhenTheBarricadeFalls) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<HealthSystem> barricade = FindFirst<BarrierScript>()->HealthScript;
  pilot.WaitUntil([&] { return barricade->health < barricade->maxHealth; });
  const int afterOneStrike = barricade->health;
  pilot.Tap("Pause");
  pilot.Wait(10);
  pilot.Tap("Play");
  pilot.Tap(OptionFor(Listen(pilot)));
  pilot.Wait(5);
  EXPECT_EQ(barricade->health, afterOneStrike);

  while (!pilot.GameOver()) Decide(pilot);
  EXPECT_EQ(barricade->health, 0);
  EXPECT_GT(GenericSettings::Current()->timeCount, 0);
}

}  // namespace
}  // namespace vorby::phobia::chase
