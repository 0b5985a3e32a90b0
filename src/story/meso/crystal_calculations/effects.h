// What moves by itself in the crystal shrine.
#pragma once

#include "engine/render/shapes.h"

namespace vorby::meso::crystal_calculations {

/// A crackling bolt from its object to a point that it travels to.
class Lightning : public Component {
 public:
  Ref<Line> outline, core;

  /// Sends the far end from the object to a local point.
  void GoToPoint(float seconds, Vec2 target);
  void Update() override;

 private:
  void Jitter();

  Vec2 end_, target_;
  float speed_ = 0;  ///< units a second
  float untilJitter_ = 0;
};
Ref<Lightning> AddLightning(Ref<Node> parent, Vec2 from);

/// Drifts along a wandering path, without leaving the stage.
class Firefly : public Component {
 public:
  void Update() override;

 private:
  Vec2 towards_;
};

/// Follows a target, but stays within `radius` of its parent's origin: the pupil of an eye.
class LookAt : public Component {
 public:
  Ref<Node> target;
  float radius = 0.3f;

  void Update() override { SetLocalPosition(MoveTowards(Vec3{}, parent()->ToLocal(target->position()), radius)); }
};

}  // namespace vorby::meso::crystal_calculations
