// Angles and lines, drawn at their true sizes. Degrees run anticlockwise from the right.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

struct MarkedAngle {
  int degrees = 0;
  /// A "?" is picked out as the angle to find.
  std::string label;
};

/// Angles side by side at one point: a single angle, some on a straight line, or some all the way round. Among
/// several, one with no label is not marked.
Figure AnglesAtPoint(const std::vector<MarkedAngle>& angles);
/// A convex polygon with these angles, which must add up to the right total.
Figure PolygonWithAngles(const std::vector<MarkedAngle>& angles);

/// Straight lines that cross in the middle, or lie side by side where they slope alike.
Figure StraightLines(const std::vector<int>& degrees);
/// An arrow on a dial, to turn.
Figure Pointer(int degrees);

}  // namespace vorby::topics::pictures
