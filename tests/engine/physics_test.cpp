/*
 * Tests triggers, rays and moving bodies in both the 3D and the 2D physics world. A Witness on an
 * object logs the contacts reported to it, and the tests compare that log, or the positions
 * reached, after a number of frames. Bodies run once per world through their parameter, while
 * Triggers and Rays put shapes of both worlds side by side to show that they ignore each other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts of its object.
class Witness : public Component {
 public:
  std::vector<std::string> events;
  // Counted and not logged, since a stay is reported again and again while an overlap lasts.
  int stays = 0;
  Collision lastCollision;
  std::function<void(Ref<Collider>)> onEnter;

  void OnTriggerEnter(Ref<Collider> other) override {
    events.push_back("enter " + other->name());
    // Runs inside the engine's own callback, after the event is logged, so a test can change the
    // scene in the middle of delivery.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerExit(Ref<Collider> other) override { events.push_back("exit " + other->name()); }
  void OnCollisionEnter(const Collision& collision) override {
    events.push_back("hit " + collision.other->name());
    lastCollision = collision;
  }
  void OnCollisionExit(const Collision& collision) override { events.push_back("left " + collision.other->name()); }
};

Ref<Witness> Watched(std::string name, Vec3 position, Ref<Node> parent = {}) {
  return NewObject(parent, std::move(name), position)->Add<Witness>();
}

/// A unit trigger that is moved by its transform.
Ref<Witness> Mover(std::string name, Vec3 position) {
  auto mover = Watched(std::move(name), position);
  AddTriggerBox(mover, {1, 1});
  AddKinematicBody(mover);
  return mover;
}

// Has no body of its own, so it hears something only when the other side brings one. Its edges lie
// 1 from the centre.
Ref<Witness> Zone(Vec3 position) {
  auto zone = Watched("Zone", position);
  AddTriggerBox(zone, {2, 2});
  return zone;
}

class Triggers : public testing::Test {
 protected:
  // Physics advances 50 times a second and frames 60 times, so a single frame may contain no
  // physics step.
  void Settle() { pilot.Step(3); }
  Pilot pilot;
};

TEST_F(Triggers, OverlapIsExactUnderAnyScale) {
  // The zone reaches to 1 and an unturned box adds 0.5, so 1.5 only touches. Turned by 45 degrees,
  // the box reaches 0.707: at 1.7 its corner is at 0.993, just inside. At (1.6, 1.6) its bounds
  // overlap the zone, but its slanted side passes the zone's corner.
  const struct {
    const char* what;
    Vec3 position, scale;
    float childAngle;
    bool overlaps;
  } kCases[] = {
      {"a hair inside", {1.499, 0}, {1, 1, 1}, 0, true},
      {"touching", {1.5, 0}, {1, 1, 1}, 0, false},
      {"behind", {0, 0, 1.01}, {1, 1, 1}, 0, false},
      {"mirrored", {1.9, 0}, {-2, 1, 1}, 0, true},
      {"without depth", {1.4, 0}, {1, 1, 0}, 0, true},
      {"a point inside", {0.9, 0.9}, {0, 0, 0}, 0, true},
      {"a point outside", {1.01, 0}, {0, 0, 0}, 0, false},
      {"turned, corner in", {1.7, 0}, {1, 1, 1}, 45, true},
      {"turned, only bounds in", {1.6, 1.6}, {1, 1, 1}, 45, false},
      {"sheared, tip in", {3.8, 0}, {4, 1, 1}, 45, true},
      {"sheared, only bounds in", {3, 1.4}, {4, 1, 1}, 45, false},
      {"squashed to a line", {0, 1.7}, {0, 1, 1}, 45, true},
  };
  Zone({0, 0});
  for (const auto& test : kCases) {
    auto parent = Watched("Parent", test.position);
    AddKinematicBody(parent);
    // The scale is on the parent and the angle on the child, so an uneven scale shears the box.
    parent->SetLocalScale(test.scale);
    auto child = AddBox(NewObject(parent, "Child"), {1, 1});
    child->SetLocalAngle(test.childAngle);
    Settle();
    // The collider is on the child, but the contact is reported to the parent, which has the body.
    EXPECT_EQ(parent->events.size(), test.overlaps ? 1u : 0u) << test.what;
    DestroyNow(parent);
  }
}

TEST_F(Triggers, BothSidesHearOneEnterStaysAndOneExitAndSomeoneNeedsABody) {
  auto zone = Zone({0, 0});
  Zone({0, 0})->SetName("Bodiless");
  Settle();
  EXPECT_THAT(zone->events, IsEmpty());
  DestroyNow(Find("Bodiless"));
  auto mover = Mover("Mover", {0, 0});
  pilot.Wait(1);
  mover->Move({5, 0});
  Settle();
  EXPECT_THAT(zone->events, ElementsAre("enter Mover", "exit Mover"));
  EXPECT_THAT(mover->events, ElementsAre("enter Zone", "exit Zone"));
  // One second holds about 50 physics steps, and the first of them reports the enter instead of a
  // stay.
  EXPECT_NEAR(zone->stays, 49, 1);
}

TEST_F(Triggers, WhatIsSwitchedOffOrDestroyedExits) {
  const std::function<void(Ref<Node>)> kWaysToGo[] = {
      [](Ref<Node> node) { node->SetActive(false); },
      [](Ref<Node> node) { node->Get<Collider>()->SetEnabled(false); },
      [](Ref<Node> node) { Remove(node->Get<Collider>()); },
      [](Ref<Node> node) { Destroy(node); },
      [](Ref<Node> node) { DestroyNow(node); },
      [](Ref<Node> node) { node->SetActive(false), Destroy(node); },
  };
  auto zone = Zone({0, 0});
  for (const auto& go : kWaysToGo) {
    auto mover = Mover("Mover", {0, 0});
    Settle();
    go(mover);
    Settle();
    // Taking the log out leaves it empty for the next way. The last way switches off and destroys,
    // yet only one exit may come.
    EXPECT_THAT(std::exchange(zone->events, {}), ElementsAre("enter Mover", "exit Mover"));
  }
}

TEST_F(Triggers, CallbacksMayDestroyAndCreateAnything) {
  auto zone = Zone({0, 0});
  auto first = Mover("First", {-0.8, 0}), second = Mover("Second", {0.8, 0});
  // Both movers overlap the zone in the same step. The first enter destroys Second before its own
  // enter is reported, copies First, and then destroys First, so the copy has to be made before
  // that. When the clone enters, second is already empty and the callback stops there.
  zone->onEnter = [=](Ref<Collider> other) {
    if (!second) return;
    DestroyNow(second);
    Instantiate(first);
    DestroyNow(other);
  };
  Settle();
  EXPECT_THAT(zone->events, ElementsAre("enter First", "exit First", "enter First(Clone)"));
}

TEST_F(Triggers, ConcaveShapesMeetOnlyWhereTheyAreAndOnlyInTheirOwnWorld) {
  auto cup = Watched("Cup", {0, 0});
  auto outline = cup->Add<PolygonCollider2D>();
  // A cup whose hollow spans x from -1 to 1 above y = 1.
  outline->points = {{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}};
  outline->isTrigger = true;
  // This one overlaps the cup's floor but is a 3D shape, so the 2D outline must not notice it.
  Mover("Solid", {0, 0.5});
  auto block = AddBox2D(NewObject({}, "Block", {0, 2}), {1, 1});
  block->Add<Body2D>()->kinematic = true;
  Settle();
  EXPECT_THAT(cup->events, IsEmpty());
  // The block's right edge goes from 0.5 to 1.01, just into the cup's wall at 1.
  block->Move({0.51, 0});
  Settle();
  EXPECT_THAT(cup->events, ElementsAre("enter Block"));
  // The first ray passes through the hollow, the second meets the right wall.
  EXPECT_FALSE(outline->Hit({{0, 2, -10}, {0, 0, 1}}));
  EXPECT_EQ(outline->Hit({{1.5, 2, -10}, {0, 0, 1}}), 10);
}

TEST(Rays, HitTheNearestSurfaceFromOutside) {
  Pilot pilot;
  auto near = AddBox(NewObject({}, "Near", {3, 0}), {2, 2});
  auto far = AddSphere(NewObject({}, "Far", {8, 0}), 1);
  far->SetGroup(2);
  // Stands in front of Near, but only the 2D queries may find it.
  auto flat = AddBox2D(NewObject({}, "Flat", {1, 0}), {1, 1});

  const auto hit = Raycast({{0, 0}, {5, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_EQ(hit->point, Vec3(2, 0));
  EXPECT_EQ(hit->normal, Vec3(-1, 0));
  // Near's face is at 2, beyond the limit of 1.9.
  EXPECT_FALSE(Raycast({{0, 0}, {1, 0}}, 1.9f));
  // Starts inside Near, which therefore does not count, and goes on to Far.
  EXPECT_EQ(Raycast({{3, 0}, {1, 0}})->collider, far);
  EXPECT_EQ(Raycast({{0, 0}, {1, 0}}, 100, 1 << 2)->distance, 7);
  EXPECT_EQ(Raycast2D({0, 0}, {1, 0})->normal, Vec3(-1, 0));
  // Near's closest corner is (4, 1), 0.707 away, so the two radii fall on either side of it.
  EXPECT_THAT(OverlapSphere({4.5, 1.5}, 0.7f), IsEmpty());
  EXPECT_THAT(OverlapSphere({4.5, 1.5}, 0.72f), ElementsAre(near));
  EXPECT_THAT(OverlapCircle2D({2, 0}, 0.6f), ElementsAre(flat));

  const Ray fromTheFront{{3, 0, -10}, {0, 0, 1}};
  // Mirrored and without depth it is still a flat face to hit; with no size at all there is
  // nothing left.
  near->SetLocalScale({-1, 1, 0});
  EXPECT_EQ(near->Hit(fromTheFront), 10);
  near->SetLocalScale(0);
  EXPECT_FALSE(near->Hit(fromTheFront));
}

/// The parameter says whether the world is the 2D one.
class Bodies : public testing::TestWithParam<bool> {
 protected:
  Ref<Collider> Block(Ref<Node> node, Vec2 size) {
    return GetParam() ? Ref<Collider>(AddBox2D(node, size)) : Ref<Collider>(AddBox(node, size));
  }
  Ref<Collider> Wall(std::string name, Vec3 position, Vec2 size) {
    return Block(NewObject({}, std::move(name), position), size);
  }
  Ref<BodyBase> GiveBody(Ref<Node> node) {
    return GetParam() ? Ref<BodyBase>(node->Add<Body2D>()) : Ref<BodyBase>(AddFlatBody(node));
  }
  Ref<BodyBase> Ball(Vec3 position, float radius) {
    auto ball = Watched("Ball", position);
    // The two calls return different types, so both branches are cast to void.
    GetParam() ? void(AddCircle2D(ball, radius)) : void(AddSphere(ball, radius));
    return GiveBody(ball);
  }
  Ref<BodyBase> Weightless(float radius, Vec3 velocity) {
    auto ball = Ball({0, 0}, radius);
    ball->gravityScale = 0;
    ball->velocity = velocity;
    return ball;
  }

  // Optional so that a test can replace the whole world with emplace.
  std::optional<Pilot> pilot{std::in_place};
};
INSTANTIATE_TEST_SUITE_P(BothWorlds, Bodies, testing::Bool());

TEST_P(Bodies, ACrateLandsPastButtonsSlidesAndFallsWhenTheFloorGoes) {
  auto floor = Wall("Floor", {0, -0.5}, {100, 1});
  Wall("Button", {0, 2}, {4, 1})->SetLayer(Layer::Hud);
  auto crate = Watched("Crate", {0, 5});
  Block(NewObject(crate, "Left", {-1, 0}), {1, 1});
  // Only the left block can rest on the floor, so one hit is expected, and the frozen rotation
  // keeps the crate from tipping over its missing side.
  IgnoreCollisions(Block(NewObject(crate, "Right", {1, 0}), {1, 1}), floor);
  auto body = GiveBody(crate);
  body->frozenRotation.z = true;
  crate->SetLocalScale({-1, 1, 0});
  pilot->Wait(2);
  EXPECT_NEAR(crate->position().y, 0.5, 0.02);
  EXPECT_NEAR(crate->lastCollision.normal.y, 1, 0.01);
  // Falling 4.5 units gives sqrt(2 * 9.81 * 4.5), about 9.4.
  EXPECT_NEAR(crate->lastCollision.relativeVelocity.y, 9.4, 0.3);
  body->AddImpulse({4, 0});
  pilot->Wait(2);
  EXPECT_NEAR(crate->position().x, 2, 0.2);
  EXPECT_THAT(crate->events, ElementsAre("hit Floor"));
  Destroy(floor);
  pilot->Wait(1);
  EXPECT_LT(crate->position().y, -3);
  EXPECT_THAT(crate->events, ElementsAre("hit Floor", "left Floor"));
}

TEST_P(Bodies, ABouncyBallKeepsItsSpeed) {
  Wall("Left", {-5, 0}, {0.2, 100});
  Wall("Right", {5, 0}, {0.2, 100});
  auto ball = Weightless(0.25f, {30, 1});
  ball->Get<Collider>()->bounciness = 1;
  ball->Get<Collider>()->friction = 0;
  pilot->Wait(5);
  EXPECT_NEAR(std::abs(ball->velocity.x), 30, 0.1);
  EXPECT_NEAR(ball->velocity.y, 1, 0.01);
  // The ball travels 9.3 between bounces, so 150 units give about 16 bounces, each with a hit and
  // a left.
  EXPECT_GT(ball->Get<Witness>()->events.size(), 20u);
}

TEST_P(Bodies, FastSmallOnesMissNeitherTriggersNorThinWalls) {
  Wall("Gate", {5.3, 0}, {0.05, 4})->isTrigger = true;
  Wall("Wall", {20.3, 0}, {0.05, 4});
  // At 400 a physics step covers 8 units, far more than the 0.05 of the gate; at 17 the wall is
  // still reached within the 1.5 seconds.
  for (float speed : {17, 60, 140, 400}) {
    auto bullet = Weightless(0.05f, {speed, 0});
    pilot->Wait(1.5f);
    EXPECT_NEAR(bullet->position().x, 20.2, 0.1) << speed;
    auto events = bullet->Get<Witness>()->events;
    // Drops whatever follows the first hit. If there are fewer than three events it adds empty
    // strings, which fail the comparison.
    events.resize(3);
    EXPECT_THAT(events, ElementsAre("enter Gate", "exit Gate", "hit Wall")) << speed;
    DestroyNow(bullet);
  }
}

TEST_P(Bodies, TheyMoveEvenlyInEveryFrameAlsoWhenSteeredAndLandWhereTheyArePut) {
  auto ball = Weightless(0.5f, {6, 0});
  pilot->Step(3);
  for (int frame = 0; frame < 30; ++frame) {
    if (frame > 15) ball->Move({0.02, 0.02});
    // Read after the Move, so only the velocity's share is measured: 6 a second is 0.1 a frame,
    // even though physics steps and frames do not coincide.
    const float before = ball->position().x;
    pilot->Step();
    EXPECT_NEAR(ball->position().x - before, 0.1, 1e-3) << frame;
  }
  ball->SetPosition({3, 3});
  ball->velocity = {};
  pilot->Step(5);
  EXPECT_EQ(ball->position(), Vec3(3, 3));
}

TEST_P(Bodies, AForceActsOnceAndAFrozenAxisHolds) {
  auto ball = Ball({0, 0}, 0.5f);
  ball->mass = 2;
  ball->frozenPosition.y = true;
  ball->AddForce({100, 100});
  pilot->Wait(1);
  // A force of 100 on a mass of 2 for one step of 0.02 s gives a speed of 1; acting any longer, it
  // would give more.
  EXPECT_NEAR(ball->velocity.x, 1, 1e-4);
  EXPECT_NEAR(ball->position().y, 0, 1e-4);
  ball->kinematic = true;
  const Vec3 held = ball->position();
  pilot->Wait(1);
  EXPECT_EQ(ball->position(), held);
}

TEST_P(Bodies, AKinematicOnePushes) {
  auto paddle = GiveBody(Wall("Paddle", {-2, 0}, {1, 4}));
  paddle->kinematic = true;
  auto ball = Weightless(0.5f, {});
  for (int frame = 0; frame < 60; ++frame) {
    paddle->Move({0.1, 0});
    pilot->Step();
  }
  EXPECT_NEAR(paddle->position().x, 4, 1e-4);
  // The paddle's face ends at 4.5 and the ball's radius is 0.5, so the ball's centre has been
  // pushed to about 5.
  EXPECT_GT(ball->position().x, 4.9);
}

TEST_P(Bodies, APileFallsTheSameWayEveryTime) {
  const auto pile = [&] {
    // A new Pilot for each run, so that nothing carries over; the random places must repeat as
    // well for the results to be equal.
    pilot.emplace();
    Wall("Floor", {0, -1}, {12, 1});
    std::vector<Ref<BodyBase>> balls;
    // Spaced 1 apart with a diameter of 0.9, so no balls overlap at the start.
    for (int i = 0; i < 40; ++i) balls.push_back(Ball({Random().Real(-2, 2), i}, 0.45f));
    pilot->Wait(4);
    std::vector<Vec3> places;
    for (auto ball : balls) places.push_back(ball->position());
    return places;
  };
  EXPECT_EQ(pile(), pile());
}

}  // namespace
}  // namespace vorby
