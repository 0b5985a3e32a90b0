// The rules of Voruruzo Dezar: the sum or difference in Roman numerals that each maze's exit asks, and the maze as a
// grid of cells, with the dinosaurs' sight and roaming on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::vevuzi::voruruzo_dezar {

/// The exit's question: its numbers, its words in Roman numerals, and the letters of its answer.
struct MazeQuestion {
  int firstNum = 0, secondNum = 0, answer = 0;
  char op = '+';
  std::string text, requiredTiles;
};

/// Larger numbers as the score grows; a difference only when it stays above 0, so the answer is 1 to 100.
MazeQuestion GenerateQuestion(int score, RandomSource& random);

/// A cell of the grid, by column from the left and row from the bottom.
struct Cell {
  int col = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

/// A maze drawn as rows of text, the top row first: '#' a wall, '.' floor, 'S' Vorby's start, 'E' the exit in the
/// wall ring, 'D' a dinosaur's start, 'T' a spot for a tile.
class MazeMap {
 public:
  explicit MazeMap(const std::vector<std::string_view>& rows);

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  bool IsWall(Cell cell) const;
  Cell start() const { return start_; }
  Cell exit() const { return exit_; }
  const std::vector<Cell>& dinoSpawns() const { return dinoSpawns_; }
  const std::vector<Cell>& tileSpawns() const { return tileSpawns_; }
  /// The open neighbours of a cell: up, down, right, left.
  std::vector<Cell> OpenNeighbours(Cell cell) const;
  /// Whether the straight line between two points, in cells, crosses no wall.
  bool ClearLine(Vec2 from, Vec2 to) const;
  /// The floor cell whose centre is nearest a point, in cells, wherever the point is.
  Cell NearestFloor(Vec2 point) const;

 private:
  int cols_ = 0, rows_ = 0;
  std::vector<bool> walls_;
  Cell start_, exit_;
  std::vector<Cell> dinoSpawns_, tileSpawns_;
};

/// Where a roaming dinosaur at `node` goes next, having last moved in `direction` (0 up, 1 down, 2 right, 3 left, -1
/// not yet): on if it can, else to a side, and back only at a dead end, a random choice among the equally good.
/// Nothing when no neighbour is open: it waits.
std::optional<Cell> NextRoamCell(const MazeMap& maze, Cell node, int direction, RandomSource& random);

}  // namespace vorby::vevuzi::voruruzo_dezar
