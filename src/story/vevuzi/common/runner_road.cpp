#include "story/vevuzi/common/runner_road.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace vorby::vevuzi {

void Sensor(Ref<Node> node, Vec2 size, Vec2 centre) { AddTriggerBox(node, size, centre)->pickable = false; }

Ref<Object> RunnerRoad::Segment(std::string name) const {
  const Ref<Object> segment = NewTemplate(std::move(name));
  segment->Add<Road>();
  NewObject(segment, "RoadEnd", {length, 0});
  // It asks for the next segment as it passes `endMarker`, by its place: a marker's trigger there would be passed
  // unmet once a child's right answers have sped the road up past half a unit a physics step.
  const Ref<RoadStart> start = NewObject(segment, "Start", {0, height, 0})->Add<RoadStart>();
  start->usePosition = true;
  start->askAt = endMarker;
  // The grinder meets it, and removes the segment.
  Sensor(start, {0.5f, 3});
  return segment;
}

Ref<RandomRoadGenerator> RunnerRoad::Lay(Scene& scene, std::vector<Ref<Object>> segments, Ref<Object> plain) const {
  const auto road = NewObject(scene, "TerrainGenerator")->Add<RandomRoadGenerator>();
  road->noRepeat = true;
  road->roadsToGenerate = std::move(segments);
  const Ref<Object> first[] = {plain, plain, road->roadsToGenerate.at(0), road->roadsToGenerate.at(1)};
  for (int i = 0; i < 4; ++i) {
    road->currentRoad =
        InstantiateAt(first[i], {endMarker + length * static_cast<float>(i - 3), 0, 0}, road)->Get<Road>();
    road->roads.push_back(road->currentRoad);
    // Those laid before the newest have passed `endMarker` already, and the newest asks for what follows them.
    if (i < 3) road->currentRoad->Child("Start")->Get<RoadStart>()->usePosition = false;
  }
  Sensor(NewObject(scene, "Grinder", {grinderX, height, 0})->Add<Grinder>(), {1, 24});
  return road;
}

}  // namespace vorby::vevuzi
