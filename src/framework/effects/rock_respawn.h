#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// A trigger at the edge of a slingshot field: it sends a "Rock" back to "Respawn", and bursts a "Balloon".
class RockRespawn : public Component {
 public:
  /// Whether "Player" is sent "RockOutOfBounds", to end the shot and tell the pupil.
  bool isW2L2S1 = false;

  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace vorby
