/*
 * Brings a test to an app's menu, either directly with a prepared pupil or by tapping through the
 * hub, and works the buttons there. Buttons are found by name and must be on the screen when asked
 * for.
 */
#include "hub/menu/menu_driver.h"

#include <gmock/gmock.h>

#include "engine/platform/resources.h"
#include "framework/widgets/generic_menus.h"
#include "hub/hub_driver.h"
#include "pilot/inspection.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"
#include "topics/hosts/launchers.h"

namespace vorby::menu {

// Level 4 gets a rating of 4 * 150 + 1 = 601 and no progress. The app is made current first,
// because CurrentApp() depends on it, and choose runs last, so it can override any of these
// values.
void OpenMenu(Pilot& pilot, int app, int abilityLevel, const std::function<void()>& choose) {
  constexpr int kRatingPerLevel = 150;
  pilot.Open(kMenu, [&] {
    ZavadSave::save->currentApp = app;
    ZavadApp& record = ZavadSave::save->CurrentApp();
    record.abilityLevel = abilityLevel;
    record.rating = abilityLevel * kRatingPerLevel + 1;
    record.progress = 0;
    if (choose) choose();
  });
}

// An app without a menu path goes straight to its game, so that is the scene awaited.
void EnterFromHub(Pilot& pilot, const ZavadApp& app) {
  hub::ScrollTo(pilot, Find(app.id));
  pilot.Tap(Find(app.id));
  pilot.Tap("PlayApp");
  pilot.WaitForScene(app.menuPath.empty() ? app.gamePath : app.menuPath);
}

void WinRatingGame(Pilot& pilot) {
  pilot.Tap("Rating Game");
  pilot.WaitForScene(topics::kRatingScene);
  pilot.Tap("Play");
  while (!Find("EndScreen")) topics::AnswerRightly(pilot);
  pilot.Wait(1);
  Inspect(pilot, "level-up");
  pilot.Tap("OK");
  pilot.Wait(1);
  Inspect(pilot, "rating-won");
  pilot.Tap("Finish");
  pilot.WaitForScene(kMenu);
}

void Go(Pilot& pilot, std::string_view button) {
  pilot.Tap(button);
  pilot.Wait(0.6f);
}

bool IsOpen(std::string_view button) { return Find(button)->Get<GenericMenus>()->canPress(); }

// The word "header" fills the table's first line, so rows hold data alone; empty rows leave a
// table without entries.
void UseCatalogue(const std::string& table, const std::string& rows) {
  resources::Mount("catalogues/menus/" + table + ".tsv", "header\n" + rows);
}

}  // namespace vorby::menu
