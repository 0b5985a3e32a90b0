// The pictures of the extra questions, made from the texts of their cells. All throw for cells that they cannot show.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::place_value {

/// A picture by name; several, separated by ";", stand side by side under "A", "B" and so on. The names are
///   frames 14           ten frames           blocks 345     base ten blocks
///   grid 345            a place value grid   red-apple 7    that many of a stock picture
///   line 0 100 10 70    a number line from 0 to 100 in tens, with its ends labelled and an arrow at 70
Figure NamedPicture(const std::string& names);

/// Ten frames; nothing for a number too large to count so.
Figure Frames(int counters, int framesInRow = 2);
/// The first value is the whole.
Figure Model(const std::vector<std::string>& values);
/// Six numbers from `first` on, with a "?" for the missing one.
Figure TrackFrom(int first, int missing);
/// Every whole number is labelled but the missing one, which has an arrow.
Figure LabelledLine(int low, int high, int missing);
/// Only the ends are labelled, and a 0 halfway. `steps` is the number of gaps between marks.
Figure PointedLine(int low, int high, int steps, int pointedAt);

}  // namespace vorby::topics::place_value
