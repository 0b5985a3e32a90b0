/*
 * Builds picture tiles as buttons and sets them out in a grid, and makes a page's play button.
 * AddTiles settles the numbers of rows and columns first, then has AddTile build the tiles one by
 * one. AddTile splits a tile's face into a picture window above and a title strip below.
 */
#include "hub/menu/tiles.h"

#include <algorithm>

#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "texts/app_words.h"

namespace vorby::menu {
namespace {

constexpr float kGap = 0.5f;
constexpr float kTitleHeight = 1.7f;

Ref<GenericMenus> AddTile(Ref<Node> parent, const Tile& tile, Vec2 centre, Vec2 size) {
  const auto button =
      kit::Button(parent, centre, "", {.size = size, .colour = tile.colour, .name = tile.title, .radius = 0.9f});
  // The title strip below ends just where this window begins: on a tile 3.6 high, the window spans
  // 0.05 to 1.35 and the title -1.65 to 0.05.
  const Vec2 window{size.x - 0.7f, size.y - kTitleHeight - 0.6f};
  const Ref<Panel> frame = AddPanel(button->face, {0, kTitleHeight / 2 - 0.15f}, window, kWhite.WithAlpha(0.6f), 0.6f);
  button->icon = AddSprite(frame, tile.picture, {}, 1);
  button->icon->size = window - Vec2{0.7, 0.7};
  button->label->text = AppText(tile.title);
  button->label->fontSize = std::min(size.x * 1.45f, 10.f);
  button->label->box = {size.x - 0.7f, kTitleHeight};
  button->label->wrap = false;
  button->label->SetLocalPosition({0, (kTitleHeight - size.y) / 2 + 0.15f});
  return button;
}

}  // namespace

std::vector<Ref<GenericMenus>> AddTiles(Ref<Node> parent, const std::vector<Tile>& tiles, Rect area, Vec2 tileSize) {
  const Vec2 step = tileSize + Vec2{kGap, kGap};
  const int count = static_cast<int>(tiles.size());
  // Must come to at least 1, as it divides below. Seven tiles where 5 fit across take 2 rows, then
  // 4 columns, giving rows of 4 and 3 rather than 5 and 2.
  const int mostColumns = static_cast<int>((area.size().x + kGap) / step.x);
  const int rows = std::max(1, (count + mostColumns - 1) / mostColumns);
  const int columns = (count + rows - 1) / rows;
  std::vector<Ref<GenericMenus>> buttons;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    const Vec2 fromCentre{kit::FromMiddle(i % columns, inRow) * step.x, -kit::FromMiddle(row, rows) * step.y};
    buttons.push_back(AddTile(parent, tiles[i], area.centre() + fromCentre, tileSize));
  }
  return buttons;
}

Ref<GenericMenus> AddPlayButton(Ref<Node> page, std::string text) {
  const auto button = kit::Button(page, {27.2, 1.6}, std::move(text),
                                  {.size = {7.6, 2.3}, .colour = kit::kGo, .fontSize = 11, .name = "PlayButton"});
  button->hotkey = "return";
  return button;
}

}  // namespace vorby::menu
