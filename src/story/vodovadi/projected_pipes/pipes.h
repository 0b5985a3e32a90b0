// The rules of Projected Pipes: a sum or a difference of two fractions with one denominator, nine answer boxes round
// a grid of 4 by 4 cells, and the water that runs from the inlet above the top left cell along the pipes laid on it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::projected_pipes {

/// Cells are counted from the top left: x to the right, y downwards.
struct Cell {
  int x = 0, y = 0;
  auto operator<=>(const Cell&) const = default;
};

inline constexpr int kWidth = 4;
/// A pipe's sides, clockwise from the top.
enum Side { kUp, kRight, kDown, kLeft };
using Sides = std::array<bool, 4>;

Cell Neighbour(Cell cell, int side);
constexpr int Opposite(int side) { return (side + 2) % 4; }

/// The cell outside the grid that each answer box stands in: the left of rows 1 to 3, below columns 1 to 3, and the
/// right of rows 2, 1 and 0. Each touches one cell of the grid.
inline constexpr std::array<Cell, 9> kAnswerCells{
    {{-1, 1}, {-1, 2}, {-1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 2}, {4, 1}, {4, 0}}};

/// The ten pipes that can be laid, by their open sides.
inline constexpr std::array<Sides, 10> kShapes{{
    {true, true, false, false},  // up and right
    {false, true, true, false},  // right and down
    {false, false, true, true},  // down and left
    {true, false, false, true},  // up and left
    {true, false, true, false},  // up and down
    {false, true, false, true},  // right and left
    {false, true, true, true},   // right, down and left
    {true, true, false, true},   // up, right and left
    {true, true, true, false},   // up, right and down
    {true, false, true, true},   // up, down and left
}};

/// `first`/`denominator` plus `second`/`denominator`; a negative `second` takes away.
struct Sum {
  int denominator = 4, first = 1, second = 1;
  int result() const { return first + second; }
  auto operator<=>(const Sum&) const = default;
};

/// Every sum below one whole and every difference above nothing, for denominators 4 to 9: 166 in all.
std::vector<Sum> QuestionPool();

struct Question {
  Sum sum;
  /// The numerator that each answer box shows, over the sum's denominator: three hold the result, and three each of
  /// two wrong numerators.
  std::array<int, 9> boxes{};
  bool right(int box) const { return boxes[box] == sum.result(); }
};
/// Draws a sum from the pool, which loses it, and shares the numerators out among the boxes at random.
Question NewQuestion(std::vector<Sum>& pool, RandomSource& random);

/// Different cells for the blockers, in rows 0 to 2 and columns 1 and 2; at most six.
std::vector<Cell> BlockerCells(int count, RandomSource& random);

/// What the water does when the pupil presses Go.
struct Flow {
  enum class Fault { None, NoInlet, OpenEnd };
  Fault fault = Fault::None;
  int right = 0, wrong = 0;
  /// Each cell that the water reaches, nearest the inlet first.
  struct Step {
    Cell cell;
    int depth = 0;    ///< pipes from the top left cell
    int entry = kUp;  ///< the side it comes in by
    int box = -1;     ///< the answer box that this pipe pours into, if any
  };
  std::vector<Step> steps;
};
/// Follows the water from the inlet into the top left cell's top side. A pipe end that leads to no pipe that opens
/// back, and to no answer box, is a fault; so is a top left cell with no pipe. A laid cell with no open side is a
/// blocker. Pipes that the water does not reach are not looked at.
Flow CheckSolution(const std::map<Cell, Sides>& laid, const Question& question);

/// What a box that the water reaches scores, right or wrong; the net right boxes that end the game.
inline constexpr int kBoxPoints = 55, kBoxesToWin = 15;

}  // namespace vorby::vodovadi::projected_pipes
