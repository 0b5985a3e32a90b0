// Flat shapes, drawn from their corners.
#pragma once

#include <optional>

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

using Corners = std::vector<Vec2>;

/// Shapes, solids and angles are drawn this large at the most.
inline constexpr float kShapeSize = 6;

/// It stands on a side, with its corners one unit from the origin.
Corners RegularPolygon(int sides);
Rect BoundsOf(const Corners& points);
/// Moves and scales points so that they are centred in a box and touch two of its sides.
Corners FittedInto(Corners points, Vec2 box);

/// The outline of "Circle", "Kite", "RightTriangle" and the rest, round its centre; empty for a name that is no shape.
/// A curve is a great many corners.
Corners OutlineOf(const std::string& name);
/// A named shape, with a dashed line through its centre at `lineDegrees` when that is given.
Figure FlatShape(const std::string& name, std::optional<float> lineDegrees = {});

enum class CirclePart { Radius, Diameter, Circumference };
/// A circle with one part picked out, and a label beside a radius or a diameter.
Figure MarkedCircle(CirclePart part, const std::string& label = "");

}  // namespace vorby::topics::pictures
