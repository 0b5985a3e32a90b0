// Solids, seen from a little above and to one side with their hidden edges dashed, and their nets.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// "Cube", "Cylinder", "TriangularPrism" and the rest; an empty figure for a name that is no solid.
Figure SolidShape(const std::string& name);

/// Squares laid out in rows, one for each "x": {".x..", "xxxx", ".x.."}.
Figure SquareNet(const std::vector<std::string>& rows);
/// A regular base with a triangle on each side.
Figure PyramidNet(int sides);
/// A strip of rectangles with a regular end on each side.
Figure PrismNet(int sides);

}  // namespace vorby::topics::pictures
