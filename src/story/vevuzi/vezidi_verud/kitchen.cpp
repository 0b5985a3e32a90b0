/*
 * Draws questions and orders and judges plates without keeping state: the score, the last unit and
 * the random source are passed in. For a question the number comes first, then a unit that fits
 * it, then the answer.
 */
#include "story/vevuzi/vezidi_verud/kitchen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/units.h"

namespace vorby::vevuzi::vezidi_verud {
namespace {

constexpr int kUnits[] = {10, 100, 1000, 10000, 100000};
constexpr int kTwoDishesAbove = 400;

struct Band {
  int below, limit;
};
// Must rise, as the first band above the score wins: 250 is past 100 but below 400, so numbers
// reach 9,998.
constexpr Band kBands[] = {{100, 500}, {400, 9999}, {600, 99999}};
constexpr int kTopLimit = 999999;

/// The number to round stands out from the words round it.
std::string Large(const std::string& number) { return "<size=150%>" + number + "</size>"; }

}  // namespace

std::string Asked(const OvenQuestion& question, const std::string& wording) {
  return Replace(Replace(wording, "{0}", Large(WholeNumber(question.number))), "{1}", WholeNumber(question.unit));
}

std::string ShownAnswer(const OvenQuestion& question) { return Large(WholeNumber(question.answer)); }

int NextUnit(int unit, int number) {
  const auto step = [](int u) {
    const int* at = std::find(std::begin(kUnits), std::end(kUnits), u);
    return at == std::end(kUnits) || at + 1 == std::end(kUnits) ? kUnits[0] : *(at + 1);
  };
  // Steps before it tests, so a unit repeats only when no other fits: after 100, 289 passes 1,000,
  // 10,000 and 100,000 and gets 10. The number must be at least 10, or the loop below would not
  // end.
  unit = step(unit);
  while (unit > number) unit = step(unit);
  return unit;
}

int RoundToNearest(int number, int unit) {
  // Divided as a double to keep the fraction: 1,250 / 100 is 12.5, which rounds to 13 and gives
  // 1,300.
  return unit * static_cast<int>(std::round(static_cast<double>(number) / unit));
}

OvenQuestion NewOvenQuestion(int score, int lastUnit, RandomSource& random) {
  int limit = kTopLimit;
  for (const Band& band : kBands) {
    if (score < band.below) {
      limit = band.limit;
      break;
    }
  }
  OvenQuestion q;
  do {  // a number already rounded to its unit asks nothing
    q.number = random.Between(11, limit - 1);
    q.unit = NextUnit(lastUnit, q.number);
  } while (q.number % q.unit == 0);
  // May have a digit more than the number: 999,998 to the nearest 10 is 1,000,000.
  q.answer = RoundToNearest(q.number, q.unit);
  return q;
}

std::vector<FoodType> NewOrder(int score, RandomSource& random) {
  std::vector<FoodType> order;
  const int dishes = score > kTwoDishesAbove ? 2 : 1;
  for (int i = 0; i < dishes; ++i) order.push_back(static_cast<FoodType>(random.Between(0, kFoodTypes - 1)));
  return order;
}

bool Pleases(const std::vector<FoodType>& order, const std::array<PlateFood, 2>& plate) {
  const auto holds = [](const PlateFood& place, FoodType food) { return place.food == food && place.cooked; };
  // The second place is not looked at, so an extra food there does no harm.
  if (order.size() == 1) return holds(plate[0], order[0]);
  if (order.size() != 2) return false;
  return (holds(plate[0], order[0]) && holds(plate[1], order[1])) ||
         (holds(plate[0], order[1]) && holds(plate[1], order[0]));
}

}  // namespace vorby::vevuzi::vezidi_verud
