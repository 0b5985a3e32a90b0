// Random play, to find the errors that orderly play never meets.
#pragma once

#include "pilot/pilot.h"

namespace vorby {

/// Opens the scene with that path, starts its game, and for that many seconds taps and drags (mostly things that can
/// be touched) and presses keys. Whenever that leads out of the scene, it opens the scene again. The pilot's seed
/// decides every move. An error in the game throws, as it does for any pilot, and a hang ends the process.
void PlayAsMonkey(Pilot& pilot, const std::string& scene, float seconds);

/// Opens the scene `openings` times, starts its game, and each time first lets it play on untouched for `watch`
/// seconds, as a child reads the first hint, calling `look` every quarter of a second; then makes `moves` of the same
/// moves there, calling `look` after each, until they are made or one leads out of the scene: what random play passes
/// through, screen by screen, from the pilot's seed.
void LookAboutAsMonkey(Pilot& pilot, const std::string& scene, int openings, float watch, int moves,
                       const std::function<void()>& look);

}  // namespace vorby
