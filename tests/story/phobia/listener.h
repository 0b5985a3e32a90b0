// A five-year-old who listens to the word and knows it when she sees it.
#pragma once

#include "pilot/pilot.h"
#include "story/phobia/common/phonics_game.h"

namespace vorby::phobia {

/// What she needs to hear a word and read two options.
inline constexpr float kThinkingSeconds = 4;

/// Taps the listen button, and returns what it said.
std::string Listen(Pilot& pilot);
/// The option that is, or with `right` off is not, that word in writing or as a picture.
Ref<Option> OptionFor(const std::string& word, bool right = true);
/// Listens and thinks, then picks an option.
Ref<Option> Decide(Pilot& pilot, bool right = true);
/// The game has ended with three gems, and its score is saved under that level.
void ExpectThreeGems(Pilot& pilot, const std::string& level);

}  // namespace vorby::phobia
