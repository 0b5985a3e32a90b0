// The maps of Counting Animals: which animals and obstacles stand in which cells.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace vorby::rurore::counting_animals {

inline constexpr int kRows = 7, kColumns = 10;

struct Difficulty {
  int maxSpawn = 0;             ///< the most animals of one kind
  float spawnRateBlockage = 0;  ///< the chance of an obstacle in a cell
  float spawnRateCreature = 0;  ///< the chance of an animal in a cell
};
Difficulty ScaleDifficulty(int score);

/// How a stage's maps are scored and wooded: points for each right chart, and the share of obstacles that are trees.
struct Woodland {
  int pointsPerMap = 0;
  float largeBlockRate = 0;
};
inline constexpr Woodland kMorningWoods{75, 0.25f}, kSunsetWoods{50, 0.5f};

enum class Obstacle { None, Small, Large };

struct Cell {
  int row = 0, column = 0;  ///< row 0 is the front
  Obstacle obstacle = Obstacle::None;
  std::optional<int> animal;  ///< its kind
};

struct AnimalMap {
  std::vector<Cell> cells;   ///< row by row
  std::vector<int> cValues;  ///< how many there are of each kind
};

/// What a map must hold: an animal of any kind, or one of every kind, which the first map of a game holds so that
/// every row of the chart has something to find at once.
enum class Holding { AnyAnimal, EveryKind };

/// It holds what `holding` asks, and no animal straight behind a large obstacle.
AnimalMap NewAnimalMap(const Difficulty& difficulty, float largeBlockRate, RandomSource& random,
                       Holding holding = Holding::AnyAnimal);

}  // namespace vorby::rurore::counting_animals
