/*
 * Looks up English words in the text tables for the pupil's language, then fills in values and
 * settles suffixes or counted forms. Values go in after the lookup, so a row is found by its
 * English with "{}" still in it.
 */
#include "texts/app_words.h"

#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "texts/number_words.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/turkish_suffixes.h"

namespace vorby {
namespace {

constexpr char kTable[] = "AppTexts";

/// `text` with each "{}" in turn replaced by the next of `values`.
template <typename Values>
std::string Filled(std::string text, const Values& values) {
  size_t from = 0;
  for (const std::string_view value : values) {
    const size_t at = text.find("{}", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    // The search resumes past the inserted value, so a "{}" inside a value is not taken for the
    // next slot.
    from = at + value.size();
  }
  return text;
}

}  // namespace

std::string AppText(const std::string& english) { return OwnText(english, kTable); }

std::string AppText(const std::string& english, std::string_view value) {
  return WithSuffixesHeard(TextReader::getLang(), Replace(AppText(english), "{}", value));
}

std::string AppText(const std::string& english, std::initializer_list<std::string_view> values) {
  return WithSuffixesHeard(TextReader::getLang(), Filled(AppText(english), values));
}

std::string DayText(const DateTime& day) { return day.Format(AppText("dd/MM/yyyy")); }

std::string MonthText(int month) { return AppText(DateTime(1, month, 1).Format("MMMM")); }

std::string AppCount(const std::string& english, int number) {
  return WithCountedForms(TextReader::getLang(), AppText(english, std::to_string(number)));
}

std::string AppCount(const std::string& english, std::initializer_list<int> numbers) {
  std::vector<std::string> written;
  for (const int number : numbers) written.push_back(std::to_string(number));
  const int language = TextReader::getLang();
  // `Filled` matches only the exact "{}", so a choice such as "{one:day|other:days}" survives it
  // and is settled last, from the numbers already written.
  return WithCountedForms(language, WithSuffixesHeard(language, Filled(AppText(english), written)));
}

std::string TopicText(const std::string& english) { return OwnText(english, "TopicNames"); }

std::string PlaceText(int place) {
  // French writes the first place apart ("1er", then "2e"), so it has a row of its own.
  const std::string form = AppText(place == 1 ? "{}st place" : "{}th place");
  // A form still ending in " place" is the English key itself, used only as a marker: 22 finds
  // "{}th place" but returns "22nd".
  if (form.ends_with(" place")) return Ordinal(place);
  return Replace(form, "{}", std::to_string(place));
}

void RedrawOnLanguage::Start() { language_ = TextReader::getLang(); }

void RedrawOnLanguage::Update() {
  // `language_` keeps its old value here; `Start` reads the new one when the scene is built again.
  if (TextReader::getLang() != language_) LoadScene(CurrentScenePath());
}

}  // namespace vorby
