// The questions of Dividing Wall: exact divisions from its sheet.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::meso::dividing_wall {

/// The digits of the longest quotient.
inline constexpr int kMostSlots = 3;

/// An exact division.
struct BreakoutQ {
  int bigNumber = 0, smallNumber = 1;
};

/// Takes a division from `deck`, which is dealt afresh from the sheet once it is empty, so that none comes twice
/// before all have been asked.
BreakoutQ DealDivision(std::vector<BreakoutQ>& deck, RandomSource& random);

}  // namespace vorby::meso::dividing_wall
