#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby {
namespace {

TEST(EngineSample, EveryPartWorks) {
  Pilot pilot("Engine/Sample");
  pilot.Tap("Copy");
  for (const std::string part :
       {"Copying", "Recovery", "Parsing", "Calendar", "PNG", "Phonics", "2D physics", "3D physics", "Animation",
        "Run-time mesh", "Joints", "Animator queries", "Sprite effects", "Read-back", "Timers", "Hanging", "Pushing",
        "3D joints", "Cutting"}) {
    pilot.WaitFor(part + " works");
  }
  pilot.WaitFor("Pixels works");
  EXPECT_TRUE(pilot.Heard("Another apple"));
}

}  // namespace
}  // namespace vorby
