/*
 * Draws babies' numbers and requests, and judges answers with the same digit extraction that
 * builds a request, so its source number always matches.
 */
#include "story/vevuzi/rovove_daverir/place_values.h"

#include <algorithm>
#include <stdexcept>

namespace vorby::vevuzi::rovove_daverir {

int NewDinoNumber(const std::vector<int>& taken, RandomSource& random) {
  // Redraws on a duplicate, so it ends only while some four-digit number is free.
  for (;;) {
    const int number =
        1000 * random.Between(1, 9) + 100 * random.Between(0, 9) + 10 * random.Between(0, 9) + random.Between(0, 9);
    if (std::find(taken.begin(), taken.end(), number) == taken.end()) return number;
  }
}

int DigitIn(int number, Place place) {
  // Indexed by Place, so the powers must follow that enum's order.
  constexpr int kPowers[] = {1, 10, 100, 1000};
  // For 4075 in the tens, 4075 / 10 is 407, and 407 % 10 is 7.
  return number / kPowers[static_cast<int>(place)] % 10;
}

Request DrawRequest(const std::vector<int>& numbers, RandomSource& random) {
  if (numbers.empty()) throw std::invalid_argument("a request needs a baby in the pen");
  // Both bounds can be drawn, hence the last index.
  const int from = numbers[random.Between(0, static_cast<int>(numbers.size()) - 1)];
  const Place place = static_cast<Place>(random.Between(0, kPlaces - 1));
  return {DigitIn(from, place), place};
}

bool Answers(int number, const Request& request) { return DigitIn(number, request.place) == request.digit; }

}  // namespace vorby::vevuzi::rovove_daverir
