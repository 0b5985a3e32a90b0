#include "story/meso/vada_revirav/maze.h"

#include <algorithm>

namespace vorby::meso::vada_revirav {
namespace {

// clang-format off
constexpr const char* kPlan[] = {
    "+--+--+--+--+--+--+--+--+--+--+--+--+--+--+",
    "|              |           |              |",
    "+--+  +--+--+  +  +--+--+  +  +--+--+  +--+",
    "|        |                       |        |",
    "+  +--+  +  +--+--+  +  +--+--+  +  +--+  +",
    "|     |        |           |        |     |",
    "+  +  +  +--+  +  +--+--+  +  +--+  +  +  +",
    "|  |        |                 |        |  |",
    "+  +--+--+  +  +--+  +  +--+  +  +--+--+  +",
    "|        |           |           |        |",
    "+--+  +  +  +--+--+  +  +--+--+  +  +  +--+",
    "|     |                             |     |",
    "+--+--+--+--+--+--+--+--+--+--+--+--+--+--+",
};
// clang-format on
// Far enough under the question for its top altars to stand clear of it, and high enough for the first-steps hint to
// lie clear below the bottom wall.
constexpr Vec2 kFirstCellPlace{16 - (kColumns - 1) * kCellSize / 2, 12.5f};

/// An altar's own cell, or one from which walking straight on would take it.
bool LeadsToAnAltar(Cell cell) {
  return IsAltar(cell) || std::any_of(std::begin(kWays), std::end(kWays),
                                      [cell](Way way) { return IsOpen(cell, way) && IsAltar(Next(cell, way)); });
}

}  // namespace

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (int i = 0; i < kRows * kColumns; ++i) cells.push_back({i / kColumns, i % kColumns});
  return cells;
}

Cell Next(Cell cell, Way way) {
  return {cell.row + (way == Way::Down) - (way == Way::Up), cell.column + (way == Way::Right) - (way == Way::Left)};
}

bool IsOpen(Cell cell, Way way) {
  // In the plan a cell is two lines high and three characters wide, and shares its walls with its neighbours.
  const Cell next = Next(cell, way);
  return kPlan[cell.row + next.row + 1][(cell.column + next.column + 1) * 3 / 2] == ' ';
}

bool IsAltar(Cell cell) { return std::count(std::begin(kAltarCells), std::end(kAltarCells), cell) > 0; }

Vec2 PlaceOf(Cell cell) { return kFirstCellPlace + Vec2{cell.column, -cell.row} * kCellSize; }

float CellsBetween(Cell a, Cell b) { return Distance({a.column, a.row}, {b.column, b.row}); }

Cell AvaliableSpawn(const std::vector<Cell>& guardians, RandomSource& random) {
  const auto safety = [&](Cell cell) {
    float nearest = kNear;
    for (Cell guardian : guardians) nearest = std::min(nearest, CellsBetween(guardian, cell));
    return nearest;
  };
  std::vector<Cell> cells = AllCells();
  std::erase_if(cells, [](Cell cell) { return cell.row == 0 || cell.column == 0 || LeadsToAnAltar(cell); });
  random.Shuffle(cells);
  return *std::max_element(cells.begin(), cells.end(), [&](Cell a, Cell b) { return safety(a) < safety(b); });
}

Way ChooseWay(Cell cell, Way heading, Tactic tactic, Cell vorby, RandomSource& random) {
  std::vector<Way> ways;
  for (Way way : kWays) {
    if (IsOpen(cell, way) && way != Reverse(heading)) ways.push_back(way);
  }
  if (ways.empty()) return Reverse(heading);
  random.Shuffle(ways);
  if (tactic == Tactic::Wander) return ways.front();
  const auto [nearest, farthest] = std::minmax_element(ways.begin(), ways.end(), [&](Way a, Way b) {
    return CellsBetween(Next(cell, a), vorby) < CellsBetween(Next(cell, b), vorby);
  });
  return tactic == Tactic::Hunt ? *nearest : *farthest;
}

}  // namespace vorby::meso::vada_revirav
