/*
 * Flies the bat: MoveUp adds speed, PhysicsStep applies gravity and the two limits, and Update
 * only beats the wings. ResetVorbyPos sets stopped_, which makes both physics and flaps do nothing
 * until Resume.
 */
#include "story/phobia/flappy_bat/bat.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::phobia::flappy_bat {
namespace {

/// The speed lost in each physics step, and that gained by each flap.
constexpr float kGravity = 0.2f, kUpVelocity = 5;
constexpr float kGlideSeconds = 1, kSafeSeconds = 2, kSafeOpacity = 0.48f;
constexpr float kWingDegrees = 28;
/// In radians a second.
constexpr float kRisingBeat = 26, kGlidingBeat = 8;

}  // namespace

void BatVorby::MoveUp() {
  if (stopped_ || position().y >= yLimit) return;
  // Falling speed is dropped first, so a flap at -6 gives 5 and not -1, while one at 2 builds up
  // to 7.
  vel_ = std::max(vel_, 0.f) + kUpVelocity;
  PlayEffect("whoosh", 0.35f, Decor().Real(1.3f, 1.6f));
}

Routine BatVorby::ResetVorbyPos(Vec2 place) {
  stopped_ = true;
  vel_ = 0;
  SetAngle(0);
  co_await MoveTo(this, place, kGlideSeconds);
}

bool BatVorby::TakeBump() {
  if (invulnerable_) return false;
  StartRoutine(InvulnTimer());
  return true;
}

Routine BatVorby::InvulnTimer() {
  invulnerable_ = true;
  SetOpacity(kSafeOpacity);
  co_await Seconds(kSafeSeconds);
  invulnerable_ = false;
  SetOpacity(1);
}

void BatVorby::PhysicsStep() {
  if (stopped_) return;
  // There is no pull on the ground itself, or he would sink past the limit at each step and call
  // onEdge again and again.
  if (position().y > yLimitLower) vel_ -= kGravity;
  const float y = position().y + vel_ * DeltaTime();
  if (y > yLimit || y < yLimitLower) {
    vel_ = 0;
    onEdge();
  }
  SetPosition({position().x, std::clamp(y, yLimitLower, yLimit)});
  SetAngle(vel_);
}

void BatVorby::Update() {
  wingBeat_ += (vel_ > 0 ? kRisingBeat : kGlidingBeat) * DeltaTime();
  const float lift = kWingDegrees * std::sin(wingBeat_);
  wings[0]->SetLocalAngle(-lift);
  wings[1]->SetLocalAngle(lift);
}

}  // namespace vorby::phobia::flappy_bat
