/*
 * Plays the torch game by steering a joystick until the light is on a card, and then tapping that
 * card. The tests play a whole game, check that a card answers only when lit and that the torch
 * stays put once the stick is let go, and measure how dim the first cards are and how often the
 * skeleton shows.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/widgets/generic_menus.h"
#include "service/school_pilot.h"
#include "story/phobia/listener.h"
#include "story/phobia/torch_search/torch.h"

namespace vorby::phobia::torch_search {
namespace {

constexpr char kScene[] = "Levels/Phobia/TorchSearch/Stage1";

void ShineOn(Pilot& pilot, Ref<Option> card) {
  // Read once before the press, so the centre that the pushes are measured from stays fixed
  // through the loop.
  const Vec2 stick = pilot.Where(Find("Joystick"));
  // Worked out afresh at each call, since the crosshair moves between steps.
  const auto offset = [&] { return pilot.Where(card) - pilot.Where(Find("Crosshair")); };
  pilot.Press(stick);
  while (Length(offset()) > 1) {
    // The offset is cut to length 1, so the distance to the card changes the direction of the push
    // but not its strength.
    pilot.MoveTo(stick + Normalised(offset()));
    pilot.Step();
  }
  pilot.Release();
}

TEST(PhobiaTorchSearch, FindingTwentyWordsAmongTheGhostsEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    // The wrong card is lit first and the right one last, so the torch is on the right one when it
    // is tapped.
    ShineOn(pilot, Decide(pilot, false));
    const Ref<Option> card = Decide(pilot);
    ShineOn(pilot, card);
    pilot.WaitUntil([&] { return card->Get<GenericMenus>()->canPress(); });
    pilot.Tap(card);
  }
  // Twenty words at 50 points each.
  EXPECT_EQ(pilot.Score(), 1000);
  EXPECT_EQ(FindAll<GhostMovement>().size(), 3u);
  ExpectThreeGems(pilot, "Lvl_p6");
}

TEST(PhobiaTorchSearch, OnlyALitCardAnswersAndTheTorchRestsWithTheStick) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Option> first = Decide(pilot);
  ShineOn(pilot, first);
  pilot.Tap(first);
  pilot.Wait(4);
  const int score = pilot.Score();
  const Ref<Option> card = Decide(pilot, false);
  pilot.Tap("Pause");
  pilot.Tap("Play");
  // The torch has not been steered to this card yet, so the tap must leave the score as it was.
  pilot.TapAt(pilot.Where(card));
  EXPECT_EQ(pilot.Score(), score);

  ShineOn(pilot, card);
  const Vec3 resting = Find("Crosshair")->position();
  pilot.Wait(1);
  EXPECT_EQ(Find("Crosshair")->position(), resting);
  pilot.Tap(card);
  EXPECT_EQ(pilot.Score(), score - 25);
}

// The room is dark from the first moment, and the first two cards glimmer at the edge of the pool of light, where
// neither answers until the torch is on it.
TEST(PhobiaTorchSearch, TheFirstTwoCardsGlimmerInTheDarkAndAnswerOnlyOnceLit) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const Ref<TorchRestrictions> torch = Find("Torch")->Get<TorchRestrictions>();
  EXPECT_EQ(torch->LightAt(Vec3{2, 14}), 0) << "the corners of the room are dark";
  for (const Ref<Option>& option : FindAll<Option>()) {
    EXPECT_GT(option->opacity(), 0.3f) << option->name();
    EXPECT_LT(option->opacity(), 1) << option->name();
    EXPECT_FALSE(option->Get<GenericMenus>()->canPress()) << option->name();
  }
  const Ref<Option> card = Decide(pilot);
  ShineOn(pilot, card);
  EXPECT_EQ(card->opacity(), 1);
  pilot.WaitUntil([&] { return card->Get<GenericMenus>()->canPress(); });
  pilot.Tap(card);
  EXPECT_EQ(pilot.Score(), 50);
}

TEST(PhobiaTorchSearch, TheSkeletonPeepsInNowAndThenAndHidesPastATabletsEdgeBetweenTimes) {
  Pilot pilot(kScene, {.width = 1024, .height = 768});
  pilot.Tap("Play");
  int seen = 0, looks = 0;
  for (; looks < 150; ++looks) {
    pilot.Wait(0.25f);
    seen += Find("skeleton")->Get<Sprite>()->bounds().Overlaps(Screen());
  }
  EXPECT_GT(seen, 0);
  // The 150 looks, a quarter of a second apart, cover 37.5 seconds. Two seconds in twelve is a
  // sixth, or about 25 looks, which leaves some room below the limit of 37.
  EXPECT_LT(seen, looks / 4) << "it peeps for 2 seconds in 12";
}

}  // namespace
}  // namespace vorby::phobia::torch_search
