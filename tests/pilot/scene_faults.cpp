/*
 * Compares the open scene with what a minigame needs and with the level rows of the save.
 * `SceneFaults` first settles whether there is a controller with a shell, returning early without
 * one, and only then looks at the controls, the tutorials and, when there is a save, the catalogue
 * row. Findings share one list, so a scene can report several.
 */
#include "pilot/scene_faults.h"

#include <algorithm>

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/reset.h"
#include "framework/minigame/tutorial.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

// Points into `save.levels`, so the result holds only while that list is unchanged. The first
// match wins; null when no row has the path.
const Levels* RowNaming(const ZavadSave& save, const std::string& scene) {
  const auto row = std::find_if(save.levels.begin(), save.levels.end(),
                                [&](const Levels& level) { return level.levelPath == scene; });
  return row == save.levels.end() ? nullptr : &*row;
}

bool AmongControls(const GenericSettings& game, const Ref<Node>& node) {
  // Empty entries are passed over.
  return std::any_of(game.controls.begin(), game.controls.end(),
                     [&](const Ref<Node>& control) { return control && node->IsInside(control); });
}

void CheckLevel(const ZavadSave& save, const GenericSettings& game, const std::string& scene,
                std::vector<std::string>& faults) {
  const Levels* naming = RowNaming(save, scene);
  if (game.LevelID.empty()) {
    if (naming) faults.push_back(fmt::format("the row of {} names it, but its shell has no level id", naming->id));
    return;  // a game that no row names, such as a test, keeps no level score
  }
  const auto row = std::find_if(save.levels.begin(), save.levels.end(),
                                [&](const Levels& level) { return level.id == game.LevelID; });
  if (row == save.levels.end()) return faults.push_back(fmt::format("no catalogue row has its id {}", game.LevelID));
  // No return here: a row with the wrong path still has its title compared.
  if (row->levelPath != scene) faults.push_back(fmt::format("the row of {} names {}", game.LevelID, row->levelPath));
  // `menu` is set here, because `SceneFaults` returns early for a game without one.
  const std::string& title = game.menu->options.title;
  // The row may say more than the title: "Add" fits "Add to 10".
  if (!row->name.starts_with(title)) {
    faults.push_back(
        fmt::format("the start page says \"{}\" and the row of {} \"{}\"", title, game.LevelID, row->name));
  }
}

}  // namespace

std::vector<std::string> SceneFaults(const Pilot& pilot) {
  std::vector<std::string> faults;
  const std::string scene = CurrentScenePath();
  const Ref<ZavadSave> save = ZavadSave::save;
  const Ref<GenericSettings> game = GenericSettings::Current();
  const Ref<GenericSettings> anyGame = FindFirst<GenericSettings>();
  const bool listed = save && RowNaming(*save, scene);
  if (!game) {
    // A misplaced controller is reported in place of a missing one; a scene with neither
    // controller nor row passes.
    if (anyGame)
      faults.push_back(fmt::format("its controller is on \"{}\", not on \"Player\"", anyGame->name()));
    else if (listed)
      faults.push_back("a level row names it, but it has no controller on \"Player\"");
    return faults;
  }
  if (!game->menu) return faults;  // a controller without the shell: a host of its own, such as learn mode's
  const auto control = [](const Ref<Node>& node) { return static_cast<bool>(node); };
  // A list of nothing but empty references counts as empty too.
  if (std::none_of(game->controls.begin(), game->controls.end(), control)) {
    faults.push_back("its `controls` list is empty, so nothing hides while it is paused");
  }
  for (const Ref<GennericTutorial>& tutorial : FindAll<GennericTutorial>()) {
    if (!AmongControls(*game, tutorial)) {
      faults.push_back(
          fmt::format("the tutorial \"{}\" was built before the shell, so it shows while paused", tutorial->path()));
    }
  }
  if (save) CheckLevel(*save, *game, scene, faults);
  return faults;
}

}  // namespace vorby
