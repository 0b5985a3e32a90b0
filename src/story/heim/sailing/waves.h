// What floats down the fjord between two questions, with no scene.
#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"

namespace vorby::heim::sailing {

inline constexpr int kObstaclesPerWave = 15;

struct ObstacleKind {
  const char* name;
  const char* picture;
  float height, radius;
  float chance;    ///< its weight among the kinds
  int most = 0;    ///< in one wave; 0 for no limit
  int points = 0;  ///< above 0 it is a prize, and below 0 a hard knock costs this and a life
  const char* sound = "";
  float pace = 1;      ///< as a share of the river's speed
  bool stays = false;  ///< a knock does not break it
};

/// The kinds of one wave, in order. It is cut short when the weights and limits allow no more.
std::vector<ObstacleKind> DrawWave(std::span<const ObstacleKind> kinds, RandomSource& random);

}  // namespace vorby::heim::sailing
