/*
 * Creatures get a target from a routine and approach it in small steps through StepTowards, which
 * does nothing while the screen is left alone. The herd animal alternates between two routines,
 * each of which sets the next state and calls CowBrain before it ends. The shuttling target moves
 * inside its own routine, whereas the random mover's routines just choose newPos and its Update
 * does the walking. Starting places are recorded in Start, before the routines that measure from
 * them.
 */
#include "framework/effects/wanderers.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "framework/effects/animation_switches.h"

namespace vorby {
namespace {

/// Wanderers only look alive, so they stand still while the screen is left alone.
void StepTowards(Node& node, Vec3 target, float speed) {
  if (LeftAlone()) return;
  node.SetLocalPosition(MoveTowards(node.localPosition(), target, speed * DeltaTime()));
}

/// Within `reach` of both `here` and `home`.
float RandomNearBoth(float here, float home, float reach) {
  // Brings a point outside the home range back to its edge, or the limits below could cross. With
  // home 0, reach 3 and here 4, here becomes 3 and the result lies between 0 and 3.
  here = std::clamp(here, home - reach, home + reach);
  return Decor().Real(std::max(here, home) - reach, std::min(here, home) + reach);
}

}  // namespace

void BovineBehaviour::Start() {
  originalPos_ = localPosition();
  state = State::EATING;
  CowBrain();
}

void BovineBehaviour::OnPress() {
  if (const auto audio = Get<AudioSource>()) audio->Play();
}

void BovineBehaviour::CowBrain() {
  if (state == State::EATING)
    StartRoutine(Eat());
  else if (state == State::ROAMING)
    StartRoutine(NewRoam());
}

Vec3 BovineBehaviour::RandomPointInBox(Vec3 centre, Vec3 size) const {
  // The depth is kept, so a roam stays in its own plane.
  return {RandomNearBoth(centre.x, originalPos_.x, size.x), RandomNearBoth(centre.y, originalPos_.y, size.y), centre.z};
}

Routine BovineBehaviour::Eat() {
  ShowWalking(false);
  co_await Seconds(Decor().Real(waitMinMax.x, waitMinMax.y));
  // The state must change before CowBrain reads it, or the animal would start another meal.
  state = State::ROAMING;
  CowBrain();
}

Routine BovineBehaviour::NewRoam() {
  constexpr float kLongestWalkSeconds = 3;
  while (LeftAlone()) co_await NextFrame();  // it grazes on, facing the same way
  ShowWalking(true);
  const Vec3 target = RandomPointInBox(localPosition(), areaSize);
  if (animate) {
    GetInChildren<Sprite>()->flipX = target.x > localPosition().x;
  } else {
    co_await TurnTowards(target);
  }
  float walked = 0;
  // Takes at least one step, then ends on arrival or after three seconds, which is at most about
  // 3.75 units at the default speed. Time counts even while the steps are held back, so a walk can
  // end short of its target.
  do {
    StepTowards(*this, target, speed);
    co_await NextFrame();
    walked += DeltaTime();
  } while (localPosition() != target && walked < kLongestWalkSeconds);
  state = State::EATING;
  CowBrain();
}

Routine BovineBehaviour::TurnTowards(Vec3 target) {
  constexpr float kTurnSeconds = 8.5f, kDrawnFacing = 90;
  const float goal = AngleOf((target - localPosition()).xy()) - kDrawnFacing;
  // The turn takes its full time however small the angle, and the walk waits for it.
  for (float turned = 0; turned <= kTurnSeconds; turned += DeltaTime()) {
    // Each frame closes a share of the angle that is left, 2.5% at speed 1.25 and 0.02 s a frame,
    // so the turn slows as it nears the goal. The clamp keeps a long frame from overshooting.
    if (!LeftAlone()) SetLocalAngle(localAngle() + AngleBetween(localAngle(), goal) * Clamp01(speed * DeltaTime()));
    co_await NextFrame();
  }
}

void BovineBehaviour::ShowWalking(bool walking) {
  if (const auto animator = Get<Animator>(); animator && animate) animator->SetBool("walk", walking);
}

void TargetRandomXPos::Start() {
  originalPos_ = localPosition();
  StartRoutine(UpdatedRandomX());
}

Routine TargetRandomXPos::Shuttle(bool glide) {
  while (true) {
    // The rises are added to the current height, not the first one, so it comes back to its
    // starting height when minY and maxY are equal.
    co_await Visit(originalPos_.x - minX, -minY, glide);
    co_await Visit(originalPos_.x + maxX, maxY, glide);
    co_await NextFrame();
  }
}

Routine TargetRandomXPos::Visit(float x, float rise, bool glide) {
  const Vec3 target{x, localPosition().y + rise, localPosition().z};
  // A jump already has the target's x, so the loop below is skipped and just the rest remains.
  if (!glide) SetLocalPosition(target);
  while (localPosition().x != target.x) {
    StepTowards(*this, target, speed);
    co_await NextFrame();
  }
  co_await Seconds(Decor().Real(minDelay, maxDelay));
}

void RandomDestinationMover::Start() { StartRoutine(NewRandomPos()); }

void RandomDestinationMover::Update() {
  if (localPosition().x != newPos.x && localPosition().y != newPos.y) StepTowards(*this, newPos, movespeed);
}

Routine RandomDestinationMover::RandomPos() {
  while (true) co_await PauseThenAimAt(Decor().Real(minX, maxX));
}

Routine RandomDestinationMover::NewRandomPos() {
  // The pause runs from the choice of a target, not from arrival. A crossing of 18 units at speed
  // 3 takes about 6 s, so after a pause of 4 s the mover is still on its way and gets a new height
  // at the same edge.
  while (true) {
    while (localPosition().x > minX) co_await PauseThenAimAt(minX);
    while (localPosition().x < maxX) co_await PauseThenAimAt(maxX);
    co_await NextFrame();
  }
}

Routine RandomDestinationMover::PauseThenAimAt(float x) {
  co_await NextFrame();
  co_await Seconds(Decor().Real(minDelay, maxDelay));
  // Set after the pause, so Update keeps to the earlier target until then.
  newPos = {x, Decor().Real(minY, maxY), localPosition().z};
}

}  // namespace vorby
