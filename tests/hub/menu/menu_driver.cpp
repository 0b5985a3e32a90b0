#include "hub/menu/menu_driver.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/resources.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/label_faults.h"
#include "service/zavad_save.h"

namespace vorby::menu {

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

void Go(Pilot& pilot, std::string_view button) {
  pilot.Tap(button);
  pilot.Wait(0.6f);
}

bool IsOpen(std::string_view button) { return Find(button)->Get<GenericMenus>()->canPress(); }

void UseCatalogue(const std::string& table, const std::string& rows) {
  resources::Mount("catalogues/menus/" + table + ".tsv", "header\n" + rows);
}

void Inspect(Pilot& pilot, const std::string& name) {
  EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << name;
  if (const char* folder = std::getenv("VORBY_SHOTS")) pilot.Shot(std::string(folder) + "/" + name + ".png");
}

}  // namespace vorby::menu
