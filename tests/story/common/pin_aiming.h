// How a child aims a pin board's catapult: by following the curve that its dotted line begins to the first pin in the
// way.
#pragma once

#include <optional>
#include <vector>

#include "story/common/pin_board.h"

namespace vorby::story {

struct SeenPin {
  int digit;
  Vec2 at;
};

struct Meeting {
  size_t pin;
  float miss;  ///< how far from the pin's centre the path passes
};

/// The first of `pins` that a ball fired from `from` at `degrees` comes within `reach` of, and how squarely.
inline std::optional<Meeting> FirstPinMet(const std::vector<SeenPin>& pins, Vec2 from, float degrees, float reach) {
  const Vec2 velocity = LaunchVelocity(degrees);
  float lowest = from.y;
  for (const SeenPin& pin : pins) lowest = std::min(lowest, pin.at.y);
  std::optional<Meeting> met;
  for (float t = 0; t < 2; t += 0.003f) {
    const Vec2 at = BallPath(from, velocity, t);
    if (at.y < lowest - reach) break;
    for (size_t i = 0; i < pins.size(); ++i) {
      const float miss = Length(at - pins[i].at);
      if (met && met->pin == i) met->miss = std::min(met->miss, miss);
      if (!met && miss < reach) met = Meeting{i, miss};
    }
    // Once met, the path is followed on a little to find how squarely.
    if (met && t > 0 && Length(at - pins[met->pin].at) > reach) return met;
  }
  return met;
}

}  // namespace vorby::story
