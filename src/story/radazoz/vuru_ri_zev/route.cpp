/*
 * Deals the island values as chains, each built from earlier ones, splits a value into two parts
 * for the blanks, and evaluates and compares pupils' calculations. No state is kept between calls:
 * the draws come from the caller's random source, so reordering them changes the set that a given
 * sequence yields. Only the spoken step's wording is looked up, in the text table.
 */
#include "story/radazoz/vuru_ri_zev/route.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <fmt/format.h>

#include "texts/text_reader.h"

namespace vorby::radazoz::vuru_ri_zev {
namespace {

// Thresholds a draw must exceed, not chances of rising: C rises about 60 times in 100, D about 40.
constexpr float kRisesAfterB = 0.4f, kRisesAfterC = 0.6f;

/// A draw from `low` to below `high`, or `low` when that range is empty.
int Draw(int low, int high, RandomSource& random) { return high > low ? random.Range(low, high) : low; }

}  // namespace

IslandSet StepChain(Stage stage, int low, int high, RandomSource& random, const IslandWords& words) {
  const int s1 = Draw(low, high, random), s2 = Draw(low, high, random);
  const int b = s1 + s2;
  const int s3 = Draw(std::min(low, b - 1), b, random);
  IslandSet set;
  // With s1 = 5, s2 = 7 and s3 = 9: B = 12, C = 3, D = 19 and E = 28.
  const int c = b - s3, d = c + s2 + s3;
  set.answers = {s1, b, c, d, d + b - c};
  switch (stage) {
    case Stage::Chains:
      set.questions = {std::to_string(s1), fmt::format("{} A + {}", words.island, s2),
                       fmt::format("{} B − {}", words.island, s3), fmt::format("{} C + {} + {}", words.island, s2, s3),
                       fmt::format("{0} D + {0} B − {0} C", words.island)};
      break;
    case Stage::BlankSections:
      set.questions.fill(words.blanks);
      break;
    case Stage::FreeCalculations:
      for (int i = 0; i < kIslands; ++i) {
        set.questions[i] = fmt::format("{} {}", words.create, set.answers[i]);
      }
      break;
    case Stage::Listening:
      break;
  }
  return set;
}

IslandSet ListeningChain(int low, int high, RandomSource& random) {
  // Halving leaves room for two draws: A is at most 48 and B at most 96.
  high = std::min(high, kLargestSpoken / 2);
  low = std::min(low, high - 1);
  IslandSet set;
  auto& v = set.answers;
  v[0] = Draw(low, high, random);
  v[1] = v[0] + Draw(low, high, random);
  const auto up = [&](int from) { return std::min(kLargestSpoken, from + Draw(low, high, random)); };
  // From 2 upwards this lands on 1 or more; from 0 it gives −1, which the final clamp lifts to 0.
  const auto down = [&](int from) { return from - Draw(1, std::max(2, from), random); };
  v[2] = random.Real(0, 1) > kRisesAfterB ? up(v[1]) : down(v[1]);
  v[3] = random.Real(0, 1) > kRisesAfterC ? up(v[2]) : down(v[2]);
  v[4] = down(v[3]);
  for (int& value : v) value = std::clamp(value, 0, kLargestSpoken);
  return set;
}

Split SplitOf(int answer, RandomSource& random) {
  Split split;
  split.isPositive = answer > 2 && random.Real(0, 1) > 0.5f;
  split.first = Draw(1, std::max(2, answer), random);
  // For 15 with a first part of 6, the sum is 6 + 9 and the difference 21 − 6.
  split.second = split.isPositive ? answer - split.first : answer + split.first;
  // A part of 1 leaves an empty range, so it shows as "1 + 0".
  split.firstShown = Draw(1, split.first, random);
  split.secondShown = Draw(1, split.second, random);
  return split;
}

std::string PartText(int part, int shown) { return fmt::format("{} + {}", shown, part - shown); }

bool FreeCalculation::Valid() const {
  return std::all_of(numbers.begin(), numbers.end(), [](int n) { return n > 0 && n < 1000; });
}

int FreeCalculation::Value() const {
  const int x = minus[0] ? numbers[0] - numbers[1] : numbers[0] + numbers[1];
  const int y = minus[2] ? numbers[2] - numbers[3] : numbers[2] + numbers[3];
  // The middle minus takes away the whole second pair: (20 − 5) − (8 − 2) = 9.
  return minus[1] ? x - y : x + y;
}

bool SameNumbers(std::array<int, 4> a, std::array<int, 4> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// The wording carries the direction, so the distance is unsigned; equal values read as 0 more.
std::string HeardStep(int before, int now, char islandBefore) {
  return fmt::format(fmt::runtime(TableText(kTextTable, kStageFile, now < before ? kLessStep : kMoreStep)),
                     std::abs(now - before), islandBefore);
}

}  // namespace vorby::radazoz::vuru_ri_zev
