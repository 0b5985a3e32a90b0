#include "story/daverod/percentages_shooter/percentages.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace vorby::daverod::percentages_shooter {
namespace {

constexpr int kPointsPerBand = 100, kSmallestWhole = 10;

struct Band {
  int largestWhole;
  std::vector<int> percentages;
};

const Band kBands[] = {
    {299, {10}},     {299, {15}},     {299, {15, 25}}, {299, {25, 50}},
    {299, {50, 75}}, {299, {40, 75}}, {299, {45, 30}}, {499, {10, 15, 25, 50, 75, 40, 30, 5, 95, 60}},
};

}  // namespace

std::string PercentageQuestion::text() const { return fmt::format("What is {}% of {}", percentage, wholeNumber); }

PercentageQuestion GenerateQuestion(int score, RandomSource& random) {
  const Band& band = kBands[std::clamp<int>(score / kPointsPerBand, 0, std::size(kBands) - 1)];
  return {random.Pick(band.percentages), random.Between(kSmallestWhole, band.largestWhole)};
}

}  // namespace vorby::daverod::percentages_shooter
