#include "story/daverod/percentages_shooter/percentages.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/numbers.h"
#include "texts/text_reader.h"
#include "texts/units.h"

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

/// How far a slip lies from the percentage asked, and from the answer (in hundredths: one and ten).
constexpr int kSlipPercentages[] = {-10, -5, 5, 10};
constexpr int kSlipAmounts[] = {-1000, -100, 100, 1000};

}  // namespace

std::string PercentageQuestion::text() const {
  return fmt::format(fmt::runtime(OwnText("What is {}% of {}?")), percentage, wholeNumber);
}

PercentageQuestion GenerateQuestion(int score, RandomSource& random) {
  const Band& band = kBands[std::clamp<int>(score / kPointsPerBand, 0, std::size(kBands) - 1)];
  return {random.Pick(band.percentages), random.Between(kSmallestWhole, band.largestWhole)};
}

std::string HundredthsText(int hundredths) { return FloatText(hundredths / 100.0); }

std::string FishText(int hundredths) { return NumberMarks(HundredthsText(hundredths)); }

int FishNumbers::Next(const PercentageQuestion& question, RandomSource& random) {
  const int answer = question.hundredths();
  if (++sinceAnswer_ >= kFishPerAnswer || random.Chance(1.f / kFishPerAnswer)) {
    sinceAnswer_ = 0;
    swimming_.clear();
    return answer;
  }
  // Near misses look like the answer, so that only working it out finds the right fish.
  std::vector<int> slips;
  for (const int off : kSlipPercentages) slips.push_back(question.wholeNumber * (question.percentage + off));
  for (const int off : kSlipAmounts) slips.push_back(answer + off);
  // Fish that swim together carry different numbers.
  std::erase_if(slips, [&](int slip) {
    return slip == answer || slip <= 0 || std::find(swimming_.begin(), swimming_.end(), slip) != swimming_.end();
  });
  // Only those that look like the answer: as many digits, as many before the point, and below one if it is.
  const auto shape = [](int hundredths) {
    const std::string text = HundredthsText(hundredths);
    return std::make_tuple(text.size(), text.find('.'), text[0] == '0');
  };
  std::vector<int> alike = slips;
  std::erase_if(alike, [&](int slip) { return shape(slip) != shape(answer); });
  if (alike.empty()) {
    // A near miss in the answer's last place: 9.85 gives 9.75 or 9.95.
    int place = 1;
    while (answer % (place * 10) == 0) place *= 10;
    for (const int off : {-2, -1, 1, 2}) {
      const int slip = answer + off * place;
      if (shape(slip) == shape(answer) && std::find(swimming_.begin(), swimming_.end(), slip) == swimming_.end()) {
        alike.push_back(slip);
      }
    }
  }
  const std::vector<int>& choices = alike.empty() ? slips : alike;
  // Past every near miss, one more that is a whole one away for each fish already swimming.
  constexpr int kOne = 100;
  const int slip = choices.empty() ? answer + kOne * static_cast<int>(swimming_.size() + 1) : random.Pick(choices);
  swimming_.push_back(slip);
  return slip;
}

}  // namespace vorby::daverod::percentages_shooter
