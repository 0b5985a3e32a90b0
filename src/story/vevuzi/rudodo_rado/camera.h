// Rudodo Rado's camera: an opening glide from the sky down into the valley, and two zones that frame the pile of
// sticks or the trees as Vorby walks between them.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "framework/minigame/generic_settings.h"

namespace vorby::vevuzi::rudodo_rado {

/// Glides the camera from `startPos` to `endPos` a step each frame, the step growing by a tenth every tenth of a
/// second, whatever the time scale. It waits at `startPos` until the start page has closed, so that the child sees it.
class CameraPan : public Component {
 public:
  bool doStuff = true;
  Vec3 startPos, endPos;
  float speed = 1;  ///< a hundredth of a unit each frame
  Ref<Node> camera;
  Ref<GenericSettings> gs;  ///< the level, whose start page hides the valley

  void Start() override;
  bool panning() const { return panning_; }

 private:
  Routine Pan();
  Routine SpeedIncrease();
  bool panning_ = false;
};

/// A zone of the valley: when Vorby walks into it the camera moves to its view, and the other zone of its pair takes
/// over until he walks into that one.
class CameraSwitch : public Component {
 public:
  Vec3 switchPos;
  Ref<CameraSwitch> otherTriggerZone;
  Ref<Camera> mapcam;
  Ref<Node> watched;  ///< Vorby
  Rect area;          ///< of the world
  /// The opening glide, which the zones wait for.
  Ref<CameraPan> pan;

  void OnEnable() override;
  void Update() override;

 private:
  bool inside_ = false;
};

}  // namespace vorby::vevuzi::rudodo_rado
