// Opens a story game as a child does: the app's menu, Story Mode, the game's card on the planet map, Select Level and
// Play, and waits for the game's scene.
#pragma once

#include <string>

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
  pilot.Tap(level);
  pilot.Wait(8);  // the ship flies to the card, for longer the farther along the map it lies
  pilot.Tap("Select Level");
  pilot.Wait(4);
  pilot.Tap("Play");
  pilot.WaitForScene(scene);
  pilot.Wait(1);
}

}  // namespace vorby::story
