#include "story/vodovadi/robot_restore/rounding.h"

namespace vorby::vodovadi::robot_restore {

constexpr int kLeast = 115, kMost = 9949;

int Rounding::answer() const {
  const int step = toWhole ? 100 : 10;
  return (hundredths + step / 2) / step * step;
}

Rounding NewRounding(RandomSource& random) {
  Rounding rounding;
  // A last digit of 0 would leave a number already rounded to one decimal place, or to a whole number.
  do rounding.hundredths = random.Between(kLeast, kMost);
  while (rounding.hundredths % 10 == 0);
  rounding.toWhole = random.Real(0, 1) > 0.5f;
  return rounding;
}

std::string TwoDecimals(int hundredths) {
  const int cents = hundredths % 100;
  return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

std::string NoNeedlessPlaces(int hundredths) {
  std::string written = TwoDecimals(hundredths);
  while (written.back() == '0') written.pop_back();
  if (written.back() == '.') written.pop_back();
  return written;
}

int WheelsValue(const int (&digits)[4]) { return digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]; }

}  // namespace vorby::vodovadi::robot_restore
