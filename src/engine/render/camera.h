#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vorby {

/// Shows the world, along its object's z axis, in a part of the stage or in a picture. The `Sky` layer is drawn before
/// all cameras and the layers from `Hud` on after them, by none of them.
class Camera : public Component {
 public:
  /// Half the height shown, in units. A flat camera shows every depth.
  float halfHeight = 9;
  /// Above 0, a perspective camera with this upright angle of view, in degrees.
  float fieldOfView = 0;
  /// Where on the stage it draws.
  Rect viewport = kStage;
  /// Cameras draw from the lowest priority up.
  int priority = 0;
  /// A bit for each group of objects that it shows.
  uint32_t groups = 1;
  /// Painted first, by its alpha.
  Colour background = kClear;
  /// When set, it draws into this `Picture::RenderTarget` instead of on the stage.
  Picture target;
  /// Whether the pointer touches things through it.
  bool picks = true;

  /// The point of the world at depth `z` that appears at a point of the stage.
  Vec3 StageToWorld(Vec2 stagePoint, float z = 0) const;
  Vec2 WorldToStage(Vec3 worldPoint) const;
  /// For a flat camera it starts far behind everything.
  Ray RayThrough(Vec2 stagePoint) const;
  /// What it shows at depth 0.
  Rect view() const;

  /// Draws its view now, enabled or not, and reads the pixels back. To keep them as a file:
  ///     data_files::Write("shots/hat.png", camera->Capture().ToPng());
  Image Capture(int width, int height) const;
  /// At the size of its `target`; without one it throws.
  Image Capture() const;

  void OnEnable() override;
  void OnDisable() override;
};

/// The current scene's "Main Camera".
Ref<Camera> MainCamera();
/// The live cameras, lowest priority first.
std::vector<Ref<Camera>> Cameras();

}  // namespace vorby
