/*
 * Checks by position how objects follow others in a scene: a follower that glides after a runner,
 * and a curve drawn through points in the object tree. Each test builds its objects in code, lets
 * the pilot play frames and compares where things are.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "story/common/camera_follow.h"
#include "story/common/curved_line.h"

namespace vorby {
namespace {

TEST(CameraFollow, GlidesAfterItsObjectOnlyWithinTheBoundsAndJumpsThereWhenShownUnlessACamera) {
  Pilot pilot;
  const Ref<Object> runner = NewObject({}, "Runner", {5, 1, 2});
  const auto follower = [&](bool isCamera, bool isObject) {
    const Ref<Object> object = NewObject({}, "Follower", {0, 7, -10});
    // The object stays inactive until its fields are set, so that the component starts with them.
    object->SetActive(false);
    const Ref<CameraFollow> follow = object->Add<CameraFollow>();
    follow->objectToFollow = runner;
    follow->xLimitLower = 0;
    follow->xLimitUpper = 10;
    follow->isCamera = isCamera;
    follow->isObject = isObject;
    object->SetActive(true);
    return object;
  };
  const Ref<Object> prop = follower(false, false), camera = follower(true, false), rider = follower(false, true);
  // The plain follower jumps to the runner's x when shown; the camera begins where it was placed.
  EXPECT_EQ(prop->position(), Vec3(5, 7, -10));
  EXPECT_EQ(camera->position(), Vec3(0, 7, -10));

  runner->SetPosition({8, 1, 2});
  pilot.Wait(2);
  for (const Ref<Object>& object : {prop, camera, rider}) EXPECT_NEAR(object->position().x, 8, 1e-3);
  EXPECT_EQ(camera->position().y, 7);
  EXPECT_EQ(rider->position().z, 2);

  // 14 lies beyond the upper limit of 10. The camera stays at 8 and does not move up to 10, while
  // the rider ignores the limits.
  runner->SetPosition({14, 1, 3});
  pilot.Wait(1);
  EXPECT_NEAR(camera->position().x, 8, 1e-3);
  EXPECT_EQ(rider->position(), Vec3(14, 7, 3));
}

TEST(CurvedLine, RunsSmoothlyThroughItsPointsInTheOrderOfTheTreeAndFollowsThemWhenTheyMove) {
  Pilot pilot;
  const Ref<CurvedLineRenderer> curve = NewObject({}, "Rope")->Add<CurvedLineRenderer>();
  curve->lineSegmentSize = 0.5f;
  const Ref<Object> first = NewObject(curve, "First", {0, 0});
  first->Add<CurvedLinePoint>();
  NewObject(first, "Second", {0, -2})->Add<CurvedLinePoint>();
  const Ref<Object> third = NewObject(curve, "Third", {2, -2});
  third->Add<CurvedLinePoint>();
  pilot.Step();
  const std::vector<Vec3> points = curve->points();
  // Two spans of length 2 in steps of 0.5 give 4 segments each, so 4 + 4 + 1 = 9 points, with the
  // second point at index 4.
  ASSERT_EQ(points.size(), 9u);
  EXPECT_EQ(points.front(), Vec3(0, 0));
  EXPECT_EQ(points[4], Vec3(0, -2));
  EXPECT_EQ(points.back(), Vec3(2, -2));

  third->Move({0, -1});
  pilot.Step();
  EXPECT_EQ(curve->points().back(), Vec3(2, -3));
  EXPECT_EQ(curve->line->width, curve->lineWidth);
}

}  // namespace
}  // namespace vorby
