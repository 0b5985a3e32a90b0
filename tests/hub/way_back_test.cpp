#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby {
namespace {

constexpr int kMostTaps = 6;

/// Taps the first way out that is on offer: the answer to "Leave?", else the exit, else the pause page that has one.
void HeadForTheExit(Pilot& pilot) {
  for (const char* button : {"Leave", "Exit", "LeaveTest", "Back", "Pause"}) {
    if (pilot.CanTap(button)) return pilot.Tap(button);
  }
}

TEST(EveryScene, LeadsBackToTheHubFromTheMiddleOfPlay) {
  for (const std::string& scene : ScenePaths()) {
    const bool reachedFromTheHub =
        scene.starts_with("Levels/") || scene == "Vadoriraru/Zura" || scene.ends_with("/Lobby");
    if (!reachedFromTheHub) continue;
    Pilot pilot(scene);
    pilot.StartPlaying();
    for (int taps = 0; taps < kMostTaps && CurrentScenePath() != "App/Hub"; ++taps) {
      HeadForTheExit(pilot);
      pilot.Wait(1);
      pilot.WaitUntil([] { return CurrentScenePath() != "App/Loading"; });
      pilot.Wait(1);
    }
    EXPECT_EQ(CurrentScenePath(), "App/Hub") << "from " << scene;
  }
}

}  // namespace
}  // namespace vorby
