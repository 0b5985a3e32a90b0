// Small changes that are made to a text before it is shown or compared.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace vorby {

/// Between a label's colour tags.
std::string Coloured(std::string_view text, Colour colour);
std::string FirstCharToUpper(std::string_view text);
/// For comparing names whatever their capitals and spaces.
std::string Squashed(std::string_view name);
/// French sets a space that does not break before ":", ";", "!" and "?", so that the sign never starts a line: each
/// space written there becomes one. The text tables read every French text through it.
std::string WithFrenchSpaces(std::string_view text);
/// For a text of `language` (its place in `kLanguages`) whose gaps have been filled with words: French drops the vowel
/// of "de" and "que" before a word that begins with a vowel ("plus d'éléphants", "combien d'arbres"); a number keeps it
/// ("de un", "de onze"), as does a word that begins with h. Any other language's text is returned as it is.
std::string WithElidedVowels(int language, std::string_view text);

}  // namespace vorby
