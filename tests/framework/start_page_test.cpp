// The start, pause and help pages are a place of their own with nothing of the scene behind them, and play brings
// back all that they hid.
#include <gmock/gmock.h>

#include <set>

#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/walk.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// The scene's sky, land and scenery, its game and its bar: all that lies below the menus.
bool OfPlay(Layer layer) { return layer < Layer::Menu; }

/// The layers of play that something is drawn on, and whether the page's own sky is drawn.
struct Drawn {
  std::set<Layer> ofPlay;
  bool pageSky = false;
};

Drawn WhatIsDrawn() {
  Drawn drawn;
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    if (OfPlay(appearance.layer)) drawn.ofPlay.insert(appearance.layer);
    if (appearance.layer == Layer::Menu && component.name() == "Sky") drawn.pageSky = true;
  });
  return drawn;
}

TEST(StartPage, ShowsASkyOfItsOwnBehindItsCardUntilPlayBringsBackTheSceneTheGameAndItsBar) {
  for (const char* scene : {"Levels/Meso/CrystalCalculations/Stage1", "Levels/Radazoz/PeckishPirate/Stage1",
                            "Levels/Vevuzi/Hatchery/Stage1", "Levels/Zudezodez/DivuridoRozovizuro/Stage1",
                            "Levels/Rurore/TempleOfMirrors/Stage1"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Wait(2);
    Drawn drawn = WhatIsDrawn();
    EXPECT_THAT(drawn.ofPlay, testing::IsEmpty());
    EXPECT_TRUE(drawn.pageSky);
    EXPECT_TRUE(pilot.Sees("Play game"));

    pilot.Tap("Gameplay");
    EXPECT_THAT(WhatIsDrawn().ofPlay, testing::IsEmpty());
    pilot.Tap("Close");

    pilot.Tap("Play");
    pilot.Wait(1);
    drawn = WhatIsDrawn();
    for (Layer layer : {Layer::Backdrop, Layer::Game, Layer::Hud}) EXPECT_TRUE(drawn.ofPlay.contains(layer));

    pilot.Tap("Pause");
    EXPECT_THAT(WhatIsDrawn().ofPlay, testing::IsEmpty());
    pilot.Tap("Continue");
    EXPECT_TRUE(WhatIsDrawn().ofPlay.contains(Layer::Hud));
  }
}

TEST(StartPage, ANewSceneShowsEveryLayerAgain) {
  Pilot pilot("Levels/Meso/CrystalCalculations/Stage1");
  pilot.Wait(1);
  ASSERT_THAT(WhatIsDrawn().ofPlay, testing::IsEmpty());
  pilot.Open("App/Hub");
  pilot.Wait(1);
  EXPECT_TRUE(WhatIsDrawn().ofPlay.contains(Layer::Hud));
}

TEST(StartPage, ItsNameAndCoinsPillIsPlainWithNoStarBesideItAndItsHelpKeySaysHowToPlay) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(width);
    Pilot pilot("Levels/Vevuzi/DinoDash/Stage1", {.width = width, .height = height});
    pilot.Wait(1);
    const Ref<Object> coins = Find("Coins2DISPLAY");
    ASSERT_TRUE(coins);
    const Ref<Panel> pill = coins->parent()->Get<Panel>();
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->borderWidth, 0);
    // Half the pill's width and height, and a star's breadth beyond them.
    constexpr Vec2 kClearance{6.5, 1.6};
    const Vec2 badge = pilot.Where(pill);
    for (const Ref<Sprite>& star : FindAll<Sprite>()) {
      const std::string& picture = star->picture.name();
      const bool shining = star->enabled() && (picture == "art/effects/sparkle" || picture == "art/effects/dot");
      if (!shining) continue;
      const Vec2 apart = pilot.Where(star) - badge;
      EXPECT_FALSE(std::abs(apart.x) < kClearance.x && std::abs(apart.y) < kClearance.y)
          << picture << " at " << apart.x << ", " << apart.y << " from the pill";
    }
    EXPECT_TRUE(pilot.Sees("How to play"));
    EXPECT_FALSE(pilot.Sees("Gameplay"));
  }
}

}  // namespace
}  // namespace vorby
