// Monkey Business's maths: moves, facings and turns by right angles, the monkey's sequences and the points that a
// copied sequence earns. No scene.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace vorby::reravezud::monkey_business {

/// The three emotes, then a quarter turn to the left and one to the right.
enum Move { kDance, kJump, kClap, kLeftTurn, kRightTurn };
/// As the pupil sees it: facing them, facing their left, its back to them, facing their right.
enum Facing { kFront, kLeft, kBack, kRight };

inline constexpr int kMoves = 5;

/// The facing after a move: a left turn goes from d to d - 1, a right turn to d + 1, round the four.
int Turned(int facing, int move);
/// The way the arrow of a facing points on the ground seen from above, in degrees anticlockwise from the pupil's right:
/// towards the pupil is -90.
float FacingDegrees(int facing);

struct Sequence {
  std::array<int, kMoves> moves{};
  int turns = 1;            ///< quarter turns at its start, 1 to 4
  int turnDir = kLeftTurn;  ///< the turn that they all are
};
/// Its first one to four moves are quarter turns all the same way, the rest emotes.
Sequence NewSequence(RandomSource& random);

/// What each copied move earns: a match adds one more to the run, and three times the running bonus, which a miss
/// does not reset; a miss earns nothing and starts the run again.
std::array<int, kMoves> ReplayPoints(const std::array<int, kMoves>& monkey, const std::vector<int>& pupil);

}  // namespace vorby::reravezud::monkey_business
