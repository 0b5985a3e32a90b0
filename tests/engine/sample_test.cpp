/*
 * Taps Copy in the sample scene, then waits in turn for an object named after each part, such as
 * "Copying works", and last checks what was heard.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pilot/pilot.h"

namespace vorby {
namespace {

TEST(EngineSample, EveryPartWorks) {
  Pilot pilot("Engine/Sample");
  pilot.Tap("Copy");
  // Each part that works pins a star, named after it, on the card.
  const auto pinned = [&](const std::string& part) {
    const std::string name = part + " works";
    pilot.WaitUntil([&] {
      // The texts are fetched afresh on each check, since an object that appears later would be
      // missing from a list taken once.
      const std::vector<SeenText> texts = pilot.Texts();
      return std::any_of(texts.begin(), texts.end(),
                         [&](const SeenText& seen) { return seen.label->object()->name() == name; });
    });
  };
  for (const std::string part :
       {"Copying", "Recovery", "Parsing", "Calendar", "PNG", "Phonics", "2D physics", "3D physics", "Animation",
        "Run-time mesh", "Joints", "Animator queries", "Sprite effects", "Read-back", "Timers", "Hanging", "Pushing",
        "3D joints", "Cutting"}) {
    pinned(part);
  }
  pinned("Pixels");
  EXPECT_TRUE(pilot.Heard("Another apple"));
}

}  // namespace
}  // namespace vorby
