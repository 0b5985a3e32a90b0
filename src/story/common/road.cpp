/*
 * Keeps a road running by joining new segments to its end while the whole of it scrolls towards
 * lower x. Segments are placed under the generator, so moving that one object carries them all. A
 * `RoadStart` asks the generator above it for the next segment, and a `Grinder` takes segments off
 * the generator's list as it destroys them. `currentRoad` must be set before the first segment is
 * asked for.
 */
#include "story/common/road.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/body.h"

namespace vorby {

Vec3 Road::EndPoint() const { return Child("RoadEnd")->position(); }

bool RoadGenerator::Forget(Ref<Road> road) {
  const auto listed = std::find(roads.begin(), roads.end(), road);
  if (listed == roads.end()) return false;
  roads.erase(listed);
  return true;
}

void RoadGenerator::Start() {
  if (!Get<Body>()) AddKinematicBody(this);
}

void RoadGenerator::Update() { Move({-ScrollSpeed() * DeltaTime(), 0, 0}); }

Ref<Road> RoadGenerator::Place(Ref<Object> segmentTemplate) {
  if (!currentRoad) throw std::logic_error("the road has no segment to join the next one to");
  const Ref<Road> road = InstantiateAt(segmentTemplate, currentRoad->EndPoint(), this)->Get<Road>();
  if (!road) throw std::invalid_argument(segmentTemplate->name() + " is no road segment");
  roads.push_back(road);
  currentRoad = road;
  return road;
}

void RandomRoadGenerator::GenerateRoad() {
  const int count = static_cast<int>(roadsToGenerate.size());
  // With a single template, once index 0 had been used, the redraw below would draw 0 for ever.
  if (noRepeat && count < 2) throw std::logic_error("a road that never repeats a segment needs two of them");
  int next = Random().Index(roadsToGenerate);
  while (noRepeat && next == lastTemplate_) next = Random().Index(roadsToGenerate);
  lastTemplate_ = next;
  log::Debug("Generate road");
  Place(roadsToGenerate[next]);
}

void RoadStart::Update() {
  if (usePosition && position().x < askAt) AskForTheNext();
}

void RoadStart::Meet(Ref<Collider> other) {
  if (!usePosition && (other->tag() == "End" || other->name() == "End")) AskForTheNext();
}

void RoadStart::AskForTheNext() {
  if (generatedRoad_) return;
  const Ref<RoadGenerator> generator = GetInParents<RoadGenerator>();
  if (!generator) throw std::logic_error("a road start has no generator above it");
  // Each start asks once: its x stays below `askAt` on later frames, and more colliders may meet
  // it.
  generatedRoad_ = true;
  generator->GenerateRoad();
}

Ref<RoadGenerator> Grinder::Generator() {
  if (!generator) {
    const Ref<Object> holder = Find("TerrainGenerator");
    if (holder) generator = holder->Get<RoadGenerator>();
  }
  if (!generator) throw std::logic_error("the grinder has no road generator");
  return generator;
}

void Grinder::OnTriggerEnter(Ref<Collider> other) {
  const Ref<RoadGenerator> road = Generator();
  const Ref<Object> holder = road->object();
  const Ref<Object> reached = other->object();
  const Ref<Object> parent = reached->parent();
  const Ref<Road> segment = parent ? parent->Get<Road>() : Ref<Road>();
  if (grindEverything) {
    // `Forget` is true only the first time, so a segment met through several colliders is
    // destroyed once.
    if (segment && road->Forget(segment)) Destroy(parent);
  }
  if (grindEverything || reached->tag() == "Bomb") {
    if (reached != holder) Destroy(reached);
    return;
  }
  if (segment) road->Forget(segment);
  // Something lying directly under the generator has `holder` as its parent; destroying that would
  // take the whole road.
  if (parent && parent != holder) Destroy(parent);
}

}  // namespace vorby
