#include "story/common/camera_follow.h"

#include <algorithm>

namespace vorby {
namespace {

/// The share of the gap closed in one second's frames, for a soft follow.
constexpr float kCatchUpRate = 5;

}  // namespace

void CameraFollow::OnEnable() {
  if (isCamera || isObject || !objectToFollow) return;
  const Vec3 own = position();
  SetPosition({objectToFollow->position().x, own.y, own.z});
}

void CameraFollow::Update() {
  if (!objectToFollow) return;
  const Vec3 followed = objectToFollow->position();
  if (isObject) SetPosition({followed.x, position().y, followed.z});
  if (followed.x < xLimitLower || followed.x > xLimitUpper) return;
  const Vec3 own = position();
  const float share = std::min(1.f, kCatchUpRate * DeltaTime());
  SetPosition({Lerp(own.x, followed.x, share), own.y, own.z});
}

}  // namespace vorby
