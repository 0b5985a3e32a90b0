/*
 * Draws up pie tables whose values come out whole, and measures the runs of colour in a pie.
 */
#include "story/rurore/unstable_footing/pie.h"

#include <algorithm>
#include <numeric>

namespace vorby::rurore::unstable_footing {

PieTable NewPieTable(RandomSource& random) {
  constexpr int kSmallest = 3, kTooLarge = 10;
  PieTable table;
  int left = kSlices;
  // Each colour leaves a slice or more for the next, so that the table names no colour the pie cannot show.
  for (int colour = 0; colour < kSegments - 1; ++colour) {
    left -= table.slices.emplace_back(random.Range(std::min(left - 1, kSmallest), std::min(left, kTooLarge)));
  }
  table.slices.push_back(left);

  int factor = kSlices;
  // A total of kSlices / factor, or a multiple of it, keeps ValueOf free of rounding: slices 4, 6,
  // 8, 2 share the factor 2, so a total of 10 gives 2, 3, 4, 1.
  for (const int size : table.slices) factor = std::gcd(factor, size);
  table.total = kSlices / factor * (factor == 1 ? random.Pick({1, 5}) : random.Pick({1, 5, 10}));
  return table;
}

Slices LaidOut(const PieTable& table) {
  Slices pie{};
  auto next = pie.begin();
  for (int colour = 0; colour < kSegments; ++colour) next = std::fill_n(next, table.slices[colour], colour);
  return pie;
}

int RunLength(const Slices& pie, int colour) {
  const auto other = [colour](int slice) { return slice != colour; };
  const auto first = std::find(pie.begin(), pie.end(), colour);
  const auto end = std::find_if(first, pie.end(), other);
  // Slices 0, 1, 18 and 19 make one run of 4. A pie all in one colour must not wrap, or it would
  // count as 40; an absent colour gives 0.
  const bool wraps = first == pie.begin() && end != pie.end();
  return (end - first) + (wraps ? std::find_if(pie.rbegin(), pie.rend(), other) - pie.rbegin() : 0);
}

}  // namespace vorby::rurore::unstable_footing
