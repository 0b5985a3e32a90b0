#pragma once

#include <algorithm>

#include "engine/core/maths.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace vorby::story {

/// Whether all of a thing `halfWidth` either side of `x` in the world lies on the screen, a little in from its sides,
/// so that no word, letter or number that travels across is shown cut by an edge.
inline bool WhollyInSight(float x, float halfWidth) {
  constexpr float kMargin = 0.2f;
  const Rect screen = Screen();
  return x - halfWidth - kMargin >= screen.min.x && x + halfWidth + kMargin <= screen.max.x;
}

/// How strongly to show a thing `halfWidth` either side of `x` that travels across the screen: fully once it is wholly
/// on it, fading over `fadeUnits` as it nears a side, and not at all once any of it would be cut, so that a boat, a
/// dragon or a blimp is never seen in part. One faded below a half is as good as gone: it carries and catches no one.
inline float SideFade(float x, float halfWidth, float fadeUnits = 1) {
  const Rect screen = Screen();
  return Clamp01(std::min(x - halfWidth - screen.min.x, screen.max.x - x - halfWidth) / fadeUnits);
}

/// Fades its object, `halfWidth` either side of its origin, away whole as it slides out past a side of the screen and
/// back as it slides in, as scenery on a scrolling wall does. A prop that stands still fades over next to nothing: it
/// shows whole where the screen is wide enough for it and not at all where it is not, never dimmed.
class FadeAtSides : public Component {
 public:
  float halfWidth = 1;
  float fadeUnits = 1;

  void LateUpdate() override { SetOpacity(SideFade(position().x, halfWidth, fadeUnits)); }
};

}  // namespace vorby::story
