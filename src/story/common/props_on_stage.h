// Where a scenery prop's pictures lie on the stage, for the places that show a prop only while it is clear of the
// bar or of the screen's sides.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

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

}  // namespace vorby::story
