#include "story/daverod/percentages_shooter/percentages.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/numbers.h"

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

/// Percentages that a child might work out in place of the one asked.
constexpr int kSlipPercentages[] = {5, 10, 20, 25, 50, 75};
constexpr int kTen = 1000;  ///< in hundredths

}  // namespace

std::string PercentageQuestion::text() const { return fmt::format("What is {}% of {}", percentage, wholeNumber); }

PercentageQuestion GenerateQuestion(int score, RandomSource& random) {
  const Band& band = kBands[std::clamp<int>(score / kPointsPerBand, 0, std::size(kBands) - 1)];
  return {random.Pick(band.percentages), random.Between(kSmallestWhole, band.largestWhole)};
}

std::string HundredthsText(int hundredths) { return FloatText(hundredths / 100.0); }

int FishNumbers::Next(const PercentageQuestion& question, RandomSource& random) {
  const int answer = question.hundredths();
  if (++sinceAnswer_ >= kFishPerAnswer || random.Chance(1.f / kFishPerAnswer)) {
    sinceAnswer_ = 0;
    return answer;
  }
  std::vector<int> slips = {answer + kTen, question.wholeNumber * 100 - answer};
  if (answer > kTen) slips.push_back(answer - kTen);
  for (const int percentage : kSlipPercentages) slips.push_back(question.wholeNumber * percentage);
  std::erase_if(slips, [&](int slip) { return slip == answer || slip <= 0; });
  return random.Pick(slips);
}

}  // namespace vorby::daverod::percentages_shooter
