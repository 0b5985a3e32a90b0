/*
 * Checks decorative effects by letting time run and then looking at positions, colours and child
 * counts. The pilot drives the frames, and a bare object made for each test carries most of the
 * effects. Some effects keep going at a time scale of 0 and others wait for it to return, so two
 * tests pause the game before waiting. Roaming things come to rest when nobody is at the screen,
 * so their tests stir the scenery throughout.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "framework/effects/animation_switches.h"
#include "framework/effects/background_spawner.h"
#include "framework/effects/fades.h"
#include "framework/effects/flock.h"
#include "framework/effects/followers.h"
#include "framework/effects/generic_pulse.h"
#include "framework/effects/glitter.h"
#include "framework/effects/rock_respawn.h"
#include "framework/effects/wanderers.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

class Effects : public testing::Test {
 protected:
  // Declared first, so the pilot exists before `thing` is made and is destroyed after it.
  Pilot pilot;
  Ref<Object> thing = NewObject({}, "Thing");
};

TEST_F(Effects, APulseFinishesWholeCyclesAndGoesUnlessAskedToStay) {
  const auto pulse = thing->Add<GenericPulse>();
  // At 1.7 s a swing is under way, with the scale near 1.1; by 2.4 s the cycle has closed, the
  // scale is exactly 1 and the component has removed itself.
  pilot.Wait(1.7f);
  EXPECT_NEAR(thing->localScale().x, 1.1f, 0.01f);
  pilot.Wait(0.7f);
  EXPECT_FALSE(pulse);
  EXPECT_EQ(thing->localScale().x, 1);

  const auto kept = thing->Add<GenericPulse>();
  kept->PulseOnce();
  pilot.Wait(3);
  EXPECT_TRUE(kept);
}

TEST_F(Effects, AFadingTextWaitsOutAPauseAndCanBeShownAgain) {
  const auto label = AddLabel(thing, "Well done", {});
  const auto fader = label->Add<FadeTextMesh>(0.5f);
  pilot.Wait(1);
  EXPECT_EQ(label->colour.a, 0);

  fader->Fade(kWhite);
  // The pilot's two seconds pass while the game's clock stands still, so the text stays nearly
  // opaque; half a second after the pause completes the fade.
  SetTimeScale(0);
  pilot.Wait(2);
  EXPECT_GT(label->colour.a, 0.9f);
  SetTimeScale(1);
  pilot.Wait(0.5f);
  EXPECT_EQ(label->colour.a, 0);
}

TEST_F(Effects, ConfettiKeepsItsNumberFallingInAPausedGame) {
  SetTimeScale(0);
  // Switched off first, so that the confetti has its pieces before it is first shown.
  thing->SetActive(false);
  thing->Add<Confetti>()->confetti = {NewTemplate("Piece")};
  // The second showing must again hold 10 pieces; leftovers from the first would push the count
  // higher.
  for (int showing = 0; showing < 2; ++showing) {
    thing->SetActive(true);
    pilot.Wait(12);
    EXPECT_EQ(thing->childCount(), 10);
    thing->SetActive(false);
  }
}

TEST_F(Effects, AHerdAnimalRoamsInsideItsBox) {
  const auto cow = AddSprite({}, "stock/cow", {10, 5}, 1)->Add<BovineBehaviour>();
  // The size reaches 2 to either side of the start. Were it the whole width, the cow could get no
  // further than 1 and the check for more than 1 would fail.
  cow->areaSize = {2, 0};
  float furthest = 0;
  for (int second = 0; second < 120; ++second) {
    StirScenery();  // somebody is at the screen, or it would come to rest
    pilot.Wait(1);
    furthest = std::max(furthest, Distance(cow->position(), {10, 5}));
  }
  EXPECT_GT(furthest, 1);
  EXPECT_LE(furthest, 2);
}

TEST_F(Effects, TheShuttlingMoversReachBothEnds) {
  const auto shuttle = thing->Add<TargetRandomXPos>();
  // One number sets both ends: 9 sends the shuttle to -9 as well.
  shuttle->minX = 9;
  const auto crosser = NewObject({}, "Crosser")->Add<RandomDestinationMover>();
  for (const Ref<Node>& mover : {Ref<Node>(shuttle), Ref<Node>(crosser)}) {
    // Somebody is at the screen, or they would come to rest.
    for (const float end : {-9.f, 9.f, -9.f}) {
      // The comma stirs the scenery at each check before comparing. The comparison is exact, so a
      // mover must land on its end, not merely pass near it.
      pilot.WaitUntil([&] { return StirScenery(), mover->position().x == end; }, 60);
    }
  }
}

TEST_F(Effects, ASpawnerScattersApartThenKeepsReleasingAndClearingAway) {
  const auto bird = NewTemplate("Bird");
  AddBox(bird, {3, 1});
  const auto spawner = thing->Add<GenericBackgroundSpawner>();
  spawner->clouds = {{.prefab = NewTemplate("Never"), .chance = 0}, {.prefab = bird, .speed = {4, 4}}};
  spawner->noAtStart = 30;
  spawner->minSpawnTime = spawner->maxSpawnTime = 2;
  pilot.Step();
  EXPECT_GE(thing->childCount(), 6);
  EXPECT_LE(thing->childCount(), 13) << "no more fit side by side";
  pilot.Wait(60);
  // With a bird released every 2 s, about 4 present means that each lasts about 8 s before it is
  // cleared away.
  EXPECT_NEAR(thing->childCount(), 4, 1);
  EXPECT_FALSE(thing->FindChild("Never(Clone)"));
}

TEST_F(Effects, ParallaxFollowsTheCameraExceptInTheFrameItIsSwitchedOn) {
  const auto option = MainCamera()->Add<ParallaxOption>();
  thing->Add<ParallaxLayer>()->speedX = 0.5f;
  // The camera moves 4 in each frame and the layer takes half: 2 with the option off, nothing in
  // the frame it turns on, then 2 again, 4 in all. The height stays 0 because only `speedX` is
  // set.
  for (const bool on : {false, true, true}) {
    option->moveParallax = on;
    MainCamera()->Move({4, 4});
    pilot.Step();
  }
  EXPECT_EQ(thing->position(), Vec3(4, 0));
}

TEST_F(Effects, FishSwimToTheirDestinationUnseenWhenAnimationsAreOff) {
  if (!ZavadSave::save) ZavadSave::Create();
  ZavadSave::save->disableAnimations = true;
  AddTriggerBox(thing, {6, 4});
  const auto master = thing->Add<FlockMaster>();
  master->destinationTransform = NewObject({}, "Reef", {20, 8});
  const auto school = thing->Add<SchoolOfFish>();
  school->amount = 6;
  school->spawn = AsTemplate(AddSprite({}, "stock/fish", {}, 1)->Add<Agent_New>()->object());
  for (int second = 0; second < 40; ++second) {
    StirScenery();
    pilot.Wait(1);
  }
  // Stops the test on a wrong count, since the loop below would pass on an empty flock.
  ASSERT_EQ(master->flock.size(), 6u);
  for (const auto& fish : master->flock) {
    EXPECT_LT(Distance(fish->position(), {20, 8}), 4);
    EXPECT_FALSE(fish->Get<Sprite>()->picture);
  }
}

TEST_F(Effects, ARockThatLeavesTheFieldComesBack) {
  NewObject({}, "Respawn", {20, 10});
  AddTriggerBox(thing, {4, 2})->Add<RockRespawn>();
  const auto rock = NewObject({}, "Rock", {0, 3});
  rock->SetTag("Rock");
  AddSphere(rock, 0.5f);
  const auto body = AddFlatBody(rock);
  // The rock drops from x = 0 into the box and is put at x = 20, so being past 20 shows it has
  // also begun to drift. Its fall speed must not come along.
  pilot.WaitUntil([&] { return rock->position().x > 20; }, 2);
  EXPECT_NEAR(body->velocity.x, 1.5f, 0.1f);
  EXPECT_GT(body->velocity.y, -1);
}

}  // namespace
}  // namespace vorby
