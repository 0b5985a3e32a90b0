// A smooth line through points that move, such as the links of a rope.
#pragma once

#include <optional>

#include "engine/render/shapes.h"

namespace vorby {

/// Marks a point that the curved line of an object above it passes through.
class CurvedLinePoint : public Component {};

/// Draws a smooth line, in the world, through the curved-line points on its object and below it, in the order of the
/// tree. The line is redrawn only when a point has moved; its points can be read back as drawn.
class CurvedLineRenderer : public Component {
 public:
  float lineSegmentSize = 0.15f;  ///< about this far between the points of the drawn line
  float lineWidth = 0.1f;
  /// When set, the line fades from the first colour at its first point to the second at its last.
  std::optional<Colour> c1, c2;
  /// On its object; made when it is first needed.
  Ref<Line> line;

  void LateUpdate() override;
  /// Follows the points now, as it does at the end of every frame.
  void Redraw();
  /// Of the drawn line, in the world; empty until it has been drawn.
  const std::vector<Vec3>& points();

 private:
  std::vector<Vec3> linePositionsOld_;
};

}  // namespace vorby
