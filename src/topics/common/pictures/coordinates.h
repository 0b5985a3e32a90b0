// Coordinate grids with numbered axes.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

struct CoordinateGridParts {
  /// From -5 to 5, and not from 0 to 10. Either grid doubles its reach when a point needs it.
  bool fourQuadrants = false;
  /// Each is marked by an object named "Point".
  std::vector<Vec2> points;
  /// The corners of a shape to shade.
  std::vector<Vec2> shape;
  /// Whether the y axis is picked out as a mirror line.
  bool mirror = false;
};

/// Throws for a point that lies beyond the larger grid.
Figure CoordinateGrid(const CoordinateGridParts& parts);

}  // namespace vorby::topics::pictures
