// The hub's tile that leads into the story menu, beside the subjects' tiles.
#include "editions/legacy/story_menu_edition.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "hub/pages.h"
#include "texts/app_words.h"

namespace vorby::legacy {
namespace {

constexpr Colour kTileColour = Hex(0xB7A6FF);
constexpr float kTileRadius = 0.7f;

void BuildTile(Ref<Object> parent) {
  // Without the story menu's scene the tile would lead nowhere, so the hub gets none.
  if (!SceneExists(kStoryMenu)) return;
  const Ref<GenericMenus> tile = kit::Button(parent, {}, AppText("Story Planets"),
                                             {.size = hub::kTileSize,
                                              .colour = kTileColour,
                                              .fontSize = 6.5f,
                                              .name = "Story Planets",
                                              .radius = kTileRadius});
  // The words move down by 0.9 to leave the upper part of the face to the three pictures.
  tile->label->SetLocalPosition({0, -0.9});
  AddSprite(tile->face, "art/planets/radazoz", {-1.1, 0.7}, 1.5f);
  AddSprite(tile->face, "art/planets/meso", {0.3, 0.95}, 1.2f);
  AddSprite(tile->face, "art/characters/ship-with-vorby", {1.4, 0.55}, 1.3f);
  tile->OnTap(EnterStoryMenu);
}

// Nothing here calls BuildTile: this entry, made as the program starts, carries it to the hub. The
// test for the scene therefore stands inside BuildTile, where it runs when the tile is built.
const hub::ExtraEntry kTile({.spot = hub::Extra::Spot::Tile, .build = BuildTile});

}  // namespace
}  // namespace vorby::legacy
