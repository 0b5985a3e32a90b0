/*
 * Rewrites short texts and returns each as a new string. WithElidedVowels checks the language
 * itself, but WithFrenchSpaces changes whatever it is given, so its caller must pick out the
 * French texts.
 */
#include "texts/wording.h"

#include <fmt/format.h>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/utilities.h"

namespace vorby {

std::string Coloured(std::string_view text, Colour colour) {
  return fmt::format("<color=#{}>{}</color>", Utilities::ColorToHex(colour), text);
}

std::string FirstCharToUpper(std::string_view text) { return Upper(Substring(text, 0, 1)) + Substring(text, 1); }

std::string Squashed(std::string_view name) { return Lower(Replace(name, " ", "")); }

std::string WithElidedVowels(int language, std::string_view text) {
  // The look-behind keeps the "de" inside "monde " whole, and the exceptions hold for whole words
  // only: "de une" stays, "de unité" becomes "d'unité".
  static const Pattern kBeforeAVowel(
      R"((?<![\p{L}'’])(?<kept>[Dd]|[Qq]u)e (?=(?!(?:un|une|onze|onzième)(?![\p{L}]))[aeiouyàâéèêëîïôœûAEIOUYÀÂÉÈÊÎÔ]))");
  return language == kFrench ? kBeforeAVowel.Replace(text, "${kept}'") : std::string(text);
}

std::string WithFrenchSpaces(std::string_view text) {
  static const Pattern kSpaceBeforeSign(" +(?=[:;!?])");
  return kSpaceBeforeSign.Replace(text, "\u00A0");
}

}  // namespace vorby
