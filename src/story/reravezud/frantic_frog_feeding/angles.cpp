/*
 * Degree arithmetic that allows for the wrap at 360 and keeps no state between calls.
 */
#include "story/reravezud/frantic_frog_feeding/angles.h"

#include <cmath>

namespace vorby::reravezud::frantic_frog_feeding {

float AngleToBug(float facing, float bug) {
  float own = std::fmod(facing, 360.f);
  if (own < 0) own += 360;
  // Facing 350 and bug 10 give 340, folded to 20; `bug` must already lie within one turn.
  const float x = own - bug;
  return std::abs(x) > 180 ? 360 - std::abs(x) : x;
}

bool Askable(float angle) {
  const float size = std::abs(angle);
  return size >= 20 && !(size > 70 && size < 110) && size < 179.5f;
}

float QuickestTurn(float from, float to) {
  float turn = std::fmod(to - from, 360.f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

}  // namespace vorby::reravezud::frantic_frog_feeding
