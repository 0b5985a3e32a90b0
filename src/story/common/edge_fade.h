#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace vorby::story {

/// Fades a travelling number out before it leaves an area, so that half of a 16 is never taken for a 6.
class EdgeFade : public Component {
 public:
  /// Where its object can be seen, in the world.
  Rect area;
  /// How far inside the area's sides it has come back to full strength.
  float fadeUnits = 0.4f;

  void LateUpdate() override {
    const Vec2 toMin = position().xy() - area.min, toMax = area.max - position().xy();
    SetOpacity(Clamp01(std::min({toMin.x, toMin.y, toMax.x, toMax.y}) / fadeUnits));
  }
};

}  // namespace vorby::story
