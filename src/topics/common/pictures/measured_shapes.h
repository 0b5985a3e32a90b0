// Shapes drawn in proportion, with their sides marked. The unit follows each number as it is written: "cm", " cm".
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

Figure RectangleWithSides(double length, double width, const std::string& unit);
/// Its ends are squares.
Figure CuboidWithSides(double length, double side, const std::string& unit);

}  // namespace vorby::topics::pictures
