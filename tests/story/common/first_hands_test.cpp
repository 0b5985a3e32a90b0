#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/minigame/tutorial.h"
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
// numbers swim or fly under it, it fades before it reaches them. The temple's charts are dealt twice, since only some
// have a bar long enough to bring its number near the hand.
TEST(FirstHands, AHandShowingWhatToDoNeverLiesOverANumber) {
  for (const auto& [scene, seed] : {std::pair{"Levels/Radazoz/VovoroZedezevorir/Stage1", UsualSeed()},
                                    {"Levels/Radazoz/VovoroZedezevorir/Stage2", UsualSeed()},
                                    {"Levels/Radazoz/ZidaruZavovev/Stage1", UsualSeed()},
                                    {"Levels/Radazoz/ZidaruZavovev/Stage3", UsualSeed()},
                                    {"Levels/Rurore/SearchingTheTemple/Stage1", UsualSeed()},
                                    {"Levels/Rurore/SearchingTheTemple/Stage1", UsualSeed() + 7},
                                    {"Levels/Rurore/SearchingTheTemple/Stage3", UsualSeed()}}) {
    SCOPED_TRACE(fmt::format("{} under seed {}", scene, seed));
    Pilot pilot(scene, {.seed = seed});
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

// A hand that shows how to push a stick slants between its arrows, so that all four stay in sight as it goes.
TEST(FirstHands, AHandPushingAStickCoversNoneOfItsArrows) {
  for (const char* scene : {"Levels/Phobia/TorchSearch/Stage1", "Levels/Radazoz/EstimationDiving/Stage1"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    std::vector<Ref<Sprite>> arrows = Find("Joystick")->GetAllInChildren<Sprite>();
    ASSERT_EQ(arrows.size(), 4u);
    int looks = 0;
    for (float waited = 0; waited < 8; waited += 0.05f) {
      pilot.Wait(0.05f);
      for (const Ref<Sprite>& hand : FindAll<Sprite>()) {
        if (!hand->live() || hand->object()->name() != "hand") continue;
        ++looks;
        // The hand's drawing, about its finger, in its own turned frame: its square picture is drawn across the
        // middle 70% of its width.
        const Rect square = hand->localBounds();
        const float margin = square.size().x * 0.15f;
        const Rect picture{{square.min.x + margin, square.min.y}, {square.max.x - margin, square.max.y}};
        for (const Ref<Sprite>& arrow : arrows) {
          const Rect glyph = Rect::Around(arrow->bounds().centre(), arrow->bounds().size() * 0.6f);
          for (const Vec2 corner :
               {glyph.min, glyph.max, Vec2{glyph.min.x, glyph.max.y}, Vec2{glyph.max.x, glyph.min.y}}) {
            const Vec3 local = hand->object()->ToLocal({corner, hand->position().z});
            EXPECT_FALSE(picture.Contains(local.xy())) << "an arrow under the hand " << waited << " s on";
          }
        }
      }
    }
    EXPECT_GT(looks, 0) << "no hand was seen";
  }
}

}  // namespace
}  // namespace vorby::story
