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
#include "pilot/shards.h"
#include "texts/text_reader.h"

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

class HomeWalk : public Sharded {};

/// The planets are shared out in turn; the last shard but one walks the trophies as well, and the last the main menu's
/// other buttons.
constexpr int kShardOfTheTrophies = kShards - 2, kShardOfTheOtherMenus = kShards - 1;

/// The number of the planet of that shown name, or -1.
int PlanetNamed(const std::string& shown) {
  const std::vector<HomePlanet>& planets = HomeAppSettings::settings->planets;
  for (int index = 0; index < std::ssize(planets); ++index) {
    if (PlanetName(planets[index].planetName) == shown) return index;
  }
  return -1;
}

/// The planet and the button beside it that enter the planet shown when that planet falls to another shard, and the
/// main menu's buttons but the one to the planets when the trophies or the other menus do.
bool BelongsToAnotherShard(const std::string& path, int shard) {
  if (CurrentScenePath() == kHomePlanets) {
    const int planet = PlanetNamed(PlanetShown());
    return (path.ends_with("/Planet") || path.ends_with("/Choose this planet")) && planet >= 0 &&
           planet % kShards != shard;
  }
  if (CurrentScenePath() != kHomeMenu || path.ends_with("/Planets")) return false;
  const bool trophies = path.ends_with("/Trophies") || Contains(path, "/TrophiesMenu/");
  return shard != (trophies ? kShardOfTheTrophies : kShardOfTheOtherMenus);
}

TEST_P(HomeWalk, EveryButtonOfANewFamilysMenusLeadsSomewhereAndEveryGameCanBeStarted) {
  const int shard = GetParam();
  const auto pilot = StartAtHome({});
  HomeAppSettings::settings->energyLevel = kEnergyForEveryGame;
  // The request for feedback would come up at the third visit to a menu; the walk opens the form from the grown-ups'
  // corner instead.
  HomeAppSettings::settings->hasGivenFeedback = true;
  const MenuWalk walk =
      WalkMenus(*pilot, {.start =
                             [](Pilot& pilot) {
                               LoadScene(kHomeMenu);
                               pilot.WaitForScene(kHomeMenu);
                             },
                         .isMenu = IsHomeMenu,
                         .skip =
                             [&](const std::string& path) {
                               return RepeatsTheSecondDifficulty(path) || BelongsToAnotherShard(path, shard);
                             },
                         .context = HeadingsShown,
                         .distinct = PlanetShown});
  EXPECT_THAT(walk.faults, testing::IsEmpty());

  std::set<std::string> games;
  const std::vector<HomePlanet>& planets = HomeAppSettings::settings->planets;
  for (int planet = 0; planet < std::ssize(planets); ++planet) {
    if (planet % kShards != shard) continue;
    for (const HomeGame& game : planets[planet].games) games.insert(game.levelPath);
  }
  for (const std::string& game : games) EXPECT_TRUE(walk.scenesReached.contains(game)) << "nothing opens " << game;
  std::vector<const char*> scenes = {kHomePlanets};
  if (shard == kShardOfTheOtherMenus) scenes.insert(scenes.end(), {kHomeHub, pet::kPetScene});
  for (const char* scene : scenes) EXPECT_TRUE(walk.scenesReached.contains(scene)) << "nothing opens " << scene;
  std::cout << Summary(walk) << "; " << games.size() << " games\n";
}

INSTANTIATE_TEST_SUITE_P(Shard, HomeWalk, testing::Range(0, kShards), ShardName);

}  // namespace
}  // namespace vorby
