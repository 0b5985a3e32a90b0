// The angles of Banana Bait: each question is an angle in whole degrees, with the four numbers that the monkeys
// carry, only one of them its size.
#pragma once

#include <vector>

namespace vorby::reravezud::banana_bait {

struct AngleQuestion {
  int degrees = 0;          ///< measured anticlockwise from the first arm to the second
  int turn = 0;             ///< of the first arm from the horizontal, for variety
  std::vector<int> values;  ///< the right one among them, each at least 30 degrees from the others
};

/// Forty questions, from small acute angles to reflex ones.
std::vector<AngleQuestion> AllAngles();

}  // namespace vorby::reravezud::banana_bait
