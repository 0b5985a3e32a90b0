/*
 * Turns flat lists of levels and apps into planets that hold the first-difficulty game of the
 * levels played there. HomePlanets walks the apps and, for a planet name not yet listed, walks the
 * levels whose path names that planet and whose scene exists. Planets and games thus keep the
 * order of the lists passed in, and nothing is stored between calls.
 */
#include "editions/home/home_planets.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/kit/planet_picture.h"
#include "hub/maps/story_levels.h"

namespace vorby {
namespace {

/// "Levels/Radazoz/PeckishPirate/Stage1" is played on Radazoz.
std::string PlanetOf(const Levels& level) {
  const std::vector<std::string> parts = Split(level.levelPath, "/");
  return parts.size() >= 3 && parts[0] == "Levels" ? parts[1] : "";
}

HomeGame FirstGameOf(const Levels& level) {
  HomeGame game;
  // The suffix is the difficulty: level "pirate" gives "pirate_1", and the planet screen cuts it
  // off again at the last underscore.
  game.gameId = level.id + "_1";
  game.gameName = level.name;
  game.description = level.description;
  game.levelPath = level.levelPath;
  game.trophyid = level.myTrophy;
  game.bundles = level.GetBundes();
  game.image = maps::Screenshot(level).name();
  game.alwaysUnlocked = game.unlocked = true;
  game.gemCost = kHomeGemCost;
  return game;
}

}  // namespace

std::vector<HomePlanet> HomePlanets(const std::vector<Levels>& levels, const std::vector<ZavadApp>& apps) {
  std::vector<HomePlanet> planets;
  for (const ZavadApp& app : apps) {
    // When apps share a planet, the first one listed gives it its subject and picture.
    if (app.planetName.empty() || std::any_of(planets.begin(), planets.end(), [&](const HomePlanet& planet) {
          return planet.planetName == app.planetName;
        })) {
      continue;
    }
    HomePlanet planet{.planetName = app.planetName, .planetSubject = app.shortName, .picture = kit::PlanetPicture(app)};
    for (const Levels& level : levels) {
      if (PlanetOf(level) != app.planetName || !SceneExists(level.levelPath)) continue;
      planet.games.push_back(FirstGameOf(level));
    }
    if (!planet.games.empty()) planets.push_back(std::move(planet));
  }
  return planets;
}

}  // namespace vorby
