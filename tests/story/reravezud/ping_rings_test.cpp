// The sonar rings of the scans and the pond, and the robot that wanders over the warehouse.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "pilot/pilot.h"
#include "story/reravezud/common/ping_rings.h"
#include "story/reravezud/common/vezling_hunter.h"

namespace vorby::reravezud {
namespace {

TEST(PingRings, ThreeRingsStartATenthApartTheDeepestFirstAndAreGoneAfterTheLast) {
  Pilot pilot;
  const Ref<CircleLineRenderer> root = PingRings({}, {5, 5}, {.rings = 3});
  const std::vector<Ref<CircleLineRenderer>> rings = root->object()->GetAllInChildren<CircleLineRenderer>();
  ASSERT_EQ(rings.size(), 3u);
  root->StartRoutine(root->Ping());
  pilot.Step();
  EXPECT_TRUE(rings[2]->ping);
  EXPECT_FALSE(rings[0]->ping);
  pilot.Wait(0.21f);
  EXPECT_TRUE(rings[0]->ping);
  // Each grows from a small circle, drawn closed, with more corners as it goes.
  const Ref<Line> line = rings[2]->Get<Line>();
  ASSERT_TRUE(line);
  EXPECT_GT(rings[2]->radius, 0.1f);
  EXPECT_EQ(line->points.size(), static_cast<size_t>(rings[2]->points + 1));
  EXPECT_NEAR(line->points.front().y, rings[2]->radius, 1e-4f);
  EXPECT_LT(line->colour.a, 1);
  // The deepest goes 0.8 s after it started, the root 0.8 s after its own start, 0.2 s later.
  pilot.Wait(0.6f);
  EXPECT_FALSE(rings[2]);
  EXPECT_TRUE(root);
  pilot.Wait(0.2f);
  EXPECT_FALSE(root);
}

TEST(PingRings, APauseRemovesThemAtOnce) {
  Pilot pilot;
  const Ref<CircleLineRenderer> root = PingRings({}, {5, 5}, {.rings = 1});
  root->StartRoutine(root->Ping());
  pilot.Step(2);
  SetTimeScale(0);
  pilot.Step(2);
  EXPECT_FALSE(root);
  SetTimeScale(1);
}

TEST(VezlingHunter, AHeadingPointsAsItsQuarterOfATurnSays) {
  const struct {
    float heading;
    Vec2 way;
  } kCases[] = {{0, {0, 100}}, {100, {100, 0}}, {200, {0, -100}}, {300, {-100, 0}}, {50, {50, 50}}, {350, {-50, 50}}};
  for (const auto& c : kCases) {
    EXPECT_NEAR(HeadingDirection(c.heading).x, c.way.x, 1e-4f) << c.heading;
    EXPECT_NEAR(HeadingDirection(c.heading).y, c.way.y, 1e-4f) << c.heading;
  }
}

TEST(VezlingHunter, ItHeadsBackIntoItsBoxAndStaysStillBelowTheGrid) {
  Pilot pilot;
  const auto hunterAt = [](Vec3 at) { return NewObject({}, "Hunter", at)->Add<VezlingHunter>(); };
  const Rect box = hunterAt({})->Box();
  // Above the band no heading that climbs, below it none that falls.
  const Ref<VezlingHunter> above = hunterAt({20, box.max.y + 1}), below = hunterAt({20, box.min.y - 0.1f});
  for (int i = 0; i < 50; ++i) {
    above->PickNewAngle();
    EXPECT_LE(HeadingDirection(above->aimAngle).y, 0) << above->aimAngle;
    below->PickNewAngle();
    EXPECT_GE(HeadingDirection(below->aimAngle).y, 0) << below->aimAngle;
  }
  const Ref<VezlingHunter> still = hunterAt({20, 1});
  const Ref<VezlingHunter> wandering = hunterAt({20, 6.8f});
  pilot.Wait(3);
  EXPECT_FALSE(still->moving);
  EXPECT_NEAR(still->position().x, 20, 1e-5f);
  const float travelled = Distance(wandering->position(), {20, 6.8f});
  EXPECT_GT(travelled, 2);
  EXPECT_LE(travelled, 3.01f);
}

}  // namespace
}  // namespace vorby::reravezud
