/*
 * Checks tweens, which run as routines on a component, and animators, which play clips by state,
 * by stepping a simulated game frame by frame and then reading positions, angles and counters.
 * Each test builds a Pilot before it makes an object. The animator tests share one figure, whose
 * idle clip sends messages that a listener on the same object counts. Expected values rest on 60
 * frames making one second.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

class Listener : public Component {
 public:
  int starts = 0, ends = 0;
  // Clip events reach these methods by name, so the strings must match those in the event list of
  // Figure().
  void ListMessages(Messages& messages) const override {
    messages.Add("Started", &Listener::Started);
    messages.Add("Ended", &Listener::Ended);
  }

 private:
  void Started() { ++starts; }
  void Ended() { ++ends; }
};

/// A figure that bobs while idle, and raises its arm for a second on "greet".
Ref<Animator> Figure() {
  auto animator = NewObject({}, "Figure", {5, 5})->Add<Animator>();
  NewObject(animator, "Arm", {1, 0});
  animator->Add<Listener>();
  AnimationClip idle{.length = 1, .loop = true, .events = {{0, "Started"}, {1, "Ended"}}};
  idle.Part("").offset = {{0, {}}, {0.5f, {0, 1}}, {1, {}}};
  AnimationClip wave{.length = 1};
  wave.Part("Arm").angle = {{0, 0, Ease::Linear}, {1, 80}};
  animator->AddState("Idle", idle);
  animator->AddState("Wave", wave);
  // Names no source state, yet fires from Idle. The next one has no condition and is taken once
  // Wave has run its second.
  animator->AddTransition({.to = "Wave", .when = "greet"});
  animator->AddTransition({.from = "Wave", .to = "Idle"});
  return animator;
}

TEST(Tweens, EndExactlyOnTimeAndQuietlyWhenTheNodeGoes) {
  Pilot pilot;
  auto owner = NewObject({}, "Owner")->Add<Listener>();
  auto gem = NewObject({}, "Gem"), lost = NewObject({}, "Lost");
  const RoutineHandle move = owner->StartRoutine(MoveTo(gem, {0.3f, 7}, 0.5f, Ease::Back));
  const RoutineHandle fade = owner->StartRoutine(FadeTo(lost, 0, 5));
  Destroy(lost);
  pilot.Step(29);
  EXPECT_FALSE(move.done());
  EXPECT_TRUE(fade.done());
  pilot.Step();
  EXPECT_TRUE(move.done());
  EXPECT_EQ(gem->position(), Vec3(0.3f, 7));
}

TEST(Tweens, AShakeThatCutsIntoAnotherStillEndsWhereTheFirstBegan) {
  for (const bool stopFirst : {false, true}) {
    Pilot pilot;
    const Ref<Listener> box = NewObject({}, "Box", {3, 4})->Add<Listener>();
    const RoutineHandle first = box->StartRoutine(Shake(box));
    pilot.Step(2);
    if (stopFirst) first.Stop();
    // Begins two frames into the first shake, when the box may be off its place. Taking that spot
    // as the one to return to would leave the box away from (3, 4).
    box->StartRoutine(Shake(box));
    pilot.Wait(1);
    EXPECT_EQ(box->position(), Vec3(3, 4));
  }
}

TEST(Animators, ATriggerPlaysAStateOnceAndWhatItMovedGoesBackToRest) {
  Pilot pilot;
  auto figure = Figure();
  pilot.Step(30);
  EXPECT_NEAR(figure->position().y, 6, 1e-4);
  figure->Move({2, 0});
  figure->SetTrigger("greet");
  pilot.Step(30);
  // Wave doesn't move the figure itself, so the bob is undone while the Move stays: 5 + 2 across,
  // 5 up. The arm is halfway from 0 to 80.
  EXPECT_NEAR(Distance(figure->position(), {7, 5}), 0, 1e-4);
  EXPECT_NEAR(figure->Child("Arm")->angle(), 40, 0.01);
  pilot.Step(35);
  EXPECT_EQ(figure->state(), "Idle");
  EXPECT_EQ(figure->Child("Arm")->angle(), 0);
  EXPECT_THROW(figure->Play("Dance"), std::exception);
}

TEST(Animators, EventsComeOnceARoundAtAnySpeedAndOnTheRealClockWhileFrozen) {
  Pilot pilot;
  SetTimeScale(0);
  auto frozen = Figure(), usual = Figure(), rushed = Figure();
  usual->clock = rushed->clock = Clock::Real;
  rushed->speed = 100;
  pilot.Step(150);
  // An event at time 0 fires on entry, even with the clock standing still. On the real clock 150
  // frames make 2.5 rounds: starts at 0, 1 and 2, ends at 1 and 2. Speed 100 makes 250 rounds,
  // more than one a frame, and each end still counts.
  EXPECT_EQ(frozen->Get<Listener>()->starts, 1);
  EXPECT_EQ(usual->Get<Listener>()->starts, 3);
  EXPECT_EQ(usual->Get<Listener>()->ends, 2);
  EXPECT_EQ(rushed->Get<Listener>()->ends, 250);
}

TEST(Animators, NumbersChooseTheStateAndQueriesTellWhereItIs) {
  Pilot pilot;
  auto figure = Figure();
  figure->AddState("Walk", {.length = 2, .loop = true});
  figure->AddTransition({.from = "Idle", .to = "Walk", .when = "pace", .test = Animator::Test::Above, .value = 0.5f});
  figure->AddTransition(
      {.from = "Walk", .to = "Wave", .when = "direction", .test = Animator::Test::Equals, .value = -1});
  figure->blendSeconds = 0.25f;
  pilot.Wait(2.5f);
  EXPECT_TRUE(figure->IsIn("Idle"));
  EXPECT_NEAR(figure->progress(), 2.5f, 1e-3);
  EXPECT_EQ(std::pair(figure->inTransition(), figure->clipsPlaying()), std::pair(false, 1));

  figure->SetFloat("pace", 0.5f);
  figure->SetInt("direction", 1);
  pilot.Step();
  // Above is strict: 0.5 doesn't pass a threshold of 0.5.
  EXPECT_TRUE(figure->IsIn("Idle"));
  figure->SetFloat("pace", 0.75f);
  pilot.Step();
  EXPECT_TRUE(figure->IsIn("Walk"));
  EXPECT_EQ(std::pair(figure->inTransition(), figure->clipsPlaying()), std::pair(true, 2));
  pilot.Wait(0.25f);
  EXPECT_EQ(std::pair(figure->inTransition(), figure->clipsPlaying()), std::pair(false, 1));
  EXPECT_TRUE(figure->IsIn("Walk"));
  figure->SetInt("direction", -1);
  pilot.Step();
  EXPECT_TRUE(figure->IsIn("Wave"));

  figure->speed = 4;
  figure->Play("Walk", 1.75f);
  // Length allows for speed: 2 seconds at speed 4 take 0.5.
  EXPECT_EQ(figure->length(), 0.5f);
  EXPECT_EQ(figure->progress(), 1.75f);
  EXPECT_EQ(std::tuple(figure->GetInt("direction"), figure->GetFloat("pace"), figure->GetInt("none")),
            std::tuple(-1, 0.75f, 0));
}

TEST(Animators, ACopyMovesItsOwnParts) {
  Pilot pilot;
  auto figure = Figure();
  figure->Play("Wave");
  pilot.Step(15);
  auto copy = Instantiate(figure);
  figure->speed = 0;
  pilot.Step(15);
  // Stopped at 15 frames, a quarter of 80; the copy carries on from there to a half.
  EXPECT_NEAR(figure->Child("Arm")->angle(), 20, 0.01);
  EXPECT_NEAR(copy->Child("Arm")->angle(), 40, 0.01);
}

}  // namespace
}  // namespace vorby
