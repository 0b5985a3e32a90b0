// The questions of Calendar Clicker.
#pragma once

#include "story/meso/common/lock_question.h"

namespace vorby::meso::calendar_clicker {

/// The numbers round the outside wheel, which is multiplied, and the inside wheel.
inline const std::vector<int> kOutsideNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kInsideNumbers{3, 4, 8};

/// A division by 3, 4 or 8, on whichever of the outside wheel's two faces holds the number that is divided.
LockQuestion DrawDivision(RandomSource& random);

}  // namespace vorby::meso::calendar_clicker
