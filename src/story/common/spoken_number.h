// How a number is said aloud, one word or number at a time, as a voice would read it out: 4305 is "four", "thousand",
// "three", "hundred", "and", "five". The pieces are English; a scene in another language says the number in its own
// words, with its own voice.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace vorby::story {

/// The pieces that say a whole number from 0 to 9,999; nothing for another. Below 100 it is one piece ("forty-seven");
/// a whole hundred or thousand ends with its word ("one hundred", "six hundred", "one thousand"); what is left after
/// them follows "and" ("two hundred and fifty", "four thousand and five").
std::vector<std::string> SpokenNumberWords(int number);
/// What a voice says for a number from 0 to 9,999 in `language`: those pieces in English, the language's own number
/// words in another; empty for a number outside that range.
std::string SpokenNumberText(int number, int language);
/// That text, in the scene's language, as one clip in its voice; nothing for a number outside that range.
AudioClip SpokenNumber(int number);

}  // namespace vorby::story
