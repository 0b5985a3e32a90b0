// What a scene's author can get wrong that no game refuses in play.
#pragma once

#include "pilot/pilot.h"

namespace vorby {

/// A sentence for each mistake in the scene that the pilot has open. A minigame needs its controller on "Player", a
/// filled `controls` list, each tutorial built after the shell (else it is not among the controls and stays on show
/// while the game is paused), and a level id whose catalogue row names this scene and the start page's title. A scene
/// that a level row names must be a minigame. Other scenes have nothing to report.
std::vector<std::string> SceneFaults(const Pilot& pilot);

}  // namespace vorby
