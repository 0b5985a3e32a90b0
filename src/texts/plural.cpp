/*
 * Picks the form of a noun that agrees with a number. `PluralOf`, declared in the header, gives
 * the category; the code here turns it into a form, either from a choice in braces inside a text
 * or from a row of a text table. `CountedInWords` builds on `CountedNoun`, adding the number in
 * words and the Arabic word order. The overloads without a table pass on the one that `SceneTable`
 * finds.
 */
#include "texts/plural.h"

#include <fmt/format.h>

#include <array>
#include <regex>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr std::string_view kFeminine = "feminine";
// In the order of `Plural`, since `PluralName` indexes it by the enum's value and `PluralNamed`
// casts the index back.
constexpr std::array<std::string_view, 6> kNames = {"zero", "one", "two", "few", "many", "other"};

/// The table of the scene's reader: none where it has none.
std::string SceneTable() {
  const Ref<Camera> camera = MainCamera();
  const Ref<TextReader> reader = camera ? camera->Get<TextReader>() : nullptr;
  return reader ? reader->table() : "";
}

}  // namespace

int PlaceAmongMore(Plural plural) {
  const int place = static_cast<int>(plural);
  // `One` is 1 in the enum, so `Zero` keeps 0 and those after `One` move down: `Two` from 2 to 1,
  // `Other` from 5 to 4.
  return plural == Plural::One ? -1 : place < static_cast<int>(Plural::One) ? place : place - 1;
}

std::string_view PluralName(Plural plural) { return kNames[static_cast<int>(plural)]; }

Plural PluralNamed(std::string_view name) {
  for (int place = 0; place < std::ssize(kNames); ++place) {
    if (kNames[place] == name) return static_cast<Plural>(place);
  }
  return Plural::Other;
}

Plural PluralOfWritten(int language, std::string_view written) {
  const std::string digits = Replace(written, ",", "");
  const size_t point = digits.find('.');
  if (point == std::string::npos) return PluralOf(language, ParseInt(digits).value_or(0));
  // What follows the point counts as decimals, trailing zeros too: "4.08" has 4 characters and its
  // point at 1, so 4 - 1 - 1 = 2.
  return PluralOf(language, ParseReal(digits).value_or(0), static_cast<int>(digits.size() - point - 1));
}

std::string WithCountedForms(int language, std::string_view text) {
  // After the number there may be no further digit, so "1 of 25 " gives 25.
  static const std::regex kNumberBefore(R"((\d[\d,]*(?:\.\d+)?)\D*$)");
  std::string result;
  size_t from = 0;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', from)) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    result.append(text.substr(from, open - from));
    std::smatch number;
    // The search runs over the result so far, so forms already chosen are part of it.
    const Plural plural =
        std::regex_search(result, number, kNumberBefore) ? PluralOfWritten(language, number[1].str()) : Plural::Other;
    std::string chosen, other;
    for (const std::string& form : Split(text.substr(open + 1, close - open - 1), "|")) {
      const size_t colon = form.find(':');
      if (colon == std::string::npos) continue;
      const Plural named = PluralNamed(form.substr(0, colon));
      // Compared by name, because `PluralNamed` gives `Other` for an unknown label too.
      if (form.substr(0, colon) == PluralName(plural)) chosen = form.substr(colon + 1);
      if (named == Plural::Other) other = form.substr(colon + 1);
    }
    result += chosen.empty() ? other : chosen;
    from = close + 1;
  }
  result.append(text.substr(from));
  return result;
}

std::string CountedNoun(std::string_view table, int number, NounForms forms) {
  const int language = TextReader::getLang();
  const Plural plural = PluralOf(language, number);
  if (plural == Plural::One) return TableText(table, forms.file, forms.singular);
  if (forms.more >= 0) {
    // 23 in Russian is `Few`, so it reads row `more` + 2.
    std::string noun = TableText(table, forms.file, forms.more + PlaceAmongMore(plural));
    if (!noun.empty()) return noun;
  }
  return TableText(table, forms.file, forms.plural);
}

std::string CountedInWords(std::string_view table, int number, NounForms forms, NumberForm form) {
  const int language = TextReader::getLang();
  const std::string asWritten = CountedNoun(table, number, forms);
  const std::string noun = form == NumberForm::Lower ? Lower(asWritten) : asWritten;
  const bool feminine = forms.gender >= 0 && TableText(table, forms.file, forms.gender) == kFeminine;
  if (language == kArabic && number == 1) return fmt::format("{} {}", noun, feminine ? "واحدة" : "واحد");
  // Row `more` + 1 is the dual. Where it is empty, the number is said in words before the plural.
  if (language == kArabic && number == 2 && forms.more >= 0 && !TableText(table, forms.file, forms.more + 1).empty())
    return noun;
  return fmt::format("{} {}", CountInWords(language, number, feminine ? Gender::Feminine : Gender::Masculine, form),
                     noun);
}

std::string CountedNoun(int number, NounForms forms) { return CountedNoun(SceneTable(), number, forms); }

std::string CountedInWords(int number, NounForms forms, NumberForm form) {
  return CountedInWords(SceneTable(), number, forms, form);
}

}  // namespace vorby
