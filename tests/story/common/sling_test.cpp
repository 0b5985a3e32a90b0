/*
 * Plays a sling with real physics: rocks settle on a floor, a tap loads one, a press and drag
 * pulls it back, and letting go fires it. A fixture builds the sling, its posts and bands, the dot
 * template and two rocks, and each test drives them through the pilot. The tests cover one rock at
 * a time in the sling, the throw and its dotted line, the limits of a pull, and when a rock may be
 * loaded again.
 */
#include "story/common/sling.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

constexpr Vec3 kSeat{6, 6, 0};
constexpr float kMultiplier = 5;

/// A sling on a post, a floor, and two rocks lying on it to the left.
struct SlingFixture {
  SlingFixture() {
    // The floor's top is at 0.5 + 1 / 2 = 1, which is also the rocks' lowest dot height below.
    AddBox2D(NewObject({}, "Floor", {16, 0.5f}), {32, 1});
    sling = NewObject({}, "String")->Add<story::Sling>();
    sling->seat = NewObject(sling, "LaunchPad", kSeat);
    sling->leftPost = NewObject(sling, "LeftPost", kSeat + Vec3{-0.4f, 0.2f, 0});
    sling->rightPost = NewObject(sling, "RightPost", kSeat + Vec3{0.4f, 0.2f, 0});
    sling->leftBand = NewObject(sling, "LeftBand")->Add<Line>();
    sling->rightBand = NewObject(sling, "RightBand")->Add<Line>();
    dot = NewTemplate("Dot");
    AddPanel(dot, {}, {0.2f, 0.2f}, kWhite, 0.1f);
    // The rocks copy the sling and dot references as they are made, so both must be set before
    // this.
    first = Rock("Rock", 2);
    second = Rock("Rock2", 3.5f);
  }

  Ref<story::SlingRock> Rock(std::string name, float x) {
    // With a radius of 0.45 the rock starts 0.05 above the floor, so the tests wait half a second
    // for it to settle before they tap it.
    const Ref<Object> object = NewObject({}, std::move(name), {x, 1.5f, 0});
    AddPanel(object, {}, {0.9f, 0.9f}, Hex(0x9E5A48), 0.45f);
    AddCircle2D(object, 0.45f);
    object->Add<Body2D>();
    const auto rock = object->Add<story::SlingRock>();
    rock->sling = sling;
    rock->dot = dot;
    rock->multiplier = kMultiplier;
    rock->lowestDot = 1;
    return rock;
  }

  Ref<story::Sling> sling;
  Ref<Object> dot;
  Ref<story::SlingRock> first, second;
};

/// Taps the first rock into the sling, presses on it and pulls it back by `pull`, holding it there.
void LoadAndPull(Pilot& pilot, const SlingFixture& stage, Vec2 pull) {
  pilot.Wait(0.5f);
  pilot.Tap(stage.first);
  pilot.Wait(0.3f);
  // The press lands on the seat, not where the rock lay, so the tap before it must have loaded the
  // rock. The button stays down on return: the caller reads the pulled state and then releases.
  pilot.Press(kSeat.xy());
  pilot.MoveTo(kSeat.xy() - pull, 0.3f);
  pilot.Wait(0.1f);
}

TEST(Sling, ATapPutsARockInTheSlingAndAnotherWaitsUntilItIsFired) {
  Pilot pilot;
  SlingFixture stage;
  pilot.Wait(0.5f);
  pilot.Tap(stage.first);
  pilot.Wait(0.3f);
  EXPECT_NEAR(stage.first->position().x, kSeat.x, 1e-3f);
  EXPECT_TRUE(stage.first->loaded());
  EXPECT_TRUE(stage.sling->holdsRock());

  const Vec3 lying = stage.second->position();
  // The sling is full, so the second rock must stay where it lies, give or take the little that
  // physics may shift it.
  pilot.Tap(stage.second);
  pilot.Wait(0.3f);
  EXPECT_NEAR(Distance(stage.second->position(), lying), 0, 0.05f);
  EXPECT_FALSE(stage.second->loaded());
}

