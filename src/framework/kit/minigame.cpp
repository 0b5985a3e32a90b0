/*
 * Wires a game's controller to its menu, top bar and music, and makes the pictures of help pages.
 * BuildShell needs a controller that already exists, and links it and the menu both ways.
 * PictureRow only returns a builder, which lays out a new row each time it is called.
 */
#include "framework/kit/minigame.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/minigame/reset.h"
#include "framework/settings/music_mixer.h"

namespace vorby::kit {
namespace {

bool NamesAPicture(const std::string& item) { return item.starts_with("stock/") || item.starts_with("art/"); }

Ref<Renderer> AddRowItem(Ref<Node> row, const std::string& item) {
  if (!NamesAPicture(item)) return AddLabel(row, item, {}, {.size = 14});
  // Plain icons are drawn at 2 instead of 4 and tinted with ink; names that end in "mark" or
  // "hand" keep their own colours.
  const bool plainIcon = item.starts_with("art/ui/") && !item.ends_with("mark") && !item.ends_with("hand");
  const std::vector<std::string> parts = Split(item, "|");
  const Ref<Sprite> sprite = AddSprite(row, parts.front(), {}, plainIcon ? 2 : 4);
  // Words on a picture get an edge, so that they read over its details.
  if (parts.size() > 1) Outlined(AddLabel(sprite, parts.back(), {}, {.size = 14}));
  if (plainIcon) sprite->colour = kInk;
  return sprite;
}

/// A scene that is on no planet keeps the tune that the Loading scene chose.
void PlayPlanetMusic(const std::string& scenePath) {
  // Folders are tried from the left, and the first with a tune of its own name wins.
  for (const std::string& folder : Split(scenePath, "/")) {
    if (AudioClip::Exists("audio/music/" + folder)) return PlaySceneMusic(folder);
  }
}

}  // namespace

void BuildShell(Scene& scene, Ref<GenericSettings> game, const MinigameOptions& options) {
  const Ref<Reset> menu = scene.camera()->Add<Reset>();
  menu->game = game;
  menu->options = options;

  game->SetTag("Player");
  game->LevelID = options.level;
  game->timeCount = options.seconds;
  game->menu = menu;
  game->audioQueue = game->Add<GenericPlayMultipleClips>();
  game->topBar = AddTopBar(scene);
  game->topBar->SetOrder(10);
  // AddTopBar leaves this button unbound; the help button below takes its place from it, two units
  // to the left.
  game->topBar->pause->OnTap(menu, &Reset::Pause);
  KeepToEdges(IconButton(game->topBar, game->topBar->pause->localPosition() - Vec2{2, 0}, "Help", "help", kCalm),
              {1, 0})
      ->OnTap(menu, &Reset::HintMenu);
  options.music.empty() ? PlayPlanetMusic(scene.path()) : PlaySceneMusic(options.music);
}

std::function<void(Ref<Node>)> PictureRow(std::vector<std::string> items) {
  return [items = std::move(items)](Ref<Node> page) {
    constexpr float kGap = 0.9f;
    const Ref<Object> row = NewObject(page, "Row");
    float x = 0;
    for (const std::string& item : items) {
      const Ref<Renderer> shown = AddRowItem(row, item);
      const float width = shown->localBounds().size().x;
      shown->SetLocalPosition({x + width / 2, 0});
      x += width + kGap;
    }
    // The last item leaves a gap behind it, so x - kGap is the row's true width. A row 44 wide is
    // halved to fit 22 and starts at -11, which centres it; a narrower one is not enlarged.
    const float scale = std::min(1.f, kHelpPictureSize.x / (x - kGap));
    row->SetLocalScale(scale);
    row->SetLocalPosition({-(x - kGap) * scale / 2, 0});
  };
}

}  // namespace vorby::kit
