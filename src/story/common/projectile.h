#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace vorby::story {

/// A shot. It flies the way that its object is turned, and is gone when it leaves its range.
class Projectile : public Component {
 public:
  float speed = 0;  ///< units a second
  Rect range = kStage;

  void Update() override {
    Move(Direction(angle()) * speed * DeltaTime());
    if (!range.Contains(position().xy())) Destroy(this);
  }
};

}  // namespace vorby::story
