#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby::story {
namespace {

// Where the finger aims or steers over nearly the whole screen, and the answers lie on what it steers through, any box
// of words would lie over one or the other: the first step is shown by a hand alone, the start page having said it.
TEST(FirstHands, TheFirstStepIsShownByAHandWithNoWordsWhereWordsWouldCoverThePlay) {
  const struct {
    const char* scene;
    const char* inPlay;  ///< something the child acts on, in sight beside the hand
  } scenes[] = {
      {"Levels/Vodovadi/ScrappingSatellites/Stage1", "Balls"}, {"Levels/Vodovadi/CoreCatastrophe/Stage1", "Question"},
      {"Levels/Radazoz/PeckishPirate/Stage1", "Question"},     {"Levels/Radazoz/PeckishPirate/Stage2", "Question"},
      {"Levels/Radazoz/EstimationDiving/Stage2", "Question"},  {"Levels/Radazoz/StolenSchematics/Stage1", "Schematic"},
  };
  for (const auto& each : scenes) {
    Pilot pilot(each.scene);
    pilot.Tap("Play");
    pilot.Wait(1.5f);
    ASSERT_TRUE(Find("Tutorial")) << each.scene;
    EXPECT_TRUE(pilot.TextsOn("Tutorial").empty()) << each.scene;
    EXPECT_FALSE(pilot.TextsOn(each.inPlay).empty()) << each.scene;
  }
}

// A hand may point at what to tap or drag, from beside or below, but never hides a number the child must read: where
// numbers swim or fly under it, it fades before it reaches them.
TEST(FirstHands, AHandShowingWhatToDoNeverLiesOverANumber) {
  for (const char* scene : {"Levels/Radazoz/VovoroZedezevorir/Stage1", "Levels/Radazoz/VovoroZedezevorir/Stage2",
                            "Levels/Radazoz/ZidaruZavovev/Stage1", "Levels/Radazoz/ZidaruZavovev/Stage3",
                            "Levels/Rurore/SearchingTheTemple/Stage1", "Levels/Rurore/SearchingTheTemple/Stage3"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    const auto seen = [](Ref<Object> node) {
      float opacity = 1;
      for (; node; node = node->parent()) opacity *= node->opacity();
      return opacity;
    };
    int looks = 0;
    for (float waited = 0; waited < 8; waited += 0.05f) {
      pilot.Wait(0.05f);
      for (const Ref<Sprite>& hand : FindAll<Sprite>()) {
        if (!hand->live() || hand->object()->name() != "Hand" || seen(hand->object()) < 0.9f) continue;
        ++looks;
        for (const SeenText& number : pilot.Texts()) {
          if (std::none_of(number.text.begin(), number.text.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
          EXPECT_FALSE(hand->bounds().Overlaps(number.area)) << number.text << " under the hand " << waited << " s on";
        }
      }
    }
    EXPECT_GT(looks, 0) << "no hand was seen";
  }
}

}  // namespace
}  // namespace vorby::story
