// The rules of Sorting Nuts: four nuts labelled with fractions on three screws. A nut may only rest on a nut with a
// larger fraction, and a puzzle is solved when all four stand on one screw, the largest at the bottom.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::sorting_nuts {

inline constexpr int kNuts = 4, kScrews = 3;

struct Fraction {
  int top = 1, bottom = 2;
  float value() const { return static_cast<float>(top) / static_cast<float>(bottom); }
};
/// Whether two fractions have the same value: 1/2 and 2/4 do.
bool SameValue(Fraction a, Fraction b);

/// The fractions that the nuts are labelled with, in the order of the level's text table.
inline constexpr std::array<Fraction, 11> kPool{
    {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}, {2, 5}, {3, 5}, {4, 5}, {3, 10}, {7, 10}, {9, 10}}};

/// Each screw's nuts from the bottom up, by number: nut 1 has the smallest fraction and nut 4 the largest.
using Stacks = std::array<std::vector<int>, kScrews>;

struct Puzzle {
  /// The pool entry of each nut, smallest fraction first; no two of the same value.
  std::array<int, kNuts> fractions{};
  Stacks stacks;
};

/// Four fractions of different values, and the nuts put on the screws: nuts 4 and 3 at the foot of two different
/// screws, then nut 2 and nut 1 each on top of a screw of its own choosing. So it always starts sorted but unsolved.
Puzzle DrawPuzzle(RandomSource& random);

/// How far the nuts' widths are evened out, from 0 to 1: the higher the score, the less their size tells the order.
float Tolerance(int score);
/// A nut's width, from 2.25 for nothing to 6 for a whole; at a tolerance of 1 every nut is 6 wide.
float NutWidth(float value, float tolerance);

/// Whether the top nut of `from` may go onto `to`: onto an empty screw or a nut with a larger fraction.
bool CanMove(const Stacks& stacks, int from, int to);
/// Moves it; the caller has asked `CanMove`.
void Move(Stacks& stacks, int from, int to);
bool Solved(const Stacks& stacks);

/// The points for a solved puzzle, and what a refused move costs.
inline constexpr int kSolvedPoints = 150, kRefusedCost = 5;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kInstructions = 5,
  kLearning,
  kCompare,
  kHowToMove,
  kRule,
  kChooseTop,
  kChooseWhere,
  kSmallerOnLarger,
  kGoal,
  kFirstFraction = 17,
  kTo = 55,
  kFrom,
  kLeadIn,
  kListen,
  /// The first stage's table holds the start page's goal and the spoken stage's borrows it; the listening goal is
  /// the spoken stage's own.
  kStartGoal = 59,
  kListenStartGoal,
};

}  // namespace vorby::vodovadi::sorting_nuts
