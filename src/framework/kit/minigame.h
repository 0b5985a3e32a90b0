// A minigame's whole shell in one call: top bar, start and pause page, help pages and end menu.
//
//     auto game = kit::Minigame<GGSettings>(scene, {.level = "Lvl_m10", .title = "Gem Generator", .goal = "..."});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/minigame/generic_settings.h"

namespace vorby::kit {

/// The room for a help page's picture, around its origin.
inline constexpr Vec2 kHelpPictureSize{22, 6.4};

struct HelpPage {
  std::string text;
  /// Builds what is shown above the text, on paper. It is called each time the page is turned to.
  std::function<void(Ref<Node> page)> picture;
};

struct MinigameOptions {
  std::string level;  ///< its id in content/catalogues/levels
  std::string title;
  /// What the level teaches, as its texts word it; the learning pages are headed with it.
  std::string outcome;
  /// How to play, in two or three short sentences, for the start page.
  std::string goal;
  std::vector<HelpPage> howToPlay;
  std::vector<HelpPage> theory;
  float seconds = 300;  ///< 0 for an untimed game
  /// A tune of content/audio/music; that of the planet in the scene's path when empty.
  std::string music;
  /// The play button calls `Begin` instead of `StartGame` and `ContinueGame`.
  bool startsWithBegin = false;
  /// Reads the goal aloud, for children who cannot read yet.
  bool speakGoal = false;
};

void BuildShell(Scene& scene, Ref<GenericSettings> game, const MinigameOptions& options);

/// Makes "Player" with the game's controller on it, and the shell around it.
template <class Controller>
Ref<Controller> Minigame(Scene& scene, const MinigameOptions& options) {
  const Ref<Controller> game = NewObject(scene, "Player")->Add<Controller>();
  BuildShell(scene, game, options);
  return game;
}

/// A help picture that is a row of pictures and words, in which what starts "stock/" or "art/" is a picture:
///     kit::PictureRow({"stock/gem-stone", "→", "3 × 4 = 12"})
/// What follows a bar is written on the picture: "art/daverod/derara/bubble|6".
std::function<void(Ref<Node>)> PictureRow(std::vector<std::string> items);

}  // namespace vorby::kit
