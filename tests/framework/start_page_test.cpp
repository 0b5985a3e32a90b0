// The start, pause and help pages stand before the scene's backdrop alone, and play brings back all that they hid.
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/walk.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

constexpr Layer kOfPlay[] = {Layer::Game, Layer::Front, Layer::Effects, Layer::Hud};

bool OfPlay(Layer layer) { return std::ranges::find(kOfPlay, layer) != std::end(kOfPlay); }

/// The layers of play that something is drawn on, and whether any of the scene's backdrop is drawn.
struct Drawn {
  std::set<Layer> ofPlay;
  bool backdrop = false;
};

Drawn WhatIsDrawn() {
  Drawn drawn;
  ForEachLive(Component::Kind::Renderer, [&](Component&, const Appearance& appearance) {
    if (OfPlay(appearance.layer)) drawn.ofPlay.insert(appearance.layer);
    if (appearance.layer <= Layer::Scenery) drawn.backdrop = true;
  });
  return drawn;
}

TEST(StartPage, ShowsTheBackdropAloneBehindItsCardUntilPlayBringsBackTheGameAndItsBar) {
  for (const char* scene : {"Levels/Meso/CrystalCalculations/Stage1", "Levels/Radazoz/PeckishPirate/Stage1",
                            "Levels/Vevuzi/Hatchery/Stage1", "Levels/Zudezodez/DivuridoRozovizuro/Stage1",
                            "Levels/Rurore/TempleOfMirrors/Stage1"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Wait(2);
    Drawn drawn = WhatIsDrawn();
    EXPECT_THAT(drawn.ofPlay, testing::IsEmpty());
    EXPECT_TRUE(drawn.backdrop);
    EXPECT_TRUE(pilot.Sees("Play game"));

    pilot.Tap("Gameplay");
    EXPECT_THAT(WhatIsDrawn().ofPlay, testing::IsEmpty());
    pilot.Tap("Close");

    pilot.Tap("Play");
    pilot.Wait(1);
    drawn = WhatIsDrawn();
    EXPECT_TRUE(drawn.ofPlay.contains(Layer::Game));
    EXPECT_TRUE(drawn.ofPlay.contains(Layer::Hud));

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

}  // namespace
}  // namespace vorby
