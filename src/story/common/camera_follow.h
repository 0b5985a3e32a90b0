// Keeps one thing level with another sideways: a camera that follows a runner, or a prop that goes along with it.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

class CameraFollow : public Component {
 public:
  Ref<Node> objectToFollow;
  /// Only while the followed object's x lies within these, both included, does its own x follow.
  float xLimitLower = 0, xLimitUpper = 0;
  /// It glides into place when shown, rather than jumping to the followed x.
  bool isCamera = false;
  /// It also takes the followed object's x and z every frame.
  bool isObject = false;

  void OnEnable() override;
  void Update() override;
};

}  // namespace vorby
