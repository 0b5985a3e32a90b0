// What the phonics games' scenes are built from: their shell, option cards and counters.
#pragma once

#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/help_pages.h"
#include "story/common/phonics_pieces.h"
#include "story/phobia/common/phonics_game.h"

namespace vorby::phobia {

using story::Lamp;
using story::PaperedRoom;

inline constexpr const kit::PlanetColours& kColours = kit::kPhobiaColours;
inline constexpr Vec2 kLevelPlace{20.3, 16.75};

/// Where the big listen button stands on the stage, and the screen's edges that it keeps to, as `KeepToEdges` takes
/// them: by default the bottom left corner of any screen.
struct ListenPlace {
  Vec2 centre{1.9, 1.6};
  Vec2 edges{-1, -1};
};

/// Adds what suits pupils who cannot read yet: the goal is spoken, and the theory is about listening for sounds.
kit::MinigameOptions ForListeners(kit::MinigameOptions options);
/// Gives the game its big listen button and its (empty) tutorial.
void AddListening(Scene& scene, Ref<PhonicsGame> game, ListenPlace listenPlace);

template <class Controller>
Ref<Controller> PhonicsMinigame(Scene& scene, kit::MinigameOptions options, ListenPlace listenPlace = {}) {
  const Ref<Controller> game = kit::Minigame<Controller>(scene, ForListeners(std::move(options)));
  AddListening(scene, game, listenPlace);
  return game;
}

/// Shows its object on the stage, over the game, and only while that runs.
void AddControl(Ref<GenericSettings> game, Ref<Node> control);
/// A card that says what the child listens for and does, in the pupil's language, kept in sight while the game runs.
/// Where nothing can be heard it says `unheard` instead, with the word written for its "{}", so that a child who
/// cannot hear the word can still play. `edges` are those of the screen that it keeps to, as `KeepToEdges` takes them.
Ref<Label> TaskCard(Ref<PhonicsGame> game, Vec2 centre, Vec2 size, const std::string& english,
                    const std::string& unheard, Vec2 edges = {});
/// A number with a picture, in the top bar.
Ref<Label> TopBarCounter(Ref<GenericSettings> game, Vec2 place, Picture picture, const char* name);

/// A paper card that shows an option.
Ref<Option> OptionCard(Ref<Node> parent, Vec2 centre, Vec2 size);
/// A button that shows an option; both components are on its object.
Ref<Option> OptionButton(Ref<Node> parent, Vec2 centre, Vec2 size, std::string name);

}  // namespace vorby::phobia
