// Plays a shooting gallery as a child does.
#pragma once

#include <functional>

#include "pilot/pilot.h"

namespace vorby::shooting_gallery {

/// Waits for a target of that name whose number is wanted, taps it and fires.
inline void ShootAt(Pilot& pilot, const std::string& targetName, const std::function<bool(int)>& wanted) {
  constexpr float kReachingSeconds = 0.7f, kShotSeconds = 2.4f;
  for (; !pilot.GameOver(); pilot.Wait(0.5f)) {
    for (const SeenText& seen : pilot.TextsOn(targetName)) {
      const Vec2 place = seen.area.centre();
      if (place.x < 3 || place.x > 29 || !wanted(std::stoi(seen.text))) continue;
      pilot.TapAt(place);
      pilot.Wait(kReachingSeconds);
      if (!pilot.GameOver()) pilot.Tap(Find("Fire"));
      return pilot.Wait(kShotSeconds);
    }
    pilot.Key("shift");  // keeps the idle pause away
  }
}

}  // namespace vorby::shooting_gallery
