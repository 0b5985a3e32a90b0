// The pieces from which every learn game's scene is built.
#pragma once

#include "framework/kit/minigame.h"
#include "story/learn/learn_mode.h"

namespace vorby::learn {

/// Adds the empty question panel, the card between rounds and the way out.
void AddLearnShell(Scene& scene, Ref<LearnmodeSettings> game);

/// `kit::Minigame` for a learn game. The scene goes on to give it its rounds.
template <class Controller>
Ref<Controller> LearnGame(Scene& scene, const kit::MinigameOptions& options) {
  const Ref<Controller> game = kit::Minigame<Controller>(scene, options);
  AddLearnShell(scene, game);
  return game;
}

/// Gives a round its `art` and its `transition`, hidden and still empty.
LearnRound WithPlaces(Scene& scene, LearnRound round);

/// Starts a routine when a place is shown.
void WhenShown(Ref<Node> place, std::function<Routine()> play);

/// A jagged line between two points of the world, which flickers for that long.
void Lightning(Vec2 from, Vec2 to, Colour colour, float seconds);

}  // namespace vorby::learn
