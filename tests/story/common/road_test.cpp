#include "story/common/road.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/common/destroy_after_time.h"

namespace vorby {
namespace {

constexpr float kSegmentLength = 8;
constexpr float kSpeed = 4;

/// A segment eight units long: its start marker at its front, a floor for the grinder to meet, and its end.
Ref<Object> SegmentTemplate(std::string name, bool usePosition = false) {
  const Ref<Object> segment = NewTemplate(std::move(name));
  segment->Add<Road>();
  NewObject(segment, "RoadEnd", {kSegmentLength, 0});
  const Ref<Object> start = NewObject(segment, "Start");
  start->Add<RoadStart>()->usePosition = usePosition;
  AddTriggerBox(start, {0.5f, 0.5f});
  AddTriggerBox(NewObject(segment, "Floor", {kSegmentLength / 2, -1}), {kSegmentLength - 1, 0.5f});
  return segment;
}

/// A road that slides at a steady speed and counts the segments that it is asked for.
class CountingRoad : public RandomRoadGenerator {
 public:
  int asked = 0;
  void GenerateRoad() override {
    ++asked;
    RandomRoadGenerator::GenerateRoad();
  }
};

/// A runner's stage: the road under "TerrainGenerator" with its first segment at x = 12, the end marker at x = 8 and
/// the grinder beyond the left edge.
struct RoadFixture {
  explicit RoadFixture(bool usePosition = false) {
    road = NewObject({}, "TerrainGenerator")->Add<CountingRoad>();
    road->speed = kSpeed;
    road->roadsToGenerate = {SegmentTemplate("Plain", usePosition), SegmentTemplate("Hill", usePosition)};
    road->noRepeat = true;
    road->currentRoad = InstantiateAt(road->roadsToGenerate[0], {12, 0}, road)->Get<Road>();
    road->roads = {road->currentRoad};
    AddTriggerBox(NewObject({}, "End", {8, 0}), {0.5f, 4});
    grinder = NewObject({}, "Grinder", {-12, 0})->Add<Grinder>();
    AddTriggerBox(grinder, {1, 10});
  }

  /// The segments' places from left to right, each where the one before it ends.
  void ExpectAnUnbrokenChain() const {
    for (size_t i = 1; i < road->roads.size(); ++i) {
      EXPECT_NEAR(road->roads[i]->position().x, road->roads[i - 1]->EndPoint().x, 1e-3f) << i;
    }
  }

  Ref<CountingRoad> road;
  Ref<Grinder> grinder;
};

TEST(Road, EachSegmentAsksOnceAtTheEndMarkerAndJoinsTheOneBefore) {
  Pilot pilot;
  RoadFixture stage;
  // Something in the way of the first start marker, which must ask only at the end marker.
  AddTriggerBox(NewObject({}, "Rock", {10, 0}), {0.5f, 4});
  pilot.Wait(0.5f);
  EXPECT_EQ(stage.road->asked, 0);

  pilot.Wait(1);  // the first marker, at 12, has reached 8 and rests on it for a while
  EXPECT_EQ(stage.road->asked, 1);
  ASSERT_EQ(stage.road->roads.size(), 2u);
  EXPECT_TRUE(stage.road->roads[0]->GetInChildren<RoadStart>()->generatedRoad());
  EXPECT_FALSE(stage.road->roads[1]->GetInChildren<RoadStart>()->generatedRoad());

  pilot.Wait(20);  // eighty units: ten segments more, never the same one twice in a row
  EXPECT_EQ(stage.road->asked, 11);
  stage.ExpectAnUnbrokenChain();
  const std::vector<Ref<Road>>& roads = stage.road->roads;
  for (size_t i = 1; i < roads.size(); ++i) EXPECT_NE(roads[i]->name(), roads[i - 1]->name());
}

TEST(Road, TheGrinderRemovesPassedSegmentsAndBombsButNotWhatStandsUnderTheGenerator) {
  Pilot pilot;
  RoadFixture stage;
  const Ref<Object> wall = NewObject(stage.road, "Wall", {6, 0});
  AddTriggerBox(wall, {0.5f, 2});
  const Ref<Object> bomb = NewObject(stage.road, "Bomb", {6, 3});
  bomb->SetTag("Bomb");
  AddTriggerBox(bomb, {0.5f, 0.5f});
  const Ref<Road> first = stage.road->currentRoad;

  pilot.Wait(7);  // twenty-eight units: the first segment's floor, the bomb and the wall have all reached the grinder
  EXPECT_FALSE(first);
  EXPECT_FALSE(bomb);
  EXPECT_TRUE(wall);
  EXPECT_THAT(stage.road->roads, testing::Not(testing::Contains(first)));
  EXPECT_GE(stage.road->roads.size(), 3u);
  stage.ExpectAnUnbrokenChain();
  EXPECT_FALSE(stage.road->Forget(first));
}

TEST(Road, ARiverGrinderRemovesEverythingThatReachesItAndOnlyListedSegmentsWhole) {
  Pilot pilot;
  RoadFixture stage;
  stage.grinder->grindEverything = true;
  const Ref<Object> log = NewObject(stage.road, "Log", {6, 3});
  AddTriggerBox(log, {0.5f, 0.5f});
  const Ref<Road> first = stage.road->currentRoad;
  stage.road->Forget(first);  // a segment that the generator no longer lists keeps its other pieces

  pilot.Wait(7);
  EXPECT_FALSE(log);
  EXPECT_TRUE(first);
  EXPECT_FALSE(first->FindChild("Floor"));
  EXPECT_TRUE(first->FindChild("RoadEnd"));
  EXPECT_TRUE(stage.road);
}

TEST(Road, InPositionModeAStartLeftOfTheEdgeAsksOnItsFirstFrame) {
  Pilot pilot;
  RoadFixture stage(true);
  stage.road->speed = 0;
  stage.road->currentRoad->SetPosition({-1, 0});
  pilot.Step(1);
  EXPECT_EQ(stage.road->asked, 1);
  pilot.Wait(1);  // the new segment starts at 7 and stands still
  EXPECT_EQ(stage.road->asked, 1);
  stage.ExpectAnUnbrokenChain();
}

TEST(Road, AMarkerWithNoGeneratorAndARoadThatCannotAvoidRepeatingAreErrors) {
  Pilot pilot({.stopOnError = false});
  const Ref<Object> stray = NewObject({}, "Stray", {-1, 0});
  stray->Add<RoadStart>()->usePosition = true;
  RoadFixture stage;
  stage.road->roadsToGenerate.resize(1);
  EXPECT_THROW(stage.road->GenerateRoad(), std::logic_error);
  pilot.Step(1);
  EXPECT_THAT(pilot.errors(), testing::ElementsAre(testing::HasSubstr("no generator")));
}

TEST(DestroyAfterTime, TheObjectGoesWhenItsTimeIsUpAndNotBefore) {
  Pilot pilot;
  const Ref<Object> spark = NewObject({}, "Spark");
  spark->Add<DestroyAfterTime>();
  EXPECT_TRUE(spark->Send("DestroyMe", 0.5f));
  pilot.Wait(0.4f);
  EXPECT_TRUE(spark);
  pilot.Wait(0.2f);
  EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace vorby
