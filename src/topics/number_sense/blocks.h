// Base ten blocks for a two-digit number.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::number_sense {

/// Upright rods of ten, and then single cubes in columns of five.
Figure Blocks(int tens, int ones);

}  // namespace vorby::topics::number_sense