TEST(Sling, LettingGoThrowsTheRockAlongItsLineOfFireFasterTheFurtherItIsPulled) {
  Pilot pilot;
  SlingFixture stage;
  LoadAndPull(pilot, stage, {1.5f, 1});
  EXPECT_NEAR(stage.first->position().x, kSeat.x - 1.5f, 1e-3f);
  EXPECT_NEAR(stage.first->position().y, kSeat.y - 1, 1e-3f);
  // Speed is the pull times the multiplier, so 1.5 across gives 7.5 and 1 up gives 5.
  EXPECT_NEAR(stage.first->launchVelocity().x, 1.5f * kMultiplier, 1e-3f);
  // The line of fire shows where the rock will pass.
  const Vec2 from = kSeat.xy() - Vec2{1.5f, 1};
  const Vec2 velocity{1.5f * kMultiplier, 1 * kMultiplier};
  // The time at which the rock has gone four dot spacings across. Its height there is the start,
  // plus 5 a second, less the fall under gravity, and a dot must sit on that point.
  const float across = 4 * story::SlingRock::kDotSpacing, seconds = across / velocity.x;
  const Vec2 expected{from.x + across, from.y + velocity.y * seconds - 9.81f * seconds * seconds / 2};
  bool dotThere = false;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    // The panel sits on a child of the dot, so the clone's name and position are read from the
    // parent.
    const Ref<Object> holder = panel->object()->parent();
    if (holder && holder->name() == "Dot(Clone)" && Length(holder->position().xy() - expected) < 1e-3f) dotThere = true;
  }
  EXPECT_TRUE(dotThere);
  pilot.Release();
  EXPECT_TRUE(stage.first->shot());
  EXPECT_FALSE(stage.sling->holdsRock());

  // The flight is given just the time worked out for that dot. The tolerance is wider than the
  // dot's because the rock moves in physics steps.
  pilot.Wait(seconds);
  EXPECT_NEAR(stage.first->position().x, expected.x, 0.25f);
  EXPECT_NEAR(stage.first->position().y, expected.y, 0.25f);
}

TEST(Sling, APullStopsAtTheBandsReachAndARockWithNoPullDropsFromTheSeat) {
  Pilot pilot;
  SlingFixture stage;
  // A pull of 8 each way is longer than the bands allow, and each axis is held to its own limit.
  LoadAndPull(pilot, stage, {8, 8});
  EXPECT_NEAR(stage.first->position().x, kSeat.x - stage.first->longestPull.x, 1e-3f);
  EXPECT_NEAR(stage.first->position().y, kSeat.y - stage.first->longestPull.y, 1e-3f);
  // Forwards is no pull at all.
  pilot.MoveTo(kSeat.xy() + Vec2{3, 3}, 0.2f);
  pilot.Wait(0.1f);
  EXPECT_NEAR(stage.first->position().x, kSeat.x, 1e-3f);
  pilot.Release();
  pilot.Wait(0.2f);
  // With no pull there is no launch speed, so the rock only falls: x stays and y drops below the
  // seat.
  EXPECT_NEAR(stage.first->position().x, kSeat.x, 0.05f);
  EXPECT_LT(stage.first->position().y, kSeat.y);
}

TEST(Sling, AFiredRockCanBeLoadedAgainOnlyOnceItHasLandedAndTheGameAllows) {
  Pilot pilot;
  SlingFixture stage;
  bool allowed = false;
  // The flag is captured by reference, so setting it later opens the same rock to loading.
  stage.second->canLoad = [&](const story::SlingRock&) { return allowed; };
  pilot.Wait(0.5f);
  pilot.Tap(stage.second);
  pilot.Wait(0.3f);
  EXPECT_FALSE(stage.second->loaded());
  allowed = true;
  pilot.Tap(stage.second);
  pilot.Wait(0.3f);
  ASSERT_TRUE(stage.second->loaded());
  pilot.Press(kSeat.xy());
  pilot.MoveTo(kSeat.xy() - Vec2{0.6f, 0.2f}, 0.2f);
  pilot.Release();
  // The pull of 0.6 and 0.2 gives a speed of 3 and 1 from a height of 5.8. After one second the
  // rock is near 5.8 + 1 - 4.9 = 1.9, still above its resting height of 1.45, so the tap is
  // refused. The longer wait below lets it land.
  pilot.Wait(1);
  ASSERT_TRUE(stage.second->shot());
  pilot.Tap(stage.second);
  pilot.Wait(0.3f);
  EXPECT_FALSE(stage.second->loaded());
  pilot.Wait(1.5f);
  pilot.Tap(stage.second);
  pilot.Wait(0.3f);
  EXPECT_TRUE(stage.second->loaded());
}

}  // namespace
}  // namespace vorby
