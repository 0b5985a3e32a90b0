#include "story/mechanus/bursting_blimps/craft.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/compositing.h"
#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::mechanus::bursting_blimps {
namespace {

/// Where blimps drift, coming round at its edges: as wide as the widest screen, and only a little taller than the sky,
/// so that a blimp out of sight above or behind the desk is soon back (a child who knows the partner does not wait).
constexpr Rect kBlimpRange{{-4, 0.5}, {36, 20.5}};
constexpr Vec2 kBlimpRadii{1.8, 1.1};
constexpr Rect kDrivingArea{{0.5, 3.2}, {31.5, kit::kTopBarFoot}};
constexpr float kTankSpeed = 6, kShotSpeed = 16;  ///< units a second
constexpr float kHoverFlame = 0.55f;              ///< of the jet's full flame
constexpr float kStoppingDistance = 1, kMuzzleReach = 1.6f, kCooldownSeconds = 0.5f;
constexpr float kParallax = 0.0625f;

}  // namespace

void Blimp::SetNumber(int number) {
  myValue = number;
  label->text = std::to_string(number);
}

bool Blimp::Touches(Vec3 point, float margin) const {
  const Vec3 offset = point - position();
  return kSky.Contains(position().xy()) &&
         Length({offset.x / (kBlimpRadii.x + margin), offset.y / (kBlimpRadii.y + margin)}) < 1;
}

void Blimp::Explode() {
  kit::Explosion(position(), {.size = 1.4f});
  PlayEffect("pop");
  DestroyNow(this);
}

void Blimp::Update() {
  const Vec2 step = velocity * DeltaTime();
  Rect now{};
  if (!keepOut.empty()) {
    for (const Ref<Renderer>& part : object()->GetAllInChildren<Renderer>())
      now = compositing::Union(now, part->bounds());
  }
  for (const Rect& wall : keepOut) {
    const auto enters = [&](Vec2 by) { return Rect{now.min + by, now.max + by}.Overlaps(wall); };
    if (step == Vec2{} || !enters(step)) continue;
    if (now.Overlaps(wall)) {
      // Caught by an edge that came to it, as a tapping hand's does, it turns away from the middle.
      const Vec2 inward = wall.centre() - now.centre();
      if (velocity.x * inward.x > 0) velocity.x = -velocity.x;
      if (velocity.y * inward.y > 0) velocity.y = -velocity.y;
      break;
    }
    // Across the side that it would cross; at a corner, both ways.
    const bool acrossASide = enters({step.x, 0}), acrossTheTop = enters({0, step.y});
    if (acrossASide || !acrossTheTop) velocity.x = -velocity.x;
    if (acrossTheTop || !acrossASide) velocity.y = -velocity.y;
    break;
  }
  SetPosition(WrappedIn(kBlimpRange, position().xy() + velocity * DeltaTime()));
}

Vec2 TankMovement::WantedWay() const {
  if (DeltaTime() == 0) return {};
  if (PressedObject() != field) return Normalised(input::Arrows());
  const Vec2 offset = input::PointerPosition() - position().xy();
  return Length(offset) > kStoppingDistance ? Normalised(offset) : Vec2{};
}

void TankMovement::Update() {
  cooldown_ -= DeltaTime();
  const Vec2 way = WantedWay();
  const bool moving = way != Vec2{};
  if (moving && !std::exchange(moving_, true)) PlayEffect("engine", 0.4f);
  moving_ = moving;
  // Hovering, the jet burns low, so that the craft is seen to fly rather than hang in the sky.
  jet->SetLocalScale(moving ? 1 : kHoverFlame);
  if (!moving) return;

  SetAngle(AngleOf(way));
  body->SetLocalScale({1, way.x < 0 ? -1 : 1, 1});
  const Vec2 next = position().xy() + way * kTankSpeed * DeltaTime();
  SetPosition(NearestIn(kDrivingArea, next));
  background->SetLocalPosition({(kStageCentre.x - position().x) * kParallax, 0});
  tutorial->ChangeStage(kShootX);
}

void TankMovement::Fire(int gun) {
  tutorial->ChangeStage(kShootY);
  if (cooldown_ > 0) return;
  cooldown_ = kCooldownSeconds;
  const Ref<TankShot> shot = InstantiateAt(proj, ToWorld({kMuzzleReach, 0}), shots);
  shot->SetAngle(angle());
  shot->speed = kShotSpeed;
  shot->range = kBlimpRange;
  shot->SetTint(kGunColours[gun]);
  shot->x_or_y = gun;
  PlayEffect("shoot");
}

}  // namespace vorby::mechanus::bursting_blimps
