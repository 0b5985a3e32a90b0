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

/// How a question's angle is drawn, in degrees anticlockwise from the right: its two arms, and the turn marked
/// between them, which runs anticlockwise from the first arm to the second and so is always the size asked, reflex
/// or not; a right angle is marked with a square.
struct AngleMarks {
  float firstArm = 0, secondArm = 0;
  bool square = false;
};
AngleMarks MarksOf(const AngleQuestion& question);

}  // namespace vorby::reravezud::banana_bait
