#include "texts/plural.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr std::string_view kFeminine = "feminine";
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
  return plural == Plural::One ? -1 : place < static_cast<int>(Plural::One) ? place : place - 1;
}

std::string_view PluralName(Plural plural) { return kNames[static_cast<int>(plural)]; }

Plural PluralNamed(std::string_view name) {
  for (int place = 0; place < std::ssize(kNames); ++place) {
    if (kNames[place] == name) return static_cast<Plural>(place);
  }
  return Plural::Other;
}

std::string CountedNoun(std::string_view table, int number, NounForms forms) {
  const int language = TextReader::getLang();
  const Plural plural = PluralOf(language, number);
  if (plural == Plural::One) return TableText(table, forms.file, forms.singular);
  if (forms.more >= 0) {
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
