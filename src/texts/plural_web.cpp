// In the browser the plural rules are the browser's own, which hold the same categories as ICU's.
#include <emscripten/val.h>

#include <stdexcept>

#include "texts/language.h"
#include "texts/plural.h"

namespace vorby {

/// A language's rules are those of the locale of its voice.
Plural PluralOf(int language, int number) {
  if (language < 0 || language >= kLanguageCount) throw std::out_of_range("no such language");
  const emscripten::val rules =
      emscripten::val::global("Intl")["PluralRules"].new_(std::string(kLanguages[language].voice));
  return PluralNamed(rules.call<std::string>("select", number));
}

Plural PluralOf(int language, double number, int decimals) {
  if (language < 0 || language >= kLanguageCount) throw std::out_of_range("no such language");
  emscripten::val places = emscripten::val::object();
  places.set("minimumFractionDigits", decimals);
  places.set("maximumFractionDigits", decimals);
  const emscripten::val rules =
      emscripten::val::global("Intl")["PluralRules"].new_(std::string(kLanguages[language].voice), places);
  return PluralNamed(rules.call<std::string>("select", number));
}

}  // namespace vorby
