/*
 * These components run in each frame and copy part of another node's movement, position or facing.
 * Parallax layers work from the change since the last frame, so OnEnable must record the camera's
 * position first.
 */
#include "framework/effects/followers.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace vorby {

void ParallaxLayer::OnEnable() {
  camera_ = Find("Map Cam");
  if (!camera_) camera_ = MainCamera()->object();
  options_ = camera_->Get<ParallaxOption>();
  previousCameraPosition_ = camera_->position();
}

void ParallaxLayer::LateUpdate() {
  const Vec3 moved = camera_->position() - std::exchange(previousCameraPosition_, camera_->position());
  const bool switchedOn = options_ && options_->moveParallax;
  const bool wasOn = std::exchange(previousMoveParallax_, switchedOn);
  // The stored position is already up to date, so just this frame's jump is dropped.
  if (switchedOn && !wasOn) return;
  Move(Vec3{moved.x * speedX, moved.y * speedY} * (moveInOppositeDirection ? -1 : 1));
}

void CameraFollow_Other::Update() {
  if (followee) SetPosition(followee->position() + offset);
}

void Billboard::LateUpdate() {
  if (!trackme) return;
  constexpr Vec3 kForward{0, 0, 1};
  const Vec3 theirs = trackme->rotation() * kForward;
  // Rounding can take the sine slightly past 1, where asin has no result, hence the clamp below.
  const float rise = (rotation() * kForward).y;
  SetRotation(
      Quat::FromEuler({-std::asin(std::clamp(rise, -1.f, 1.f)) / kRadiansPerDegree, AngleOf({theirs.z, theirs.x}), 0}));
}

}  // namespace vorby
