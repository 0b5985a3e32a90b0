/*
 * Fills a band with drifting scenery and keeps feeding it at the spawner's end. One class plays
 * both parts: a spawner with kinds scatters and releases things, and `Make` puts the same
 * component on each of them. Having no kinds, that one stops early in `Start` and leaves the
 * drifting and the removal to `Update`.
 */
#include "framework/effects/background_spawner.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "framework/effects/animation_switches.h"

namespace vorby {

void GenericBackgroundSpawner::Fall(float newSpeed, float newMaxX) {
  speed = newSpeed;
  maxX = newMaxX;
}

void GenericBackgroundSpawner::Start() {
  if (disableAnimationsTurnsMeOff && !AnimationsAllowed()) return Destroy(this);
  if (clouds.empty()) return;
  for (int i = 0; i < noAtStart; ++i) Scatter();
  StartRoutine(spawn());
}

void GenericBackgroundSpawner::Update() {
  Move({speed * DeltaTime(), 0});
  if (position().x > maxX) Destroy(this);
}

const Cloud& GenericBackgroundSpawner::ChooseKind() const {
  int totalChance = 0;
  for (const Cloud& kind : clouds) totalChance += kind.chance;
  int draw = Decor().Range(0, totalChance);
  // With chances 5 and 3, a draw of 6 leaves 1 after the first kind and -2 after the second, so
  // the second is chosen.
  for (const Cloud& kind : clouds) {
    draw -= kind.chance;
    if (draw < 0) return kind;
  }
  // Reached when no kind took the draw below zero, as when every chance is 0.
  return clouds.front();
}

Ref<Object> GenericBackgroundSpawner::Make(const Cloud& kind) {
  Ref<Object> thing;
  if (kind.prefab) {
    thing = Instantiate(kind.prefab);
  } else {
    const auto sprite = AddSprite({}, kind.cloud, {}, 1);
    sprite->colour = kind.colour;
    sprite->SetRotation(rotation());
    thing = sprite->object();
  }
  // One factor multiplies the scale the thing already has, so its proportions stay.
  thing->SetLocalScale(thing->localScale() * Decor().Real(kind.scale.x, kind.scale.y));
  auto drifter = thing->Get<GenericBackgroundSpawner>();
  if (!drifter) drifter = thing->Add<GenericBackgroundSpawner>();
  drifter->Fall(Decor().Real(kind.speed.x, kind.speed.y), maxX);
  return thing;
}

Vec3 GenericBackgroundSpawner::PlaceInBand(float x) const {
  // A y scale of 6 at height 2 gives heights from -1 to 5.
  const float reach = localScale().y / 2;
  return {x, position().y + Decor().Real(-reach, reach), position().z};
}

bool GenericBackgroundSpawner::Crowds(Ref<Object> thing) const {
  const auto collider = thing->Get<Collider>();
  if (!collider) return false;
  const auto placed = children();
  return std::any_of(placed.begin(), placed.end(), [&](const Ref<Object>& child) {
    const auto other = child->Get<Collider>();
    return other && other->bounds().Overlaps(collider->bounds());
  });
}

void GenericBackgroundSpawner::Scatter() {
  constexpr int kTries = 11;
  const auto thing = Make(ChooseKind());
  for (int attempt = 0; attempt < kTries; ++attempt) {
    thing->SetPosition(PlaceInBand(Decor().Real(position().x, maxX)));
    // The thing becomes a child only once it has a free place; earlier, `Crowds` would find it
    // overlapping itself. One without a collider takes its first place, and one that fails every
    // try is dropped.
    if (!Crowds(thing)) return thing->SetParent(this);
  }
  Destroy(thing);
}

Routine GenericBackgroundSpawner::spawn() {
  while (true) {
    co_await NextFrame();
    co_await Seconds(Decor().Real(minSpawnTime, maxSpawnTime));
    // Checked again after the wait, since `ChooseKind` needs at least one kind.
    if (clouds.empty()) co_return;
    const auto thing = Make(ChooseKind());
    thing->SetPosition(PlaceInBand(position().x));
    thing->SetParent(this);
  }
}

}  // namespace vorby
