// Opens a story game as a child does: the app's menu, Story Mode, the game's card on the planet map, Select Level and
// Play, and waits for the game's scene.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby::story {

inline void OpenFromStoryMode(Pilot& pilot, AppIndex app, const std::string& level, const std::string& scene) {
  pilot.Open("App/Menu", [&] {
    ZavadSave::save->currentApp = app;
    ZavadSave::save->CurrentApp().abilityLevel = 1;
    ZavadSave::save->CurrentApp().rating = 100;
  });
  pilot.Wait(2);
  pilot.Tap("Story Mode");
  pilot.Wait(4);
  // A level far along the map is brought into view as a child does, by dragging the map along.
  for (int drag = 0; drag < 8 && !pilot.CanTap(level); ++drag) {
    pilot.Drag(Vec2{26, 11}, Vec2{10, 11}, 0.4f);
    pilot.Wait(1);
  }
  pilot.Tap(level);
  // The ship flies along the path to the level; the way back returns when it lands.
  pilot.Step();
  pilot.WaitUntil([&] { return pilot.CanTap("Back"); });
  for (const std::string& button : {std::string("Select Level"), std::string("Play")}) {
    pilot.Wait(1);
    pilot.Tap(button);
  }
  pilot.WaitForScene(scene);
  pilot.Wait(1);
}

/// A story game as its map test opens it: its level key, its scene, and words of the goal that its start page shows.
struct MapGame {
  const char *level, *scene, *goal;
};

/// Opens each game from the app's story mode, as a child does, and reads its goal on its start page.
inline void OpensEachGameFromItsMap(AppIndex app, const std::vector<MapGame>& games) {
  for (const MapGame& game : games) {
    Pilot pilot;
    OpenFromStoryMode(pilot, app, game.level, game.scene);
    EXPECT_TRUE(pilot.Sees(game.goal)) << game.level;
  }
}

}  // namespace vorby::story
