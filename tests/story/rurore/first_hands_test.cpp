#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>

#include "engine/core/strings.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"

namespace vorby::rurore {
namespace {

// A first hand touches what it taps or paints with its fingertip and rests, at either end of its way, on nothing else
// that a finger can use: not on Unstable Footing's other slices or its colour keys as it paints the pie, not on
// Counting Animals' Submit below the last row's +. At every screen shape, while it goes through its way a few times.
TEST(RuroreFirstHands, RestClearOfTheKeysAndPiecesAboutWhatTheyTouch) {
  // A little longer than a hand's way there and back.
  constexpr int kLooks = 40;
  for (const char* scene : {"Levels/Rurore/UnstableFooting/Stage1", "Levels/Rurore/CountingAnimals/Stage1"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.Tap("Play");
      std::set<std::string> covered;
      for (int look = 0; look < kLooks; ++look) {
        for (const std::string& fault : PlayFaultsNow(pilot))
          if (Contains(fault, "the hand")) covered.insert(fault);
      }
      EXPECT_THAT(covered, testing::IsEmpty()) << scene << " at " << width << "x" << height;
    }
  }
}

}  // namespace
}  // namespace vorby::rurore
