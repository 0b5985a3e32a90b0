// Vivo'r Iru's rules: the 7 by 7 field that lions roam, the walls that the pupil builds on it, the pens that they close
// and how lions step. Rows grow downwards and columns to the right; no scene, only the random source.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace vorby::zudezodez::vivor_iru {

inline constexpr int kSide = 7;

/// What stands on a cell.
enum class CellType { Lion, Block, Meat, Speaker, Empty };

struct Cell {
  int row = 0, col = 0;
  bool operator==(const Cell&) const = default;
};

using Field = std::array<std::array<CellType, kSide>, kSide>;

bool Inside(Cell cell);
Field EmptyField();

/// How a wall cell is drawn, by its wall neighbours.
enum class WallShape { Horizontal, Vertical, TopLeftCorner, TopRightCorner, BottomRightCorner, BottomLeftCorner };
WallShape WallShapeAt(const Field& field, Cell cell);

/// The cells that can be reached from `from` side by side without crossing a wall; the field's edge and walls close it.
std::vector<Cell> Region(const Field& field, Cell from);
/// Whether no other lion stands in the region of the lion at `lion`.
bool Alone(const Field& field, Cell lion);

/// How many lions the round brings, counting rounds from 1: 3, 2, 3, then 4 for every later round.
int LionsInRound(int round);
/// Cells for that many lions, no two in one row or one column.
std::vector<Cell> LionCells(int count, RandomSource& random);

/// Where a lion that sees meat along its row or column, up to 5 cells away, steps: one cell towards it. The farthest
/// find wins, one to the side beats one above or below, and up or left beats down or right.
std::optional<Cell> StepTowardsMeat(const Field& field, Cell lion);
/// One cell away from a speaker up to 4 cells away, by the same search; never off the field, so it may be its own cell.
std::optional<Cell> StepFromSpeaker(const Field& field, Cell lion);

/// Points for a pen's area typed right.
int PointsForArea(int area, int scoreIncrease);

/// A wrong area 1 to 14 squares from the right one, either way, never below 1.
int RandomNumberFromArea(int area, RandomSource& random);
/// The areas of the answer boxes: the right one and `boxes` - 1 wrong ones, all different, in a random order.
std::vector<int> BoxAreas(int area, int boxes, RandomSource& random);

// The Roman villa and its plan, on a grid of 6 by 6 squares.

inline constexpr int kVillaSide = 6;
bool InsideVilla(Cell cell);

/// A villa of `area` squares joined side to side, grown one random step at a time from the square (3, 3). Where the
/// walk is hemmed in it starts again with an area drawn anew from `minArea` to `maxArea` - 1, as `area` was.
std::vector<Cell> Villa(int minArea, int maxArea, RandomSource& random);
/// The squares of a plan joined side to side to its first square, that square included; those placed apart do not
/// count.
int PlanArea(const std::vector<Cell>& placed, Cell first);
/// The area that a plan is asked to have: 3 to `maxAreaToMake` - 1, never the villa's.
int AreaToMake(int villaArea, int maxAreaToMake, RandomSource& random);
/// How many lions roam the plan: 3 near a score of 0, else one more for each hundred, from 300 or -300 on.
int LionsForScore(int score, bool firstTime);

}  // namespace vorby::zudezodez::vivor_iru
