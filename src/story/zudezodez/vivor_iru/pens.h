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

}  // namespace vorby::zudezodez::vivor_iru
