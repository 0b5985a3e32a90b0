// Where controls stand on screens of two shapes.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "pilot/pilot.h"

namespace vorby {

/// A control that keeps to the left (-1) or right (1) edge of the screen, as far in from it as it stands from the
/// stage's edge on a 16:9 screen.
struct KeptToASide {
  std::string name;
  int side;
  float distance;
};

/// Expects each control, once `start` has begun the game (tapping Play when it is empty), to stand as far in from its
/// edge of the screen at 1280x720 and at 2520x1080.
inline void ExpectKeptToTheSides(const std::string& scene, const std::vector<KeptToASide>& controls,
                                 const std::function<void(Pilot&)>& start = {}) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
    Pilot pilot(scene, {.width = width, .height = height});
    if (start) {
      start(pilot);
    } else {
      pilot.StartPlaying();
    }
    const Rect shown = SafeScreen();
    for (const KeptToASide& control : controls) {
      const Ref<Object> found = Find(control.name);
      ASSERT_TRUE(found) << control.name;
      const float x = pilot.Where(found).x;
      EXPECT_NEAR(control.side > 0 ? shown.max.x - x : x - shown.min.x, control.distance, 0.01f) << control.name;
    }
  }
}

}  // namespace vorby
