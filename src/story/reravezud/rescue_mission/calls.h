// Rescue Mission's calls: which creature comes up out of which hole of a field whose holes have the coordinates -2 to
// 2 on both axes, how long is left, and what a catch is worth. Plain values and functions, with no scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::reravezud::rescue_mission {

/// A hole of the field, (0, 0) in the middle.
struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};
inline constexpr int kReach = 2;  ///< the field runs from -2 to 2 on both axes

/// One open call: a creature on its way up to a hole.
struct Item {
  bool rabbit = false;
  float time = 0;  ///< seconds left
  Cell position;
};

/// The seconds left as the list shows them: whole seconds, counted up, as "15 s" and "1 s".
std::string TimeToString(float time);
/// A hole's coordinates as the list shows them: (-2,1).
std::string CellText(Cell cell);

/// A free hole for a new call. A rabbit takes its hole and the one below it, unless it is in the bottom row.
Cell UnusedPos(RandomSource& random, const std::vector<Item>& open, bool rabbit);

/// What the markers on a call's hole are worth when its creature comes up, in the order they are counted.
std::vector<int> Judge(bool rabbit, int netsOnHole, bool carrotOnHole);
inline constexpr int kCatch = 50, kWrongMarker = -30, kMissed = -50;

}  // namespace vorby::reravezud::rescue_mission
