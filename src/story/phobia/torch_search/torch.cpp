/*
 * Moves and draws the pool of light, and drifts the ghosts. Callers set a size; Update eases the
 * radius towards it and redraws the darkness, handle and ray, and LightAt reads the same radius,
 * so things brighten in step with the pool.
 */
#include "story/phobia/torch_search/torch.h"

#include <algorithm>
#include "framework/motion/travel.h"

namespace vorby::phobia::torch_search {
namespace {

// A size of 6 gives a radius of 4.08, whose width of 8.16 just fits kWidestRay.
constexpr float kRadiusPerSize = 0.68f;
constexpr float kGrowSpeed = 14;
/// How far beyond the pool's edge a thing starts to show.
constexpr float kGlimmer = 2;
/// The ray is as wide as the pool at its fullest; a wider pool, or none, has no ray.
constexpr float kWidestRay = 8.2f;
constexpr float kArrivalDistance = 0.5f, kGhostRadius = 1.8f;

}  // namespace

void TorchRestrictions::Steer(Vec2 direction) {
  const Vec2 to = position().xy() + direction * torchSpeed * DeltaTime();
  SetPosition(NearestIn(bounds, to));
}

void TorchRestrictions::SetSizeAtOnce(float newSize) {
  size = newSize;
  radius_ = size * kRadiusPerSize;
}

float TorchRestrictions::LightAt(Vec3 place) const {
  // At that radius a thing is fully lit up to 4.08, half lit at 5.08 and dark from 6.08. A size of
  // 0 darkens it at once, though the pool is still closing.
  return size > 0 ? InverseLerp(radius_ + kGlimmer, radius_, Distance(place, position())) : 0;
}

void TorchRestrictions::Update() {
  radius_ = MoveTowards(radius_, size * kRadiusPerSize, kGrowSpeed * DeltaTime(Clock::Real));
  darkness->borderWidth = std::max(0.0f, darkness->size.x / 2 - radius_);
  handle->SetAngle(AngleOf((position() - handle->position()).xy()));
  ray->points = {handle->ToWorld({1, 0}), position()};
  ray->endWidth = std::min(2 * radius_, kWidestRay);
  ray->SetEnabled(radius_ > 0 && 2 * radius_ <= kWidestRay);
}

bool GhostMovement::Covers(Vec3 point) const { return active() && Distance(point, position()) < kGhostRadius; }

void GhostMovement::SetWaypoint() {
  const int count = static_cast<int>(waypoints.size());
  // The step starts at 1 and wraps: from 4, a step of 3 among 6 leads to 1. The list must not be
  // empty.
  currentWaypoint_ = (currentWaypoint_ + Random().Range(1, count)) % count;
}

void GhostMovement::Update() {
  const Vec2 waypoint = waypoints.at(currentWaypoint_);
  if (Distance(position(), waypoint) <= kArrivalDistance) return SetWaypoint();
  SetPosition(MoveTowards(position().xy(), waypoint, ghostSpeed * DeltaTime()));
}

}  // namespace vorby::phobia::torch_search
