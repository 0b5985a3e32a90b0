// Vorby as a snake. He moves only while he is steered, and never grows.
#pragma once

#include <deque>

#include "framework/widgets/steering.h"

namespace vorby::meso::slithery_snake {

/// Lies on the field, whose collider is what a finger holds. Positions are local to the field.
class Snake : public Component {
 public:
  float speed = 6;        ///< units a second
  float turnSpeed = 600;  ///< degrees a second
  Rect limits;            ///< of the head
  Ref<Node> head;
  std::vector<Ref<Node>> segments;  ///< from the neck to the tail
  Ref<Steering> joystick;

  void Start() override;
  void OnDrag() override;
  void PhysicsStep() override;

 private:
  /// Starts a short burst of movement in that direction.
  void Shift(Vec2 direction);
  void ShowBody();

  std::deque<Vec2> positions_;  ///< the head's trail, newest first
  float wantedAngle_ = 0;
  float burstLeft_ = 0;  ///< seconds
};

}  // namespace vorby::meso::slithery_snake
