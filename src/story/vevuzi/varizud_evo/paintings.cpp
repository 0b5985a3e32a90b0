/*
 * Works out the values behind the three kinds of question, apart from the scene: random numbers,
 * the worth of a row of slots, and whether a mark is near enough. No state is kept here; Change
 * gives back a copy, which the caller has to store.
 */
#include "story/vevuzi/varizud_evo/paintings.h"

#include <cmath>

namespace vorby::vevuzi::varizud_evo {

int NewLineNumber(RandomSource& random) { return random.Between(0, kLineTop); }

float MarkedValue(float along) { return along / kLineLength * kLineTop; }

bool MarkIsRight(int number, float marked) { return std::abs(static_cast<float>(number) - marked) <= kCloseEnough; }

int ValueOf(Worth worth) {
  // In the order of Worth, whose value is the index.
  constexpr int kValues[] = {0, 1, 10, 100};
  return kValues[static_cast<int>(worth)];
}

Slots NewSlots(RandomSource& random) {
  Slots slots;
  for (Worth& slot : slots) slot = static_cast<Worth>(random.Between(0, 3));
  return slots;
}

int Total(const Slots& slots) {
  int total = 0;
  for (const Worth slot : slots) total += ValueOf(slot);
  return total;
}

Digits Change(Digits digits, Place place, int by) {
  int& digit = place == Place::Hundreds ? digits.hundreds : place == Place::Tens ? digits.tens : digits.ones;
  const int changed = digit + by;
  // A digit does not carry into the next place: one more ten on 195 leaves 195.
  if (changed < 0 || changed > 9) return digits;
  digit = changed;
  return digits;
}

std::array<std::string, 3> Shown(const Digits& digits) {
  const int value = digits.value();
  return {value > 99 ? std::to_string(digits.hundreds) : "", value > 9 ? std::to_string(digits.tens) : "",
          std::to_string(digits.ones)};
}

int NewPaintNumber(RandomSource& random) {
  const int hundreds = random.Between(0, 3), tens = random.Between(0, 3), ones = random.Between(1, 3);
  return 100 * hundreds + 10 * tens + ones;
}

}  // namespace vorby::vevuzi::varizud_evo
