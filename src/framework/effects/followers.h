// Objects that keep up with a camera or with another object.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// On the camera that parallax layers follow: their switch, and a place to come back to.
class ParallaxOption : public Component {
 public:
  /// Turning it on makes the layers ignore that frame's camera movement, so that the camera can be put elsewhere.
  bool moveParallax = false;
  Vec3 storedPosition;

  void SavePosition() { storedPosition = position(); }
  void RestorePosition() { SetPosition(storedPosition); }
};

/// Moves its object by a share of the movement of "Map Cam", or else of the main camera: the more, the further away
/// it seems.
class ParallaxLayer : public Component {
 public:
  float speedX = 0, speedY = 0;
  bool moveInOppositeDirection = false;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  Ref<Object> camera_;
  Ref<ParallaxOption> options_;
  Vec3 previousCameraPosition_;
  bool previousMoveParallax_ = false;
};

/// Keeps its object at a fixed offset from another.
class CameraFollow_Other : public Component {
 public:
  Ref<Node> followee;
  Vec3 offset;

  void Update() override;
};

/// Turns its object to face the way another does, keeping its own tilt.
class Billboard : public Component {
 public:
  Ref<Node> trackme;

  void LateUpdate() override;
};

}  // namespace vorby
