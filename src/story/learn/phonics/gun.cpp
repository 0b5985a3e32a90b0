#include "story/learn/phonics/gun.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/letter_keys.h"
#include "story/learn/shell.h"

namespace vorby::learn::phonics {
namespace {

constexpr float kDriftRate = 0.25f;  ///< the share of its way that a ghost covers in a second
constexpr float kWaypointReach = 1;
constexpr float kAimSpeed = 20;
constexpr float kTremble = 0.02f;
constexpr int kLaserStrands = 3;
constexpr float kLaserSeconds = 10 * kFrameSeconds;
constexpr float kShotPitches[] = {0.85f, 1, 1.2f};

}  // namespace

void FourRoundPhonicsGhost::Update() {
  if (!haunt) return;
  if (Distance(position(), targetLocation_) < kWaypointReach) {
    targetLocation_ = {Decor().Real(haunt->min.x, haunt->max.x), Decor().Real(haunt->min.y, haunt->max.y)};
  }
  SetPosition(Lerp(position().xy(), targetLocation_, kDriftRate * DeltaTime()));
}

void LaserGun::Update() {
  Charge();
  const Vec2 aim = crosshair->position().xy();
  crosshair->SetPosition(charged() ? Steered(aim) : Lerp(aim, restPosition, DeltaTime()));
  const Ref<FourRoundPhonicsGhost> ghost = canShoot ? HighlightedGhost() : nullptr;
  crosshair->colour = ghost ? ghost->body->colour : kit::kStop;
  barrel->SetAngle(AngleOf(aim - barrel->position().xy()) - 90);
}

void LaserGun::Charge() {
  const bool wasCharged = charged();
  meter_ = canShoot ? Clamp01(meter_ + chargeRate * DeltaTime()) : 0;
  meterBar->SetShare(meter_);
  if (charged() && !wasCharged) PlayEffect("beep", 0.25f);
}

Vec2 LaserGun::Steered(Vec2 aim) {
  const Vec2 direction = story::SteeringOrLetterKeys(*arrows);
  if (direction != Vec2{}) followed_ = {};
  const float step = kAimSpeed * DeltaTime();
  aim = followed_ ? MoveTowards(aim, followed_->face(), step) : aim + direction * step;
  aim += {Decor().Real(-kTremble, kTremble), Decor().Real(-kTremble, kTremble)};
  return NearestIn(aimingArea, aim);
}

Ref<FourRoundPhonicsGhost> LaserGun::HighlightedGhost() const {
  for (const Ref<FourRoundPhonicsGhost>& ghost : ghosts->GetAllInChildren<FourRoundPhonicsGhost>()) {
    // On its way to one ghost the crosshair passes over others.
    const bool wanted = !followed_ || followed_ == ghost;
    if (wanted && ghost->active() && ghost->Covers(crosshair->position().xy())) return ghost;
  }
  return {};
}

void LaserGun::FireGun() {
  const Ref<FourRoundPhonicsGhost> ghost = HighlightedGhost();
  if (!charged() || !ghost) return;
  meter_ = 0;
  ShootLaser(ghost->body->colour);
  kit::Sparkles(ghost->position());
  onShot(ghost);
}

void LaserGun::ShootLaser(Colour ghostColor) const {
  PlayEffect("zap", 0.4f, Decor().Pick(kShotPitches));
  for (int strand = 0; strand < kLaserStrands; ++strand) {
    Lightning(muzzle->position().xy(), crosshair->position().xy(), ghostColor, kLaserSeconds);
  }
}

}  // namespace vorby::learn::phonics
