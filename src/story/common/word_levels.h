// The word games count levels from 0, so level 0 asks a sheet's rows of difficulty 1.
#pragma once

#include <algorithm>

namespace vorby::story {

inline constexpr int kTopLevel = 9;

/// A level for each hundred points.
inline int LevelForScore(int score) {
  constexpr int kPointsPerLevel = 100;
  return std::clamp(score / kPointsPerLevel, 0, kTopLevel);
}

}  // namespace vorby::story
