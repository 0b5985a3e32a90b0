/*
 * Rolls a map cell by cell at the chances the score sets, and rolls again until one holds the
 * animals asked for.
 */
#include "story/rurore/counting_animals/animal_map.h"

#include <algorithm>

#include "story/rurore/common/graph_objects.h"

namespace vorby::rurore::counting_animals {
namespace {

AnimalMap Scatter(const Difficulty& difficulty, float largeBlockRate, RandomSource& random) {
  AnimalMap map{.cValues = std::vector<int>(kAnimalKinds)};
  for (int index = 0; index < kRows * kColumns; ++index) {
    Cell cell{.row = index / kColumns, .column = index % kColumns};
    // Cells are filled front row first, so the one straight in front, kColumns back in the list,
    // is already settled.
    const bool hidden = cell.row > 0 && map.cells[index - kColumns].obstacle == Obstacle::Large;
    const bool inhabited = random.Chance(difficulty.spawnRateCreature) && !hidden;
    if (random.Chance(difficulty.spawnRateBlockage)) {
      cell.obstacle = random.Chance(largeBlockRate) ? Obstacle::Large : Obstacle::Small;
    }
    const int kind = random.Range(0, kAnimalKinds);
    // A kind at its cap leaves the cell empty; no other kind is tried.
    if (inhabited && map.cValues[kind] < difficulty.maxSpawn) {
      cell.animal = kind;
      ++map.cValues[kind];
    }
    map.cells.push_back(cell);
  }
  return map;
}

}  // namespace

Difficulty ScaleDifficulty(int score) {
  constexpr int kPointsPerBand = 200, kBands = 5;
  // A score of 450 gives 2 + 1 = band 3: at most 6 of a kind, chances 0.3 and 0.075. Negative
  // scores stay in band 1.
  const int band = std::clamp(score / kPointsPerBand + 1, 1, kBands);
  return {.maxSpawn = 2 * band, .spawnRateBlockage = 0.1f * band, .spawnRateCreature = 0.025f * band};
}

AnimalMap NewAnimalMap(const Difficulty& difficulty, float largeBlockRate, RandomSource& random, Holding holding) {
  // Ends only if the cap and the creature chance are above zero.
  while (true) {
    AnimalMap map = Scatter(difficulty, largeBlockRate, random);
    const auto [fewest, most] = std::minmax_element(map.cValues.begin(), map.cValues.end());
    if (holding == Holding::EveryKind ? *fewest > 0 : *most > 0) return map;
  }
}

}  // namespace vorby::rurore::counting_animals
