// Pictures of things to count.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// Red counters and then yellow ones, on as many ten frames as they need.
Figure TenFrames(int red, int yellow = 0);
/// The spots of a dice, from 0 to 9.
Figure Dice(int spots);
/// Ten rows of ten squares, shaded row by row from the top left.
Figure HundredSquare(int shaded);
/// That many of a picture, such as "stock/red-apple", on a tray in rows of five. The last few can be crossed out.
Figure Group(const std::string& picture, int count, int crossedOut = 0);
/// A sign to stand between two figures: "+".
Figure Sign(const std::string& sign);

}  // namespace vorby::topics::pictures
