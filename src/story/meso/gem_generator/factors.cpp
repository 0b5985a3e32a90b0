/*
 * Draws the two composite numbers of a round and deals gems from their divisors. NewRound draws
 * first, since DealGems needs both numbers to tell shared divisors from the rest. DealGems merges
 * the divisors in a set, so a shared one is dealt once, then splits, trims and shuffles them.
 */
#include "story/meso/gem_generator/factors.h"

#include <algorithm>
#include <set>

namespace vorby::meso::gem_generator {
namespace {

std::vector<int> InnerFactors(int number) {
  std::vector<int> factors;
  for (int factor = 2; factor < number; ++factor) {
    if (number % factor == 0) factors.push_back(factor);
  }
  return factors;
}

int DrawComposite(int least, int most, RandomSource& random) {
  std::vector<int> composites;
  for (int number = least; number <= most; ++number) {
    if (!InnerFactors(number).empty()) composites.push_back(number);
  }
  return random.Pick(composites);
}

}  // namespace

// Expects a gem that divides at least one number, as one that divides neither comes out as Right.
// With 12 and 18, gem 4 goes Left, 9 Right and 6 Middle.
Pillar PillarFor(int gem, int left, int right) {
  if (left % gem != 0) return Pillar::Right;
  return right % gem == 0 ? Pillar::Middle : Pillar::Left;
}

std::vector<int> DealGems(int left, int right, RandomSource& random) {
  std::set<int> factors;
  for (int number : {left, right}) {
    for (int factor : InnerFactors(number)) factors.insert(factor);
  }

  // When the tray is too full the biggest pile gives way; on a tie, the first in this order.
  std::vector<std::vector<int>> piles;
  for (Pillar pillar : {Pillar::Left, Pillar::Right, Pillar::Middle}) {
    std::vector<int>& pile = piles.emplace_back(factors.begin(), factors.end());
    std::erase_if(pile, [&](int gem) { return PillarFor(gem, left, right) != pillar; });
    while (pile.size() > kSlotsPerPillar) random.Take(pile);
  }
  // Three full piles hold 4 + 4 + 4 = 12 gems and end at 2, 3 and 3.
  while (piles[0].size() + piles[1].size() + piles[2].size() > kMostGems) {
    random.Take(*std::max_element(piles.begin(), piles.end(), [](auto& a, auto& b) { return a.size() < b.size(); }));
  }

  std::vector<int> gems;
  for (const std::vector<int>& pile : piles) gems.insert(gems.end(), pile.begin(), pile.end());
  random.Shuffle(gems);
  return gems;
}

Round NewRound(RandomSource& random) {
  // The ranges don't meet, so the numbers differ, and a composite has an inner divisor, so at
  // least one gem is dealt.
  const int left = DrawComposite(4, 54, random);
  const int right = DrawComposite(55, 100, random);
  return {left, right, DealGems(left, right, random)};
}

}  // namespace vorby::meso::gem_generator
