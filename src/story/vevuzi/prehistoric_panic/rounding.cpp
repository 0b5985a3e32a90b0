/*
 * Picks random numbers to be rounded and works out the rounded answer. `DrawBirdNumber` draws
 * until a number passes two tests, taking the step from `UnitSize` and the answer from `RoundTo`.
 */
#include "story/vevuzi/prehistoric_panic/rounding.h"

#include <cstdlib>

namespace vorby::vevuzi::prehistoric_panic {

int UnitSize(Unit unit) {
  constexpr int kSizes[] = {10, 100, 1000};
  return kSizes[static_cast<int>(unit)];
}

int RoundTo(int number, int size) {
  // Rounds without the sign and puts it back after: 2468 to thousands is 2968 / 1000 * 1000 =
  // 2000. `size` must not be zero.
  const int whole = (std::abs(number) + size / 2) / size * size;
  return number < 0 ? -whole : whole;
}

BirdNumber DrawBirdNumber(int score, bool wide, Unit previous, RandomSource& random) {
  BirdNumber bird{.unit = previous};
  while (true) {
    // A draw of 2 changes nothing, so the unit of `previous`, or of the try just rejected, stays.
    const int draw = random.Between(0, 3);
    if (draw == 0) bird.unit = Unit::Tens;
    if (draw == 1) bird.unit = Unit::Hundreds;
    if (draw == 3) bird.unit = Unit::Thousands;
    if (score < 100) bird.unit = Unit::Tens;
    if (bird.unit == Unit::Tens) bird.number = random.Between(10, 99);
    if (score > 50 && bird.unit == Unit::Hundreds) bird.number = random.Between(100, 999);
    if (score > 50 && bird.unit == Unit::Thousands) bird.number = random.Between(1000, 8999);
    if (wide && score > 200) {
      if (bird.unit == Unit::Tens && score > 400) bird.number = random.Between(10, 8999);
      if (bird.unit == Unit::Hundreds) bird.number = random.Between(100, 8999);
    }
    const int size = UnitSize(bird.unit);
    // 2468 in thousands leads with 2 and passes; 3468 leads with 3 and is drawn again.
    if ((bird.number / size) % 2 != 0) continue;
    bird.closest = RoundTo(bird.number, size);
    if (bird.closest != bird.number) return bird;
  }
}

}  // namespace vorby::vevuzi::prehistoric_panic
