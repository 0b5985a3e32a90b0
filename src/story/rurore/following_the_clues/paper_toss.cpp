/*
 * Handles the throw from a new plane to its landing, and the cut-outs that move meanwhile.
 * CreateArrow arms the circle, the pointer's press and drag hold the plane, and OnRelease turns
 * the last movement into a velocity for Fly. The state goes from Empty to Ready to Held and back,
 * so a plane can be thrown only once. Fly reports through onHit at its end, and no new plane
 * should be made before that, because it works on plane_ throughout.
 */
#include "story/rurore/following_the_clues/paper_toss.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::rurore::following_the_clues {
namespace {

/// The plane's speed for each unit of the pointer's, and its limit in units a second.
constexpr float kStrength = 2, kMaxSpeed = 24;
/// Paper glides, so it sinks gently. It still reaches the floor within a few seconds of any throw.
constexpr float kGravity = 3.5f;
constexpr float kGlance = 0.16f;  ///< how far the pupils move

}  // namespace

void DartBoard::Update() {
  const float goal = falling_ ? lowest : highest;
  const float y = MoveTowards(localPosition().y, goal, speed * DeltaTime());
  SetLocalPosition({localPosition().x, y});
  // The goal is reached exactly, so the comparison holds. A board placed at its lowest point turns
  // upwards at once.
  if (y == goal) falling_ = !falling_;
}

void PaperToss::CreateArrow() {
  plane_ = AddSprite(parent(), "art/rurore/paper-plane", localPosition(), 1.1f);
  state_ = State::Ready;
}

void PaperToss::OnPress() {
  if (state_ != State::Ready) return;
  state_ = State::Held;
  lastFramePos_ = PointerAt(this).xy();
}

void PaperToss::OnDrag() {
  if (state_ != State::Held) return;
  const Vec2 pointer = PointerAt(this).xy();
  // Leaving the circle throws the plane. lastFramePos_ still holds the previous point here, which
  // gives OnRelease its flick, and the pointer's real release later finds the state Empty.
  if (Distance(pointer, position().xy()) > kRadius) return OnRelease();
  plane_->SetPosition(pointer);
  lastFramePos_ = pointer;
}

void PaperToss::OnRelease() {
  if (state_ != State::Held) return;
  state_ = State::Empty;
  const Vec2 flick = PointerAt(this).xy() - lastFramePos_;
  PlayEffect("whoosh");
  // A pointer at 12 units a second already gives the full speed of 24.
  StartRoutine(Fly(Normalised(flick) * std::min(kMaxSpeed, Length(flick) / kFrameSeconds * kStrength)));
}

void PaperToss::Update() {
  if (plane_) eyeContainer->SetLocalPosition(Normalised(plane_->position() - eyeContainer->position()) * kGlance);
}

Ref<Target> PaperToss::TargetAt(Vec2 point) const {
  for (const Ref<Target>& target : targets) {
    if (Rect::Around(target->position().xy(), target->size).Contains(point)) return target;
  }
  return {};
}

Routine PaperToss::Fly(Vec2 velocity) {
  Ref<Target> hit;
  while (!hit && boundary.Contains(plane_->position().xy())) {
    co_await NextFrame();
    velocity.y -= kGravity * DeltaTime();
    plane_->Move(velocity * DeltaTime());
    plane_->SetAngle(AngleOf(velocity));
    // Only the plane's centre counts, and a target is looked for before the walls are tested
    // again.
    hit = TargetAt(plane_->position().xy());
  }
  PlayEffect(hit ? "hit" : "land");
  if (hit) {
    // As a child of the cut-out, the plane rides up and down with it.
    plane_->SetParent(hit);
    StartRoutine(Shake(hit));
  }
  onHit(hit ? hit->points : 0, plane_->position());
}

}  // namespace vorby::rurore::following_the_clues
