/*
 * Holds the rules of the game as plain functions: how a move changes the facing, how a sequence is
 * drawn and what a replay scores.
 */
#include "story/reravezud/monkey_business/moves.h"

namespace vorby::reravezud::monkey_business {
namespace {

constexpr int kPointsPerBonus = 3;

}  // namespace

int Turned(int facing, int move) {
  if (move == kLeftTurn) return (facing + 3) % 4;
  if (move == kRightTurn) return (facing + 1) % 4;
  return facing;
}

float FacingDegrees(int facing) {
  constexpr float kDegrees[] = {-90, 180, 90, 0};
  return kDegrees[((facing % 4) + 4) % 4];
}

Sequence NewSequence(RandomSource& random) {
  Sequence sequence;
  sequence.turns = random.Between(1, 4);
  sequence.turnDir = random.Chance() ? kLeftTurn : kRightTurn;
  for (int i = 0; i < kMoves; ++i) sequence.moves[i] = i < sequence.turns ? sequence.turnDir : random.Range(0, 3);
  return sequence;
}

// A miss resets the multiplier but keeps `correctAmount`: right, right, wrong, right gives 3, 9,
// 0, 12, and five right give 3, 9, 18, 30, 45. Places beyond a short answer score 0.
std::array<int, kMoves> ReplayPoints(const std::array<int, kMoves>& monkey, const std::vector<int>& pupil) {
  std::array<int, kMoves> points{};
  int multiplier = 0, correctAmount = 0;
  for (int i = 0; i < kMoves && i < static_cast<int>(pupil.size()); ++i) {
    if (pupil[i] == monkey[i]) {
      correctAmount += multiplier + 1;
      points[i] = kPointsPerBonus * correctAmount;
      ++multiplier;
    } else {
      multiplier = 0;
    }
  }
  return points;
}

}  // namespace vorby::reravezud::monkey_business
