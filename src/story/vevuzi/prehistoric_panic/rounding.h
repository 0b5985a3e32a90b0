// Dozuzadezur Idozu's numbers: what each baby pterodactyl carries, and what it rounds to.
#pragma once

#include "engine/core/random.h"

namespace vorby::vevuzi::prehistoric_panic {

enum class Unit { Tens, Hundreds, Thousands };
inline constexpr int kUnitCount = 3;

int UnitSize(Unit unit);
/// To the nearest multiple of `size`, halves away from zero: 25 to the nearest ten is 30.
int RoundTo(int number, int size);

struct BirdNumber {
  int number = 0;
  Unit unit = Unit::Tens;
  int closest = 0;  ///< the wanted answer
};

/// A bird's number at this score: tens below 100; then hundreds and thousands too, and with `wide` every number up to
/// 8,999 for hundreds from 201 and for tens from 401. Its leading part is even and it is never a multiple of its unit,
/// so it always needs rounding. A draw may keep the unit of the bird's last number, `previous`.
BirdNumber DrawBirdNumber(int score, bool wide, Unit previous, RandomSource& random);

}  // namespace vorby::vevuzi::prehistoric_panic
