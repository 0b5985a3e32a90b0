// Choosing among the difficulty levels of a story game's question sheet.
#pragma once

#include <algorithm>
#include <vector>

namespace vorby::story {

/// The level from 0 nearest to `level` (held to the sheet's levels) that has rows, the lower one on a tie; -1 when no
/// level has any.
template <class Level, class HasRows>
int NearestLevelWithRows(const std::vector<Level>& levels, int level, HasRows hasRows) {
  const int count = static_cast<int>(levels.size());
  level = std::clamp(level, 0, std::max(count - 1, 0));
  for (int distance = 0; distance < count; ++distance) {
    for (const int near : {level - distance, level + distance}) {
      if (near >= 0 && near < count && hasRows(levels[near])) return near;
    }
  }
  return -1;
}

}  // namespace vorby::story
