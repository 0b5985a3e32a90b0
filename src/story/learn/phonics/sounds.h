// The phonics learn game's rules that need no scene.
#pragma once

#include "engine/core/random.h"
#include "topics/words/phonics_words.h"

namespace vorby::learn::phonics {

/// Up to six different words of those rows, in random order.
std::vector<words::PhonicsWord> ChooseWords(const std::vector<words::PhonicsWord>& rows, RandomSource& random);

/// The right sound and three decoys, in random order. No decoy sounds or looks like another of the four.
std::vector<words::WordSound> SoundChoices(const words::WordSound& right, RandomSource& random);

/// The word with "_" for each letter of its sounds from `first` up to but not including `end`.
std::string Blanked(const words::PhonicsWord& word, int first, int end);

/// The word in red, with the letters of one of its sounds green and underlined.
std::string Highlighted(const words::PhonicsWord& word, int sound);

}  // namespace vorby::learn::phonics
