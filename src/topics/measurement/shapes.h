// Shapes drawn in proportion, with their sides marked in centimetres.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::measurement {

Figure Rectangle(double length, double width);
/// Its ends are squares.
Figure Cuboid(double length, double side);

}  // namespace vorby::topics::measurement
