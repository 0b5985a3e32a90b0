/*
 * Gives the companion and the toys of a playable room their behaviour. The companion's routine
 * moves the object that it sits on, while the two Make functions add colliders and a component to
 * a toy's sprite and let drags, taps and frame updates drive it.
 */
#include "pet/look/props.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "framework/kit/bursts.h"

namespace vorby::pet {

Routine ZuraRandomMove::Wander() {
  constexpr float kShortestRest = 3, kLongestRest = 20;
  constexpr float kLeftmost = 1.76f, kRightmost = 29;
  constexpr float kSpeed = 3;
  while (true) {
    co_await Seconds(Decor().Real(kShortestRest, kLongestRest));
    const Vec3 from = localPosition(), to{Decor().Real(kLeftmost, kRightmost), from.y, from.z};
    // Only a target to the right needs the flip, which is set before the walk starts.
    GetInChildren<Sprite>()->flipX = to.x > from.x;
    co_await MoveTo(this, to, Distance(from, to) / kSpeed, Ease::Linear);
  }
}

void Football::OnDrag() { Get<Body2D>()->AddImpulse((PointerAt(this) - position()).xy()); }

void Football::Update() {
  constexpr float kFarthest = 15;
  // Measured from the marker. There is no wall on the left, so this is what brings back a ball
  // that rolls off that way.
  if (Length(localPosition()) <= kFarthest) return;
  kit::Puff(position());
  SetLocalPosition({0, Get<CircleCollider2D>()->radius});
  Get<Body2D>()->velocity = {};
}

void ToggleAnimation::OnTap() {
  itemOn = !itemOn;
  PlayOneShot(itemOn ? "audio/effects/chime" : "audio/effects/drop");
}

void ToggleAnimation::Update() {
  // A beat of 0 puts a stopped toy upright and at full size at once.
  const float beat = itemOn ? std::sin(SceneTime() * 8) : 0;
  SetLocalAngle(10 * beat);
  SetLocalScale(1 + 0.1f * std::abs(beat));
}

void MakeFootball(Ref<Sprite> ball) {
  constexpr float kThickness = 6, kLength = 60;
  const Ref<Object> marker = ball->parent();
  // Puts the wall's near face, not its centre, on the stage's right edge.
  const float wall = kStage.max.x - marker->localPosition().x + kThickness / 2;
  AddBox2D(NewObject(marker, "Floor"), {kLength, kThickness}, {0, -kThickness / 2})->pickable = false;
  AddBox2D(NewObject(marker, "Wall"), {kThickness, kLength}, {wall, 0})->pickable = false;
  // The ball stands on the origin, so the height of its centre is its radius.
  AddCircle2D(ball, ball->localPosition().y)->bounciness = 0.7f;
  const auto body = ball->Add<Body2D>();
  body->drag = 0.6f;
  body->gravityScale = 2;
  ball->Add<Football>();
}

void MakeDancer(Ref<Sprite> toy) {
  AddBox(toy, toy->size);
  toy->Add<ToggleAnimation>();
}

}  // namespace vorby::pet
