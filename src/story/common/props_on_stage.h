// Where a scenery prop's pictures lie on the stage, for the places that show a prop only while it is clear of the
// bar or of the screen's sides, and a fade for the props of a place that travels past the screen's sides.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vorby::story {

/// The box on the stage round all the pictures of `prop`, or nothing when it has none or there is no camera.
inline std::optional<Rect> PicturesOnStage(Ref<Node> prop) {
  const Ref<Camera> camera = MainCamera();
  if (!camera) return std::nullopt;
  std::optional<Rect> all;
  for (const Ref<Sprite>& look : prop->GetAllInChildren<Sprite>()) {
    const Vec2 low = camera->WorldToStage(Vec3(look->bounds().min, 0)),
               high = camera->WorldToStage(Vec3(look->bounds().max, 0));
    const Rect on{{std::min(low.x, high.x), std::min(low.y, high.y)},
                  {std::max(low.x, high.x), std::max(low.y, high.y)}};
    all = all ? Rect{{std::min(all->min.x, on.min.x), std::min(all->min.y, on.min.y)},
                     {std::max(all->max.x, on.max.x), std::max(all->max.y, on.max.y)}}
              : on;
  }
  return all;
}

/// From 0, where `on` reaches a side of the screen, to 1, where it lies `fadeUnits` or more inside both sides.
inline float InsideTheSides(const Rect& on, float fadeUnits) {
  const Rect screen = Screen();
  return Clamp01(std::min(on.min.x - screen.min.x, screen.max.x - on.max.x) / fadeUnits);
}

/// Fades each child of its object (each prop of a place that travels) out as it nears a side of the screen and in as
/// it comes in, so that no sliver of a tower, a palm or a house shows cut by an edge.
class FadesAtTheSides : public Component {
 public:
  float fadeUnits = 1.5f;
  /// Fades its object as one prop, for a prop that lies among other things that do not fade.
  bool asOne = false;

  void LateUpdate() override {
    if (asOne) {
      Fade(object());
      return;
    }
    for (const Ref<Object>& prop : object()->children()) Fade(prop);
  }

 private:
  void Fade(const Ref<Object>& prop) const {
    if (const std::optional<Rect> on = PicturesOnStage(prop)) prop->SetOpacity(InsideTheSides(*on, fadeUnits));
  }
};

}  // namespace vorby::story
