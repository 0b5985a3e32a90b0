// Which words make anagrams, and how they are jumbled.
#pragma once

#include "story/heim/common/word_picker.h"

namespace vorby::heim::anagram {

/// It has three characters or more, and they are not all the same.
bool CanBeJumbled(const std::string& word);

/// The characters of a word that can be jumbled, in any order but its own.
std::vector<std::string> Jumbled(const std::string& word, RandomSource& random);

/// A word of the set topics, or failing that of the level; the previous one only when there is no other.
/// Nothing when none of them can be jumbled.
std::optional<SpellingWord> PickAnagram(int level, const std::string& previous);

}  // namespace vorby::heim::anagram
