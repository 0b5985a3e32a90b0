// The maths of Gem Generator: which factors a round deals, and where each belongs.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::meso::gem_generator {

enum class Pillar { Left, Middle, Right };

inline constexpr int kMostGems = 8;
inline constexpr int kSlotsPerPillar = 4;

struct Round {
  int left = 0, right = 0;  ///< the numbers on the outer pillars
  std::vector<int> gems;    ///< in tray order
};

/// Where a factor belongs, given the numbers on the two outer pillars.
Pillar PillarFor(int gem, int left, int right);

/// Factors of either number other than 1 and that number itself, cut down to what the tray and the pillars hold.
std::vector<int> DealGems(int left, int right, RandomSource& random);

/// A composite number from 4 to 54 on the left, and one from 55 to 100 on the right.
Round NewRound(RandomSource& random);

}  // namespace vorby::meso::gem_generator
