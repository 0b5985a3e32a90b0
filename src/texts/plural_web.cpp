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

}  // namespace vorby
