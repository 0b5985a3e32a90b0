/*
 * Picks the levels and card games that the current save and build can offer, finds their scores
 * and pictures, and opens their scenes. Everything is read from the one shared save, and the
 * launch functions leave their settings in it and in the loading screen before they change scene.
 */
#include "hub/maps/story_levels.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "framework/kit/planet_picture.h"
#include "framework/minigame/generic_settings.h"
#include "framework/scene_change.h"
#include "service/zavad_save.h"
#include "texts/sheet.h"

namespace vorby::maps {
namespace {

/// Null for a scene that is not in the level catalogue.
const Levels* LevelAt(const std::string& scene) {
  // The result points into the save's own list, so it holds only until that list changes.
  const std::vector<Levels>& levels = ZavadSave::save->levels;
  const auto found = std::find_if(levels.begin(), levels.end(), [&](const Levels& l) { return l.levelPath == scene; });
  return found == levels.end() ? nullptr : &*found;
}

}  // namespace

std::vector<Levels> PlanetLevels(const ZavadApp& app) {
  std::vector<Levels> levels = ZavadSave::save->levels;
  std::erase_if(levels, [&](const Levels& level) {
    return static_cast<int>(level.belongsTo) != app.myTrophyGroup || !SceneExists(level.levelPath);
  });
  return levels;
}

std::vector<Levels> CardGames(const ZavadApp& app, GameList list) {
  std::vector<Levels> games;
  ForEachRow("catalogues/menus/card_games", [&](const SheetRow& row) {
    // The order of these words must match GameList, since the position found is cast to it.
    const auto rowList = static_cast<GameList>(row.Choice(1, {"cards", "morphology"}));
    const std::string& scene = row.Text(2);
    if (row.Text(0) != app.id || rowList != list || !SceneExists(scene)) return;
    row.Require(LevelAt(scene) != nullptr, "the scene is in no level catalogue");
    games.push_back(*LevelAt(scene));
  });
  return games;
}

// Without the qualifier this function would call itself. A score of 0 or below earns no gems.
int GemsFor(int score) { return score > 0 ? vorby::GemsFor(score) : 0; }

int TopicScore(const std::string& topicKey) {
  for (const SpellingSave& result : ZavadSave::save->spellingSaves) {
    if (result.topic_key == topicKey) return result.score;
  }
  return 0;
}

Picture Screenshot(const Levels& level) {
  // The first stage must lose its suffix before the general rule runs, or it would end in "-1".
  // "Levels/Foo/Stage1" becomes "art/screenshots/Foo", and "Levels/Foo/Stage2" becomes
  // "art/screenshots/Foo-2".
  const std::string stage = ReplaceFirst(ReplaceFirst(level.levelPath, "/Stage1", ""), "/Stage", "-");
  const std::string picture = ReplaceFirst(stage, "Levels/", "art/screenshots/");
  return resources::Exists(picture) ? Picture(picture) : Picture();
}

Picture PlanetPicture() { return kit::PlanetPicture(ZavadSave::save->CurrentApp()); }

void LaunchFromMap(const std::string& scene) {
  if (const Levels* level = LevelAt(scene)) LoadingScreen::bundles = level->GetBundes();
  LoadingScreen::doesSave = false;
  ZavadSave::save->forcedCamPos = kMapPlace;
  GoTo(scene);
}

void LaunchWithTopic(const std::string& scene, const std::string& topicKey) {
  // Replaces whatever topics were set with this one, before the launch below changes scene.
  ZavadSave::save->worksheetTopics = {HwTopic{.topic_key = topicKey}};
  ZavadSave::save->storyModeMap = true;
  LaunchFromMap(scene);
}

}  // namespace vorby::maps
