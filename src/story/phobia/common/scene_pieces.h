// What the phonics games' scenes are built from: their shell, option cards, counters and help pictures.
#pragma once

#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/phonics_pieces.h"
#include "story/phobia/common/phonics_game.h"

namespace vorby::phobia {

inline constexpr const kit::PlanetColours& kColours = kit::kPhobiaColours;
inline constexpr Vec2 kListenPlace{1.9, 1.6};
inline constexpr Vec2 kLevelPlace{20.3, 16.75};

/// Adds what suits pupils who cannot read yet: the goal is spoken, and the theory is about listening for sounds.
kit::MinigameOptions ForListeners(kit::MinigameOptions options);
/// Gives the game its big listen button and its (empty) tutorial.
void AddListening(Scene& scene, Ref<PhonicsGame> game, Vec2 listenPlace);

template <class Controller>
Ref<Controller> PhonicsMinigame(Scene& scene, kit::MinigameOptions options, Vec2 listenPlace = kListenPlace) {
  const Ref<Controller> game = kit::Minigame<Controller>(scene, ForListeners(std::move(options)));
  AddListening(scene, game, listenPlace);
  return game;
}

/// Shows its object on the stage, over the game, and only while that runs.
void AddControl(Ref<GenericSettings> game, Ref<Node> control);
/// A number with a picture, in the top bar.
Ref<Label> TopBarCounter(Ref<GenericSettings> game, Vec2 place, Picture picture, const char* name);

/// A paper card that shows an option.
Ref<Option> OptionCard(Ref<Node> parent, Vec2 centre, Vec2 size);
/// A button that shows an option; both components are on its object.
Ref<Option> OptionButton(Ref<Node> parent, Vec2 centre, Vec2 size, std::string name);

/// Striped wallpaper over a plank floor, as wide as the stage.
void PaperedRoom(Ref<Node> room, Colour wall, float floor);
/// A prop in a flickering pool of light.
void Lamp(Ref<Node> parent, Picture picture, Vec2 foot, float height);

}  // namespace vorby::phobia
