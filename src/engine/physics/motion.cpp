#include "engine/physics/motion.h"

namespace vorby::physics {
namespace {

/// A move along an axis that is shorter than this, and leaves the speed alone, steers a body; any other puts it there.
constexpr float kLongestNudge = 0.5f;
/// A turn of its parent changes a position by this much through rounding alone.
constexpr float kRounding = 1e-5f;

Pose PoseOf(const BodyBase& body) { return {body.position(), body.rotation()}; }

Quat Normalised(Quat q) {
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

Motion::Motion(const BodyBase& body) : from_(PoseOf(body)), to_(from_), shown_(from_) {}

void Motion::NoticeChanges(const BodyBase& body) {
  const Pose present = PoseOf(body);
  for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
    const float change = present.position.*axis - shown_.position.*axis;
    if (std::abs(change) < kRounding) continue;
    const float speed = body.velocity.*axis;
    if (std::abs(change) < kLongestNudge && speed != 0 && speed == velocityWhenShown_.*axis) {
      from_.position.*axis += change;
      to_.position.*axis += change;
    } else {
      from_.position.*axis = to_.position.*axis = present.position.*axis;
    }
  }
  if (present.rotation != shown_.rotation) from_.rotation = to_.rotation = present.rotation;
  shown_ = present;
}

void Motion::StepTo(const Pose& pose) {
  from_ = std::exchange(to_, pose);
  if (to_.rotation != from_.rotation) to_.rotation = Normalised(to_.rotation);
}

void Motion::Show(BodyBase& body, float share) {
  const bool arrived = share >= 1 || from_.rotation == to_.rotation;
  const Quat rotation = arrived ? to_.rotation : Slerp(from_.rotation, to_.rotation, share);
  if (rotation != body.rotation()) body.SetRotation(rotation);
  body.SetPosition(Lerp(from_.position, to_.position, share));
  shown_ = PoseOf(body);
  velocityWhenShown_ = body.velocity;
}

}  // namespace vorby::physics
