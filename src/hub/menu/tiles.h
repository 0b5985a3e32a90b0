// Large picture buttons, and the pieces that the menu's pages share.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::menu {

struct Tile {
  std::string title;  ///< its words, and its object's name
  Picture picture;
  Colour colour;
};

/// Lays tiles out in even rows, centred in `area`, and returns their buttons in the same order.
std::vector<Ref<GenericMenus>> AddTiles(Ref<Node> parent, const std::vector<Tile>& tiles, Rect area, Vec2 tileSize);

/// The green button at the bottom right of a page, which Enter presses too.
Ref<GenericMenus> AddPlayButton(Ref<Node> page, std::string text);

}  // namespace vorby::menu
