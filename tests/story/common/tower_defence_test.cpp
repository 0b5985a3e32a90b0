/*
 * Checks the parts of a tower defence game one by one: which walker a shooter picks, what a walker
 * does at the end of its path, what floor traps do to it, and when a wave counts as over. Walkers
 * are children of an enemies object, which the shooter's search, the traps and the waves are each
 * given. Callbacks and public fields let the tests set up a moment directly and then step the
 * pilot.
 */
#include "story/common/tower_defence.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::story {
namespace {

Ref<TowerWalker> Walker(Ref<Object> enemies, Vec3 at, std::vector<Vec3> path = {}) {
  const auto walker = NewObject(enemies, "Vezling", at)->Add<TowerWalker>();
  walker->path = std::move(path);
  return walker;
}

TEST(TowerDefence, AShooterTakesTheNearestWalkerInRangeAndTheEarlierOfTwoAsNear) {
  Pilot pilot;
  struct Case {
    std::vector<float> distances;
    float range;
    int chosen;  ///< -1 for none
  };
  // In the first case the walkers stand at 3, -2 and 4, so the second is nearest. The range is
  // inclusive: 5 is in reach of 5 and 5.01 is not. Of equals the earlier child wins, so 6, 1, 1
  // gives index 1.
  for (const Case& c : {Case{{3, 2, 4}, 15, 1}, Case{{5}, 5, 0}, Case{{5.01f}, 5, -1}, Case{{2, 2}, 15, 0},
                        Case{{6, 1, 1}, 1, 1}, Case{{}, 15, -1}}) {
    const Ref<Object> enemies = NewObject({}, "Enemies");
    std::vector<Ref<TowerWalker>> walkers;
    for (int i = 0; i < std::ssize(c.distances); ++i) {
      // Alternately left and right, so that equal distances are not the same place.
      walkers.push_back(Walker(enemies, {i % 2 ? -c.distances[i] : c.distances[i], 0, 0}));
    }
    const Ref<TowerWalker> chosen = NearestInRange({}, WalkersIn(enemies), c.range);
    EXPECT_EQ(chosen, c.chosen < 0 ? Ref<TowerWalker>() : walkers[c.chosen]) << c.distances.size() << " at " << c.range;
    DestroyNow(enemies);
  }
}

TEST(TowerDefence, AWalkerStrikesAtTheEndOfItsPathAndOneBeatenAsItArrivesStillPays) {
  Pilot pilot;
  const Ref<Object> enemies = NewObject({}, "Enemies");
  int strikes = 0, paid = 0;
  const auto walk = [&](int hp) {
    // The path is four units long, about a second at speed 4, well within the three-second limit
    // below.
    const Ref<TowerWalker> walker = Walker(enemies, {0, 0, 0}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    walker->maxSpeed = 4;
    walker->hp = hp;
    walker->onArrive = [&](TowerWalker&) { ++strikes; };
    walker->onDefeat = [&](TowerWalker& w) {
      paid += w.worth;
      EXPECT_NEAR(w.position().y, 2, 0.25f);
    };
    walker->worth = 75;
    return walker;
  };
  const Ref<TowerWalker> walker = walk(10);
  // The reference turns false once the walker is destroyed, which is how the test sees that it has
  // gone after its strike.
  pilot.WaitUntil([&] { return !walker; }, 3);
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(paid, 0);

  // Beaten just as it reaches the end.
  const Ref<TowerWalker> beaten = walk(0);
  // Only 0.1 is left to the last point. At speed 4 and sixty steps a second, two steps cover 0.13,
  // so arrival and defeat fall together: it strikes, making two in all, and still pays its 75.
  beaten->SetPosition({2, 1.9f, 0});
  beaten->next = 2;
  pilot.Step(2);
  EXPECT_EQ(strikes, 2);
  EXPECT_EQ(paid, 75);
}

TEST(TowerDefence, OilSlowsAndSpikesHurtWalkersButNotFlyingOnes) {
  Pilot pilot;
  const Ref<Object> enemies = NewObject({}, "Enemies");
  const auto oil = NewObject({}, "Oil", {3, 0})->Add<FloorTrap>();
  oil->enemies = enemies;
  const auto spikes = NewObject({}, "Spikes", {6, 0})->Add<FloorTrap>();
  spikes->enemies = enemies;
  spikes->isOil = false;
  spikes->isActive = true;
  // Long enough that the spikes stay out for the whole walk and don't switch off under the walker.
  spikes->toggleSeconds = 100;
  const std::vector<Vec3> path{{0, 0, 0}, {10, 0, 0}};
  const Ref<TowerWalker> walker = Walker(enemies, {0, 0, 0}, path), flier = Walker(enemies, {0, 0, 0}, path);
  flier->flying = true;
  walker->maxSpeed = flier->maxSpeed = 1.75f;
  pilot.WaitUntil([&] { return walker->position().x > 3; }, 5);
  // On the oil the walker drops from 1.75 to 1 while the flier, over the same spot, keeps its
  // speed. Past the spikes the walker is back at 1.75 and has been hurt only once.
  EXPECT_NEAR(walker->speed, 1, 0.01f);
  EXPECT_EQ(flier->speed, 1.75f);
  pilot.WaitUntil([&] { return walker->position().x > 6.5f; }, 10);
  EXPECT_EQ(walker->speed, 1.75f);
  EXPECT_EQ(walker->hp, 10 - spikes->damage);
  EXPECT_EQ(flier->hp, 10);
}

TEST(TowerDefence, AWaveIsOverOnlyOnceItsLastWalkerHasBeenSentAndIsGone) {
  Pilot pilot;
  const auto waves = NewObject({}, "Player")->Add<TowerWaves>();
  waves->container = NewObject({}, "Enemies");
  waves->templates = {AsTemplate(NewObject({}, "Vezling"))};
  waves->templates[0]->Add<TowerWalker>();
  // The path is far too long to finish here, so walkers leave only when the test destroys them.
  waves->path = {{0, 0, 0}, {100, 0, 0}};
  waves->SendWave(3);
  pilot.Step();
  for (int sent = 1; sent <= 3; ++sent) {
    // One walker at a time: the next comes only after the gap of up to a second, even when the
    // container is already empty. An empty container alone must therefore not end the wave.
    ASSERT_EQ(waves->container->childCount(), 1) << sent;
    DestroyNow(waves->container->Child(0));
    pilot.Step();
    // Also after the last, the wave waits out its gap.
    EXPECT_FALSE(waves->over()) << sent;
    pilot.Wait(1);
  }
  EXPECT_EQ(waves->waveNumber, 2);
  EXPECT_TRUE(waves->over());
}

}  // namespace
}  // namespace vorby::story
