/*
 * Plays the potion game by dragging: a jar goes into the cauldron, and a finished potion goes to
 * the werewolf with the most rage. One test repeats this until the game ends, and the other mixes
 * in mistakes and checks the score to the point.
 */
#include <gtest/gtest.h>

#include "service/school_pilot.h"
#include "story/phobia/listener.h"
#include "story/phobia/potions/werewolf.h"

namespace vorby::phobia::potions {
namespace {

constexpr char kScene[] = "Levels/Phobia/Potions/Stage1";

void Brew(Pilot& pilot, bool right = true) {
  const Ref<Option> jar = Decide(pilot, right);
  if (!pilot.GameOver()) pilot.Drag(jar, Find("Cauldron"), 1);
}

void CalmTheCrossest(Pilot& pilot) {
  Ref<WerewolfScript> crossest;
  for (const Ref<WerewolfScript>& werewolf : FindAll<WerewolfScript>()) {
    // On a tie the one found first stays, and with no werewolves the reference stays null.
    if (!crossest || werewolf->rageBar->health > crossest->rageBar->health) crossest = werewolf;
  }
  if (crossest && Find("potion") && !pilot.GameOver()) pilot.Drag(Find("potion"), crossest, 1.5f);
}

TEST(PhobiaPotions, BrewingEveryWordAndCalmingTheWerewolvesEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    Brew(pilot);
    CalmTheCrossest(pilot);
  }
  EXPECT_EQ(FindAll<WerewolfScript>().size(), 3u);
  ExpectThreeGems(pilot, "Lvl_p3");
}

TEST(PhobiaPotions, APotionOnACalmWerewolfEndsNothingAndANeglectedOneHowls) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Brew(pilot, false);
  pilot.Drag(Decide(pilot), Find("Listen"));
  EXPECT_FALSE(Find("potion"));
  for (int potion = 0; potion < 5; ++potion) Brew(pilot);
  CalmTheCrossest(pilot);
  EXPECT_TRUE(pilot.Sees("Potions: 4"));
  pilot.Wait(20);
  EXPECT_FALSE(pilot.GameOver());
  // One wrong jar costs 15, five right ones earn 25 each and one calming earns 20, which makes
  // 130. The howl below brings it to 105.
  EXPECT_EQ(pilot.Score(), -15 + 5 * 25 + 20);
  Listen(pilot);
  pilot.Wait(11);
  EXPECT_EQ(pilot.Score(), -15 + 5 * 25 + 20 - 25);
}

}  // namespace
}  // namespace vorby::phobia::potions
