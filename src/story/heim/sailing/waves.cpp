/*
 * Fills a wave by weighted draws, dropping a kind from the draw once its limit is used up.
 */
#include "story/heim/sailing/waves.h"

namespace vorby::heim::sailing {
namespace {

// With weights 3 and 2, a draw of 3.5 passes the first and lands on index 1. The last kind takes
// whatever rounding leaves over.
size_t DrawByWeight(const std::vector<ObstacleKind>& kinds, RandomSource& random) {
  float sum = 0;
  for (const ObstacleKind& kind : kinds) sum += kind.chance;
  float draw = random.Real(0, sum);
  size_t index = 0;
  while (index + 1 < kinds.size() && draw >= kinds[index].chance) draw -= kinds[index++].chance;
  return index;
}

}  // namespace

std::vector<ObstacleKind> DrawWave(std::span<const ObstacleKind> kinds, RandomSource& random) {
  std::vector<ObstacleKind> allowed(kinds.begin(), kinds.end()), wave;
  std::erase_if(allowed, [](const ObstacleKind& kind) { return kind.chance <= 0; });
  while (wave.size() < kObstaclesPerWave && !allowed.empty()) {
    const auto drawn = allowed.begin() + DrawByWeight(allowed, random);
    wave.push_back(*drawn);
    // A limit of 0 drops to -1 and never meets 0, so that kind stays.
    if (--drawn->most == 0) allowed.erase(drawn);
  }
  return wave;
}

}  // namespace vorby::heim::sailing
