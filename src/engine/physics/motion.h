#pragma once

#include "engine/physics/solver.h"

namespace vorby::physics {

/// A dynamic body's last step. Frames fall between steps, so its object is shown part of the way along that step, and
/// is put at the end of it only while physics is at work. The game may move the object at either time.
class Motion {
 public:
  explicit Motion(const BodyBase& body);

  /// Takes over whatever the game has done to the object's placement since it was last shown.
  void NoticeChanges(const BodyBase& body);
  void StepTo(const Pose& pose);
  /// Puts the object that share of the way along the last step.
  void Show(BodyBase& body, float share);

  const Pose& pose() const { return to_; }
  Vec3 travel() const { return to_.position - from_.position; }

 private:
  Pose from_, to_;
  Pose shown_;
  Vec3 velocityWhenShown_;
};

}  // namespace vorby::physics
