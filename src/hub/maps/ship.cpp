/*
 * Builds a map's ship, lays out and draws the path between two stops, and flies the ship along
 * such paths. Fly turns the ship, then has PlaceAlong set its place and tilt on each step of a
 * tween, path by path. While it runs, it keeps the ship in a list shared by the whole process,
 * from which ShipInFlight answers.
 */
#include "hub/maps/ship.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "pet/look/ship.h"

namespace vorby::maps {
namespace {

constexpr float kTurnSeconds = 0.2f, kPauseSeconds = 0.1f, kPathSeconds = 0.5f;
/// The ship tilts by this share of its climb, and is mirrored to fly left, so that its pilot is never upside down.
constexpr float kBank = 0.5f;
constexpr float kFacingLeft = 90, kFacingRight = 270;
constexpr float kTurnPerFrame = 0.25f;

/// The ships flying just now. One whose map has gone counts no longer, though its flight never ended.
std::vector<Ref<Object>>& Flying() {
  static std::vector<Ref<Object>> flying;
  return flying;
}

/// Counts a ship as flying for as long as it lives.
class InFlight {
 public:
  explicit InFlight(Ref<Object> ship) : ship_(ship) { Flying().push_back(ship); }
  // A copy's destructor would take the ship off the list while its flight still runs.
  InFlight(const InFlight&) = delete;
  ~InFlight() {
    std::vector<Ref<Object>>& flying = Flying();
    const auto mine = std::find(flying.begin(), flying.end(), ship_);
    // ShipInFlight may already have dropped the entry, if the ship is gone.
    if (mine != flying.end()) flying.erase(mine);
  }

 private:
  Ref<Object> ship_;
};

float BankFor(Vec2 from, Vec2 to) {
  // Level flight gives 0. A climb to the right at 45 degrees heads for 315, which is 45 from 270,
  // so the ship tilts by 22.5. A path straight up or down counts as flying right.
  return kBank * AngleBetween(to.x < from.x ? kFacingLeft : kFacingRight, GetAngle(to, from));
}

Routine TurnTo(Ref<Object> ship, float angle) { return TurnBy(ship, AngleBetween(ship->angle(), angle), kTurnSeconds); }

void PlaceAlong(Ref<Object> ship, const std::vector<Vec2>& path, float share) {
  const int pieces = static_cast<int>(path.size()) - 1;
  // With 16 pieces, a share of 1 would give piece 16, past the end; held at 15, it lands on the
  // last point. The path needs at least two points.
  const int piece = std::min(static_cast<int>(share * pieces), pieces - 1);
  const Vec2 from = path[piece], to = path[piece + 1];
  ship->SetLocalPosition(Lerp(from, to, share * pieces - piece));
  // Closes a quarter of the gap that is left, so corners are rounded off: from 20 degrees away it
  // turns by 5, then by 3.75.
  ship->SetAngle(ship->angle() + kTurnPerFrame * AngleBetween(ship->angle(), BankFor(from, to)));
}

}  // namespace

Ref<Object> SetupShip(Ref<Node> parent, Vec3 position, float height) {
  const Ref<Object> ship = NewObject(parent, "Ship", position);
  const Ref<Object> model = pet::DressedShip(ship, {}, height);
  model->SetName("Model");
  kit::KeepMoving(model, kit::Motion::Bob);
  return ship;
}

std::vector<Vec2> PathBetween(Vec2 from, Vec2 to) {
  constexpr int kPathPieces = 16;
  std::vector<Vec2> points;
  for (int i = 0; i <= kPathPieces; ++i) {
    const float share = static_cast<float>(i) / kPathPieces;
    // Only the height is eased, which makes the path flat at both ends.
    points.push_back({Lerp(from.x, to.x, share), Lerp(from.y, to.y, Eased(Ease::InOut, share))});
  }
  return points;
}

void AddDots(Ref<Node> parent, const std::vector<Vec2>& path, Colour colour, float size, float spacing) {
  // The distance to the next dot carries over corners. With spacing 1 and pieces 2.5 long, dots
  // fall at 0, 1 and 2, and the next piece starts its dots at 0.5. The spacing must be above 0, or
  // the loop would not end.
  float owed = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float length = Distance(path[i - 1], path[i]);
    for (; owed < length; owed += spacing)
      AddOval(parent, MoveTowards(path[i - 1], path[i], owed), {size, size}, colour);
    owed -= length;
  }
}

float GetAngle(Vec2 one, Vec2 two) { return Wrap(AngleOf(one - two) - 90, 360); }

Routine Fly(Ref<Object> ship, std::vector<std::vector<Vec2>> paths) {
  // A child who has turned animations off finds the ship already there.
  if (AnimationsOff()) {
    ship->SetLocalPosition(paths.back().back());
    ship->SetAngle(0);
    co_return;
  }
  const InFlight flying(ship);
  // Mirrors the child that SetupShip named, while the tilt is set on the ship itself.
  ship->Child("Model")->SetLocalScale({paths.back().back().x < paths.front().front().x ? -1 : 1, 1, 1});
  co_await TurnTo(ship, BankFor(paths.front()[0], paths.front()[1]));
  co_await Seconds(kPauseSeconds);
  PlayOneShot("audio/effects/whoosh");
  for (const std::vector<Vec2>& path : paths) {
    // The reference holds across the waits because the routine owns its copy of the paths.
    co_await Tween(kPathSeconds, [ship, &path](float share) { PlaceAlong(ship, path, share); });
  }
  co_await Seconds(kPauseSeconds);
  co_await TurnTo(ship, 0);
}

bool ShipInFlight() {
  std::vector<Ref<Object>>& flying = Flying();
  std::erase_if(flying, [](const Ref<Object>& ship) { return !ship; });
  return !flying.empty();
}

}  // namespace vorby::maps
