// Numbers shown place by place. Each throws for a number that it has too few places for.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// A column of counters for each of two to seven places, with the ones on the right.
Figure PlaceValueGrid(int number, int places);
/// The same for two to four digits from the ones down, with a decimal point after the first column.
Figure DecimalGrid(const std::vector<int>& digits);
/// Cubes, flats, rods and units, for a number up to 9,999.
Figure BaseTenBlocks(int number);

}  // namespace vorby::topics::pictures
