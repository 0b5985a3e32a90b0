// Rings that spread like a sonar pulse where the pupil taps: a ping object carries a ring on itself and on each of its
// children, and `Ping` starts them one after another, the deepest first. Each grows as it fades and then removes its
// object; a pause removes them at once.
#pragma once

#include "engine/render/shapes.h"

namespace vorby::reravezud {

/// A circle drawn by the `Line` on its object, which can grow and fade once.
class CircleLineRenderer : public Component {
 public:
  float radius = 0;  ///< now, in the line's units
  int points = 4;    ///< corners of the circle
  Colour colour = kWhite;
  float interval = 0.1f;  ///< seconds between one ring's start and the next's, in `Ping`
  float lifefime = 0.8f;  ///< seconds that a ring grows for
  float pingRadius = 3;   ///< its radius at the end
  bool ping = false;      ///< growing
  float timer = 0;        ///< the scene time at which it started to grow

  /// Starts the rings on this object and below it, from the last to this one, `interval` apart.
  Routine Ping();
  void Update() override;

 private:
  void Redraw();
  float previousRadius_ = -1;
  int previousPoints_ = 0;
};

struct PingOptions {
  int rings = 3;
  Colour colour = kWhite;
  float reach = 3;  ///< the radius that each ring grows to
  float width = 0.08f;
};

/// A ping object: a ring on it and each of the others on a child of the one before. It spreads from `at` once its
/// `Ping` is started.
Ref<CircleLineRenderer> PingRings(Ref<Node> parent, Vec3 at, const PingOptions& options = {});

}  // namespace vorby::reravezud
