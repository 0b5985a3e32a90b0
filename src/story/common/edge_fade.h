#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace vorby::story {

/// Fades a travelling number out before it leaves an area, so that half of a 16 is never taken for a 6.
class EdgeFade : public Component {
 public:
  /// Where its object can be seen, in the world.
  Rect area;

  void LateUpdate() override {
    constexpr float kFadeUnits = 0.4f;
    const Vec2 toMin = position().xy() - area.min, toMax = area.max - position().xy();
    SetOpacity(Clamp01(std::min({toMin.x, toMin.y, toMax.x, toMax.y}) / kFadeUnits));
  }
};

}  // namespace vorby::story
