// The warehouse grid of Crate Confusion: its cells, how many crates, robots and gems a map holds, the translation
// that the arrows enter, and the ways that a robot may walk. Plain values, no scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::reravezud::crate_confusion {

/// Column from 0 at the left, row from 0 at the bottom.
struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

inline constexpr Cell kMapSize{7, 4};

/// How many of a thing a map holds: `low` at the start, `high` once the score has grown.
struct Range {
  float low, high;
};

struct MapCounts {
  int crates = 0, robots = 0, gems = 0;
};

/// Crates and gems jump from their low to their high count at 1000 points; robots grow steadily up to 700 points.
MapCounts CountsFor(int score, Range crates, Range robots, Range gems);

/// The translation entered so far, plus one arrow's step, kept so that it never leads off the grid from `from`.
Cell AddToQueue(Cell queue, Cell step, Cell from);

/// The name of a cell as the grid's labels show it, the column and then the row, both counted from 1: "(3, 2)".
std::string CellText(Cell cell);

/// A robot's steps, numbered: right, left, up, down.
inline constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
inline int Opposite(int step) { return step ^ 1; }

/// The steps that a robot at `at` may take onto free cells. It turns straight back only when nothing else is open.
std::vector<int> OpenSteps(Cell at, const std::vector<Cell>& free, int previous);

}  // namespace vorby::reravezud::crate_confusion
