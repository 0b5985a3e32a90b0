// How a child works the planet's catapult in a test: taps with a moment between them, and a shot that is over once
// its rock has come down.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::zudezodez {

inline constexpr float kBetweenTaps = 0.25f;
inline constexpr float kSwingSeconds = 0.4f;

/// Taps the button once it can be tapped, unless the game ends meanwhile, as a child who sees the end page come up
/// taps nothing more; whether it was tapped.
inline bool TapWhenShown(Pilot& pilot, std::string_view button) {
  pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap(button); }, 10);
  if (pilot.GameOver()) return false;
  try {
    pilot.Tap(button);
  } catch (const std::runtime_error&) {
    // The level's last moment ran out in the frame that the tap waits for the button to rest, and took it away.
    if (!pilot.GameOver()) throw;
    return false;
  }
  return true;
}

inline void TapTimes(Pilot& pilot, std::string_view button, int times) {
  for (int i = 0; i < times && TapWhenShown(pilot, button); ++i) {
    pilot.Wait(kBetweenTaps);
  }
}

/// Fires, and waits until the rock has come down, and then `after` seconds more.
inline void Fire(Pilot& pilot, float after = 0) {
  if (!TapWhenShown(pilot, "Fire")) return;
  pilot.Wait(kSwingSeconds);
  pilot.WaitUntil([&] { return !Find("Rock") || pilot.GameOver(); }, 10);
  if (after > 0) pilot.Wait(after);
}

}  // namespace vorby::zudezodez
