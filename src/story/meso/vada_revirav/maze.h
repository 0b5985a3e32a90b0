// The ruin of Vada Revirav: its walls, and how a guardian finds its way.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::meso::vada_revirav {

inline constexpr int kRows = 6, kColumns = 14;
inline constexpr float kCellSize = 1.82f;

enum class Way { Up, Right, Down, Left };
inline constexpr Way kWays[] = {Way::Up, Way::Right, Way::Down, Way::Left};
constexpr Way Reverse(Way way) { return kWays[(static_cast<int>(way) + 2) % 4]; }

/// Row 0 is at the top.
struct Cell {
  int row = 0, column = 0;
  bool operator==(const Cell&) const = default;
};

inline constexpr Cell kVorbyStart{3, 6};
inline constexpr Cell kGuardianStarts[] = {{1, 7}, {0, 6}, {0, 7}};
/// All in dead ends, so that none lies on the way to another.
inline constexpr Cell kAltarCells[] = {{0, 0}, {0, 13}, {5, 0}, {5, 13}};

std::vector<Cell> AllCells();
Cell Next(Cell cell, Way way);
bool IsOpen(Cell cell, Way way);
bool IsAltar(Cell cell);
/// Its middle on the stage.
Vec2 PlaceOf(Cell cell);
/// In a straight line.
float CellsBetween(Cell a, Cell b);

/// In cells: the third guardian loses interest this near, and Vorby reappears no nearer to any.
inline constexpr float kNear = 3;

/// Where Vorby reappears once he is caught: never next to an altar, and away from the guardians, or as far from
/// them as the maze allows.
Cell AvaliableSpawn(const std::vector<Cell>& guardians, RandomSource& random);

enum class Tactic { Wander, Hunt, Flee };
/// A guardian's next step. It turns back only in a dead end.
Way ChooseWay(Cell cell, Way heading, Tactic tactic, Cell vorby, RandomSource& random);

}  // namespace vorby::meso::vada_revirav
