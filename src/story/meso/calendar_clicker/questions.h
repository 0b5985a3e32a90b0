// The questions of Calendar Clicker.
#pragma once

#include "story/meso/common/lock_question.h"

namespace vorby::meso::calendar_clicker {

/// A division by 3, 4 or 8, on whichever of the outside wheel's two faces holds the number that is divided.
LockQuestion DrawDivision(RandomSource& random);

}  // namespace vorby::meso::calendar_clicker
