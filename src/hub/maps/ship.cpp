#include "hub/maps/ship.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "framework/kit/backdrops.h"

namespace vorby::maps {
namespace {

constexpr float kTurnSeconds = 0.2f, kPauseSeconds = 0.1f, kPathSeconds = 0.5f;
/// A saucer banks by this share of its facing, so that its pilot is never upside down.
constexpr float kBank = 0.25f;
constexpr float kTurnPerFrame = 0.25f;
constexpr Colour kTrailColour = Hex(0xBCE8F2);

float BankFor(Vec2 from, Vec2 to) { return kBank * AngleBetween(0, GetAngle(to, from)); }

Routine TurnTo(Ref<Object> ship, float angle) { return TurnBy(ship, AngleBetween(ship->angle(), angle), kTurnSeconds); }

void PlaceAlong(Ref<Object> ship, const std::vector<Vec2>& path, float share) {
  const int pieces = static_cast<int>(path.size()) - 1;
  const int piece = std::min(static_cast<int>(share * pieces), pieces - 1);
  const Vec2 from = path[piece], to = path[piece + 1];
  ship->SetLocalPosition(Lerp(from, to, share * pieces - piece));
  ship->SetAngle(ship->angle() + kTurnPerFrame * AngleBetween(ship->angle(), BankFor(from, to)));
}

}  // namespace

Ref<Object> SetupShip(Ref<Node> parent, Vec3 position, float height) {
  const Ref<Object> ship = NewObject(parent, "Ship", position);
  const auto trail = NewObject(ship, "Trail", {0, -height / 4})->Add<Particles>();
  trail->picture = "art/effects/sparkle";
  trail->perUnitMoved = 5;
  trail->area = {height / 3, height / 6};
  trail->speed = {0.2f, 1};
  trail->size = {0.4f, 0.9f};
  trail->lifetime = {0.5f, 0.9f};
  trail->startColours = {kTrailColour};
  kit::Prop(ship, "art/characters/ship-with-vorby", {0, -height / 2}, height, kit::Motion::Bob);
  return ship;
}

float GetAngle(Vec2 one, Vec2 two) { return Wrap(AngleOf(one - two) - 90, 360); }

Routine Fly(Ref<Object> ship, std::vector<std::vector<Vec2>> paths) {
  co_await TurnTo(ship, BankFor(paths.front()[0], paths.front()[1]));
  co_await Seconds(kPauseSeconds);
  PlayOneShot("audio/effects/whoosh");
  for (const std::vector<Vec2>& path : paths) {
    co_await Tween(kPathSeconds, [ship, &path](float share) { PlaceAlong(ship, path, share); });
  }
  co_await Seconds(kPauseSeconds);
  co_await TurnTo(ship, 0);
}

}  // namespace vorby::maps
