// Random play, to find the errors that orderly play never meets.
#pragma once

#include "pilot/pilot.h"

namespace vorby {

/// Opens the scene with that path, starts its game, and for that many seconds taps and drags (mostly things that can
/// be touched) and presses keys. Whenever that leads out of the scene, it opens the scene again. The pilot's seed
/// decides every move. An error in the game throws, as it does for any pilot, and a hang ends the process.
void PlayAsMonkey(Pilot& pilot, const std::string& scene, float seconds);

}  // namespace vorby
