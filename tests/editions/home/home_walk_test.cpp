// A new family taps every button of the home edition's menus: each leads somewhere, each screen has a way back, and
// every game of every planet can be started.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <iostream>

#include "editions/home/at_home.h"
#include "editions/home/home_settings.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "pet/account.h"
#include "pilot/menu_walk.h"

namespace vorby {
namespace {

/// So that one walk can start every game; a family's day has energy for five.
constexpr int kEnergyForEveryGame = 100'000;

bool IsHomeMenu(const std::string& scene) { return scene.starts_with("HomeApp/"); }

/// The planet screen's pages look the same for every planet and game but for their headings.
std::string HeadingsShown() {
  std::string headings;
  for (const char* heading : {"Carousel/PlanetName", "Levels/Sign", "Difficulties/Sign"}) {
    const Ref<Object> shown = Find(heading);
    if (!shown) continue;
    for (const Ref<Label>& label : shown->GetAllInChildren<Label>()) headings += label->text + "/";
  }
  return headings;
}

/// A game's harder difficulties, from the third, offer what its second does: to be unlocked, or the gems to do so.
bool RepeatsTheSecondDifficulty(const std::string& path) {
  const size_t row = path.find("Difficulties/Rows/Level ");
  return row != std::string::npos && std::stoi(path.substr(row + 24)) >= 3;
}

/// Each planet of the carousel has its own games.
std::string PlanetShown() {
  const Ref<Object> name = Find("Carousel/PlanetName");
  return name ? name->Get<Label>()->text : "";
}

TEST(HomeWalk, EveryButtonOfANewFamilysMenusLeadsSomewhereAndEveryGameCanBeStarted) {
  const auto pilot = StartAtHome({});
  HomeAppSettings::settings->energyLevel = kEnergyForEveryGame;
  // The request for feedback would come up at the third visit to a menu; the walk opens the form from the grown-ups'
  // corner instead.
  HomeAppSettings::settings->hasGivenFeedback = true;
  const MenuWalk walk = WalkMenus(*pilot, {.start =
                                               [](Pilot& pilot) {
                                                 LoadScene(kHomeMenu);
                                                 pilot.WaitForScene(kHomeMenu);
                                               },
                                           .isMenu = IsHomeMenu,
                                           .skip = RepeatsTheSecondDifficulty,
                                           .context = HeadingsShown,
                                           .distinct = PlanetShown});
  EXPECT_THAT(walk.faults, testing::IsEmpty());

  std::set<std::string> games;
  for (const HomePlanet& planet : HomeAppSettings::settings->planets) {
    for (const HomeGame& game : planet.games) games.insert(game.levelPath);
  }
  for (const std::string& game : games) EXPECT_TRUE(walk.scenesReached.contains(game)) << "nothing opens " << game;
  for (const char* scene : {kHomePlanets, kHomeHub, pet::kPetScene}) {
    EXPECT_TRUE(walk.scenesReached.contains(scene)) << "nothing opens " << scene;
  }
  std::cout << Summary(walk) << "\n";
}

}  // namespace
}  // namespace vorby
