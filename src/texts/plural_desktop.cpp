// The plural rules of the desktop are ICU's.
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "texts/language.h"
#include "texts/plural.h"

namespace vorby {
namespace {

// One slot for each language, empty until `RulesOf` first needs it.
struct Rules {
  std::array<std::unique_ptr<icu::PluralRules>, kLanguageCount> byLanguage;
};

/// A language's rules are those of the locale of its voice.
const icu::PluralRules& RulesOf(int language) {
  // A reference to the slot itself, so that the reset below fills it for later calls.
  std::unique_ptr<icu::PluralRules>& rules = RunWide<Rules>().byLanguage[language];
  if (!rules) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(kLanguages[language].voice, status);
    rules.reset(icu::PluralRules::forLocale(locale, status));
    // ICU functions do nothing when handed a failing status, so one check covers both the locale
    // and the rules. The slot owns the rules that `forLocale` creates.
    if (U_FAILURE(status) || !rules)
      throw std::runtime_error(std::string("no plural rules for ") + kLanguages[language].id);
  }
  return *rules;
}

}  // namespace

Plural PluralOf(int language, int number) {
  // `RulesOf` indexes its array without a check, so the range is tested before it is called.
  if (language < 0 || language >= kLanguageCount) throw std::out_of_range("no such language");
  std::string name;
  RulesOf(language).select(static_cast<int32_t>(number)).toUTF8String(name);
  return PluralNamed(name);
}

Plural PluralOf(int language, double number, int decimals) {
  if (language < 0 || language >= kLanguageCount) throw std::out_of_range("no such language");
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(kLanguages[language].voice, status);
  // The rules must see the digits as written. With `decimals` 1 the number 2 becomes "2.0", which
  // is `Other` in Russian, while a bare 2 would be `Few`. The formatted number therefore goes to
  // `select`, not the double.
  const icu::number::FormattedNumber written = icu::number::NumberFormatter::withLocale(locale)
                                                   .precision(icu::number::Precision::fixedFraction(decimals))
                                                   .formatDouble(number, status);
  const icu::UnicodeString category = RulesOf(language).select(written, status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("no plural category in ") + kLanguages[language].id);
  std::string name;
  category.toUTF8String(name);
  return PluralNamed(name);
}

}  // namespace vorby
