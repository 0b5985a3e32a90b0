/*
 * Checks the home edition's translations from two sides. The first test reads the table of texts
 * directly and looks for empty cells in every language. The second drives the running menus, picks
 * one language from the list and compares what the screen shows, including after another scene has
 * loaded and the menu has come back.
 */
#include <gtest/gtest.h>

#include "editions/home/at_home.h"
#include "editions/home/home_settings.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"

namespace vorby {
namespace {

constexpr int kLanguages = 9;

TEST(HomeWords, EveryTextOfTheHomeScreensIsWrittenInAllNineLanguages) {
  const Pilot pilot;
  const std::optional<std::string> table = resources::Read("texts/tables/Home", "tsv");
  ASSERT_TRUE(table);
  const std::vector<std::string> lines = Split(Trim(*table), "\n");
  ASSERT_GT(lines.size(), 1u);
  // The first row is skipped. Every other row must split into 11 cells, two leading ones and nine
  // languages, so language 0 is read from cell 2 and language 8 from cell 10.
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> cells = Split(lines[line], "\t");
    ASSERT_EQ(cells.size(), 2u + kLanguages) << "line " << line + 1;
    for (int language = 0; language < kLanguages; ++language) {
      EXPECT_FALSE(Trim(cells[2 + language]).empty()) << "line " << line + 1 << ", language " << language;
    }
  }
}

TEST(HomeWords, AFamilyThatChoosesTurkishSeesItsMenusInTurkishAndTheChoiceIsKept) {
  const auto pilot = StartAtHome({});
  pilot->Tap("Settings");
  pilot->Tap("English");
  pilot->Wait(0.5f);
  const Vec2 list = pilot->Where(Find("DropdownPanel"));
  // Scrolls the open list by 7.5 units, from 3.5 on one side of the panel's position to 4 on the
  // other, before the entry is tapped.
  pilot->Drag(list - Vec2{0, 3.5}, list + Vec2{0, 4});
  pilot->Wait(1);
  pilot->Tap("Türkçe");
  pilot->Wait(1);
  EXPECT_EQ(pilot->Read("Planets"), "Gezegenler");
  EXPECT_TRUE(pilot->Sees("Evde Vorby"));
  // The countdown to a full recharge shows only while energy is short of full.
  HomeAppSettings::settings->energyLevel = HomeAppSettings::kFullEnergy - 20;
  pilot->Wait(0.1f);
  EXPECT_TRUE(pilot->Sees("Tam dolum:"));
  pilot->Tap("Planets");
  pilot->WaitForScene(kHomePlanets);
  EXPECT_EQ(pilot->Read("Choose this planet"), "Bu gezegeni seç");
  pilot->Tap("Back");
  pilot->WaitForScene(kHomeMenu);
  pilot->Tap("Grown-ups");
  EXPECT_TRUE(pilot->Sees("Yetişkinler için"));
}

}  // namespace
}  // namespace vorby
