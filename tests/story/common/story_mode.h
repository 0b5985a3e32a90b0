// Opens a story game as a child does: the app's menu, Story Mode, the game's card on the planet map, Select Level and
// Play, and waits for the game's scene.
#pragma once

#include <string>

#include "framework/widgets/generic_menus.h"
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
  for (const std::string& button : {level, std::string("Select Level"), std::string("Play")}) {
    pilot.Wait(4);
    // The rocket may still be on its way to a far card, with the button greyed until it lands.
    pilot.WaitUntil(
        [&] {
          const Ref<Object> found = Find(button);
          const Ref<GenericMenus> menu = found ? found->Get<GenericMenus>() : Ref<GenericMenus>{};
          return !menu || menu->canPress();
        },
        10);
    pilot.Tap(button);
  }
  pilot.WaitForScene(scene);
  pilot.Wait(1);
}

}  // namespace vorby::story
