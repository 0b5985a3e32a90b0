// How each game is played to its end, for tests that reach games they know nothing about, such as the walk through all
// homework. An area declares its players at namespace scope, in any of its test files:
//
//     const ScenePlayer kPlayer("Levels/Radazoz/NumberBondsNET/", [](Pilot& pilot) {
//       pilot.Tap("Play");
//       while (!pilot.GameOver()) Answer(pilot);
//     });
#pragma once

#include "pilot/pilot.h"

namespace vorby {

/// `play` gets a scene whose path starts with `prefix`, just loaded and with whatever the menus or a homework chose.
/// It plays well, by real input, and returns once the game has ended and saved its result, without leaving the scene.
struct ScenePlayer {
  ScenePlayer(std::string prefix, std::function<void(Pilot&)> play);
};

/// Plays the open scene with the player of the longest prefix that fits. Throws when there is none.
void PlayToTheEnd(Pilot& pilot);

}  // namespace vorby
