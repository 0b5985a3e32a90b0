#pragma once

#include "engine/render/screen.h"

namespace vorby::story {

/// Whether all of a thing `halfWidth` either side of `x` in the world lies on the screen, a little in from its sides,
/// so that no word, letter or number that travels across is shown cut by an edge.
inline bool WhollyInSight(float x, float halfWidth) {
  constexpr float kMargin = 0.2f;
  const Rect screen = Screen();
  return x - halfWidth - kMargin >= screen.min.x && x + halfWidth + kMargin <= screen.max.x;
}

}  // namespace vorby::story
