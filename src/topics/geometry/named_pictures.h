// The pictures that a geometry row can name. A name may end in ".jpg", and some take numbers after it.
//
//   Kite, Cube, ...            a flat shape or a solid; "Kite 90" has a dashed line at that angle
//   Pattern Circle Square ...  shapes in a row, and a "?" for the next
//   Net .x.. xxxx .x..         PyramidNet 4    PrismNet 3
//   Angle 40                   Lines 0 90      Pointer 90
//   Radius 6                   Diameter 12     Circumference
//   Triangleangles 50 60       the known angles, with the last to find; likewise Polygonangles, Lineangles, Pointangles
//   Triangleangles2 40         an isosceles triangle's top angle
//   Crossangles 40             two crossing lines, with the opposite angle to find
//
// The rest take their numbers from the row's right answer or its question, so they cannot disagree with them.
//   firstquadgrid, fullquadgrid  mark the answer       grid2squares  marks it as a corner of a square
//   grid                         marks every point that the question names
//   Gridsquaremirror             marks the answer's reflection in the y axis
//   Gridsquare                   marks the point that the question's translation, "(3, -2)", takes to the answer
//   rectlongside, rectshortside  a rectangle, twice as long as wide, with the answer as that side
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::geometry {

/// Empty for an empty name. Throws for a name that is no picture, or numbers that do not make one.
Figure NamedPicture(const std::string& name, const std::string& question = "", const std::string& answer = "");

}  // namespace vorby::topics::geometry
