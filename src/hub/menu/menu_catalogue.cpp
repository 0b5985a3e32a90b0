/*
 * Goes through the rows of a menu table and keeps what belongs to one app; an app without a row
 * gets the default settings or an empty list.
 */
#include "hub/menu/menu_catalogue.h"

#include "texts/sheet.h"
#include "texts/sheet_reader.h"

namespace vorby::menu {

zavadSettings SettingsOfApp(const std::string& appId) {
  zavadSettings settings;
  ForEachRow("catalogues/menus/apps", [&](const SheetRow& row) {
    // The words stand in the order of `MapKind`, because the index of the match is cast to it.
    const auto map = static_cast<maps::MapKind>(row.Choice(1, {"planet", "topics", "spelling", "none"}));
    if (row.Text(0) == appId) settings = {.map = map, .easyGame = row.Cell(2), .learnGame = row.Cell(3)};
  });
  return settings;
}

std::vector<LearnTile> LearnTilesOfApp(const std::string& appId) {
  std::vector<LearnTile> tiles;
  ForEachRow("catalogues/menus/learn_tiles", [&](const SheetRow& row) {
    const auto kind = static_cast<LearnTile::Kind>(row.Choice(2, {"topic", "table", "half"}));
    // A table's value is always written from a number, as `LearnPicker` turns it back into one
    // with `std::stoi`.
    const std::string value = kind == LearnTile::Kind::Table ? std::to_string(row.Int(3, 1)) : row.Text(3);
    if (row.Text(0) == appId)
      tiles.push_back({.heading = row.Text(1), .kind = kind, .value = value, .label = WithLineBreaks(row.Text(4))});
  });
  return tiles;
}

}  // namespace vorby::menu
