/*
 * Steers the boat by forces: a held finger pushes, the current pulls down and drag slows, and each
 * physics step turns the sum into a velocity and a place within limits. The latest velocities are
 * kept so that a collision is judged by the recent average, not by one step.
 */
#include "story/heim/sailing/boat.h"

#include <numeric>

#include "engine/input/pointer.h"
#include "framework/motion/travel.h"

namespace vorby::heim::sailing {
namespace {

constexpr float kPush = 50, kCurrent = 4;  ///< units a second, each second
constexpr float kDrag = 6;
constexpr float kNearEnough = 1;
constexpr float kDegreesPerSideSpeed = -5.5f;
constexpr size_t kRememberedSteps = 8;

}  // namespace

std::optional<Vec2> BoatController::HeldPoint() const {
  if (PressedObject() == object()) return input::PointerPosition();
  return water->HeldPoint();
}

Vec2 BoatController::Push() const {
  const Vec2 here = position().xy();
  const Vec2 way = HeldPoint().value_or(here) - here;
  // No finger means no distance, hence no push. The same test stops the boat trembling around a
  // finger it has reached.
  return Length(way) > kNearEnough ? Normalised(way) * kPush : Vec2{};
}

void BoatController::PhysicsStep() {
  // Drag sets the top speed, about 50 / 6 = 8.3.
  velocity_ += (Push() - Vec2{0, drifts ? kCurrent : 0} - velocity_ * kDrag) * DeltaTime();
  const Vec2 wanted = position().xy() + velocity_ * DeltaTime();
  const Vec2 place = NearestIn(limits, wanted);
  if (place.x != wanted.x) velocity_.x = 0;
  if (place.y != wanted.y) velocity_.y = 0;
  SetPosition(place);
  hull->SetAngle(velocity_.x * kDegreesPerSideSpeed);

  if (queue_.size() == kRememberedSteps) queue_.pop_front();
  queue_.push_back(velocity_);
}

float BoatController::ImpactSpeed(float travelSpeed) const {
  const Vec2 mean = std::accumulate(queue_.begin(), queue_.end(), Vec2{}) / std::max<float>(1, queue_.size());
  // The river's speed is added because the two approach: upstream at 2 against 3 makes 5.
  return Length(mean + Vec2{0, travelSpeed});
}

}  // namespace vorby::heim::sailing
