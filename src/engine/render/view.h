#pragma once

#include "engine/core/maths.h"

namespace vorby {

class Camera;

/// How a camera, or the stage itself, maps the world on to a rectangle.
struct View {
  /// A perspective camera shows nothing nearer than this.
  static constexpr float kNearest = 0.05f;

  /// Gives (x, y, w): the point appears at (x / w, y / w), and w is 1 unless there is perspective.
  Matrix projection;
  Rect area;
  float scale = 1;  ///< the length that a unit takes in `area`, where w is 1
  Vec3 forward{0, 0, 1};
  bool perspective = false;

  static View Of(const Camera& camera, Rect area);
  static View OfStage(Rect area);

  /// Where a point in the form (x, y, w) appears.
  static Vec2 Flatten(Vec3 projected);
};

}  // namespace vorby
