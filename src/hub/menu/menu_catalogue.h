// Reads the tables of content/catalogues/menus/. docs/content.md describes their columns.
#pragma once

#include <string>
#include <vector>

#include "hub/maps/story_page.h"

namespace vorby::menu {

/// What an app's menu offers beyond the topic games. An app that is not listed has a planet map and nothing else.
struct zavadSettings {
  maps::MapKind map = maps::MapKind::Planet;
  std::string easyGame, learnGame;  ///< scenes; empty for none
};
zavadSettings SettingsOfApp(const std::string& appId);

/// One choice on a learn picker.
struct LearnTile {
  /// What it chooses: a set of addition facts, a times table, or half of that table.
  enum class Kind { Topic, Table, Half };

  std::string heading;
  Kind kind = Kind::Topic;
  std::string value, label;
};
/// Empty for an app that picks its learn topic from the topic list.
std::vector<LearnTile> LearnTilesOfApp(const std::string& appId);

}  // namespace vorby::menu
