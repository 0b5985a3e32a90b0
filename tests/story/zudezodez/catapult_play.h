// How a child works the planet's catapult in a test: taps with a moment between them, and a shot that is over once
// its rock has come down.
#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::zudezodez {

inline constexpr float kBetweenTaps = 0.25f;
inline constexpr float kSwingSeconds = 0.4f;

inline void TapTimes(Pilot& pilot, std::string_view button, int times) {
  for (int i = 0; i < times && !pilot.GameOver(); ++i) {
    pilot.Tap(button);
    pilot.Wait(kBetweenTaps);
  }
}

/// Fires, and waits until the rock has come down, and then `after` seconds more.
inline void Fire(Pilot& pilot, float after = 0) {
  pilot.Tap("Fire");
  pilot.Wait(kSwingSeconds);
  pilot.WaitUntil([&] { return !Find("Rock") || pilot.GameOver(); }, 10);
  if (after > 0) pilot.Wait(after);
}

}  // namespace vorby::zudezodez
