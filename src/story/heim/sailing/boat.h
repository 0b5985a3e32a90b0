#pragma once

#include <deque>
#include <optional>

#include "engine/scene/component.h"
#include "story/common/touch_surface.h"

namespace vorby::heim::sailing {

/// The pupil's boat. It is pushed towards a finger that is held on the water, or that has taken hold of the boat
/// itself, and otherwise drifts downstream.
class BoatController : public Component {
 public:
  static constexpr float kRadius = 0.8f;

  Ref<story::TouchSurface> water;  ///< what is touched to steer
  Ref<Node> hull;                  ///< turns the way it is going
  Rect limits;
  bool drifts = true;

  /// Where the finger that steers it is, while one is held.
  std::optional<Vec2> HeldPoint() const;
  /// How hard it meets something that floats down the river at that speed.
  float ImpactSpeed(float travelSpeed) const;

  void PhysicsStep() override;

 private:
  Vec2 Push() const;

  Vec2 velocity_;
  std::deque<Vec2> queue_;  ///< its latest velocities
};

}  // namespace vorby::heim::sailing
