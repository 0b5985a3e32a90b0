/*
 * Takes a rock through loading, pulling, launch and reloading, and draws the sling's two bands to
 * match. A release on an idle rock runs Load, whose routine marks rock and sling as loaded after a
 * short delay; a later press, drag and release end in Launch. The rock drives the sling through
 * Take, Stretch, Release and Empty, and Sling::LateUpdate redraws the bands from the state those
 * leave behind.
 */
#include "story/common/sling.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace vorby::story {
// The sling.

void Sling::Take(Ref<SlingRock> rock) {
  // The sling is claimed here, before loaded_ turns true, so another rock's OnRelease already
  // finds it taken during the loading delay.
  rock_ = rock;
  loaded_ = false;
  Stretch(seat->position());
}

void Sling::Stretch(Vec3 to) {
  released_ = false;
  if (leftBand) leftBand->points = {leftPost->position(), to};
  if (rightBand) rightBand->points = {rightPost->position(), to};
}

void Sling::Release(Vec3 from) {
  released_ = true;
  releasedFrom_ = from;
  releasedAt_ = static_cast<float>(Now());
}

void Sling::Empty() {
  rock_ = {};
  loaded_ = false;
}

void Sling::LateUpdate() {
  const Vec3 rest = seat->position();
  if (!released_) {
    const Vec3 to = rock_ ? rock_->position() : rest;
    if (leftBand) leftBand->points = {leftPost->position(), to};
    if (rightBand) rightBand->points = {rightPost->position(), to};
    return;
  }
  const float length = Distance(releasedFrom_, rest);
  // A rock let go 2.5 units from the seat at speed 20 has a share of 0.4 after 0.05 seconds and 1
  // after 0.125. A zero length would divide by zero, so it counts as already back.
  const float share =
      length > 0 ? std::clamp(speed * (static_cast<float>(Now()) - releasedAt_) / length, 0.f, 1.f) : 1.f;
  const Vec3 end = Lerp(releasedFrom_, rest, share);
  if (leftBand) leftBand->points = {leftPost->position(), end};
  if (rightBand) rightBand->points = {rightPost->position(), end};
}

// The rock.

Vec2 SlingRock::launchVelocity() const { return pull_ * multiplier; }

void SlingRock::OnPress() {
  if (!loaded_) return;
  pressedAt_ = PointerAt(this).xy();
  heldAt_ = position();
  pull_ = {};
  pulling_ = true;
  RemoveDots();
  for (int i = 0; i < lineParts; ++i) {
    const Ref<Object> copy = Instantiate(dot);
    copy->SetActive(false);
    dots_.push_back(copy);
  }
}

void SlingRock::OnDrag() {
  if (!loaded_ || !pulling_) return;
  // With the default longestPull, a press at x = 3 dragged to x = 1 pulls 2 units, dragged to x =
  // 0 stops at 2.5, and dragged to x = 4 pulls nothing.
  const Vec2 pointer = PointerAt(this).xy();
  // Only back and down from where the press began, and no further than the bands reach.
  pull_ = {std::clamp(pressedAt_.x - pointer.x, 0.f, longestPull.x),
           std::clamp(pressedAt_.y - pointer.y, 0.f, longestPull.y)};
  SetPosition({heldAt_.x - pull_.x, heldAt_.y - pull_.y, heldAt_.z});
  PlaceDots();
  sling->Stretch(position());
}

void SlingRock::OnRelease() {
  if (loaded_ && pulling_) return Launch();
  // A press made before the rock was loaded never set pulling_, so its release neither fires the
  // rock nor loads it again.
  if (loaded_ || loading_ || shot_ || !sling || sling->loaded()) return;
  if (canLoad && !canLoad(*this)) return;
  Load();
}

void SlingRock::OnDestroy() {
  RemoveDots();
  // After a launch the sling may already hold another rock, which must stay there when this one
  // goes.
  if (sling && sling->loaded() == Ref<SlingRock>(this)) sling->Empty();
}

void SlingRock::Load() {
  // It passes through everything while in the sling; what was solid becomes so again after the launch.
  solid_.clear();
  for (const Ref<Collider>& collider : object()->GetAllInChildren<Collider>()) {
    // Colliders that were triggers beforehand stay out of solid_, so AfterLaunch does not turn
    // them solid.
    if (collider->isTrigger) continue;
    collider->isTrigger = true;
    solid_.push_back(collider);
  }
  const Vec3 seat = sling->seat->position();
  SetPosition({seat.x, seat.y, position().z});
  SetLocalAngle(0);
  if (const Ref<Body2D> body = Get<Body2D>()) {
    body->kinematic = true;
    body->gravityScale = 0;
    body->velocity = {};
    body->angularVelocity = {};
  }
  sling->Take(this);
  loading_ = true;
  StartRoutine(BecomeLoaded(), "BecomeLoaded");
}

Routine SlingRock::BecomeLoaded() {
  co_await Seconds(kLoadedAfter);
  loading_ = false;
  loaded_ = true;
  sling->loaded_ = true;
}

void SlingRock::Launch() {
  sling->Release(position());
  if (const Ref<Body2D> body = Get<Body2D>()) {
    body->kinematic = false;
    body->gravityScale = 1;
    // This reads pull_, so it has to come before pull_ is cleared below. A pull of (2, 1) at
    // multiplier 6 gives (12, 6).
    const Vec2 velocity = launchVelocity();
    body->velocity = {velocity.x, velocity.y, 0};
  }
  shot_ = true;
  loaded_ = false;
  pulling_ = false;
  pull_ = {};
  RemoveDots();
  // Emptied before onLaunch, so the callback finds the sling free. released_ stays true, which
  // keeps the bands springing back.
  sling->Empty();
  if (onLaunch) onLaunch(this);
  StartRoutine(AfterLaunch(), "AfterLaunch");
}

Routine SlingRock::AfterLaunch() {
  co_await Seconds(kSolidAfter);
  for (const Ref<Collider>& collider : solid_) {
    if (collider) collider->isTrigger = false;
  }
  co_await Seconds(kReloadAfter - kSolidAfter);
  shot_ = false;
}

void SlingRock::PlaceDots() {
  const Vec2 velocity = launchVelocity();
  const float gravity = -Gravity().y;
  for (int k = 0; k < std::ssize(dots_); ++k) {
    // The first dot would lie on the rock itself.
    if (k == 0 || velocity.x <= 0) {
      dots_[k]->SetActive(false);
      continue;
    }
    // Time comes from the distance across, which is why a velocity.x of zero or less is turned
    // away above. At (12, 6) the fourth dot lies 2 units on, reached in 1/6 second: 1 unit up,
    // less about 0.14 under a gravity of 10.
    const float across = kDotSpacing * k, seconds = across / velocity.x;
    const float height = position().y + velocity.y * seconds - gravity * seconds * seconds / 2;
    dots_[k]->SetPosition({position().x + across, height, dots_[k]->position().z});
    dots_[k]->SetActive(height >= lowestDot);
  }
}

void SlingRock::RemoveDots() {
  for (const Ref<Object>& copy : dots_) {
    if (copy) Destroy(copy);
  }
  dots_.clear();
}

}  // namespace vorby::story
