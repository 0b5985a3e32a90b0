/*
 * Sorts language numbers rather than names, so that one list gives the rows their names and turns
 * a chosen row back into its language.
 */
#include "framework/settings/language_picker.h"

#include <algorithm>
#include <numeric>

#include "texts/text_reader.h"

namespace vorby::kit {
namespace {

std::vector<int> ArrangeLanguages() {
  std::vector<int> languages(kLanguageCount);
  std::iota(languages.begin(), languages.end(), 0);
  std::sort(languages.begin(), languages.end(),
            [](int a, int b) { return std::string_view(kLanguages[a].englishName) < kLanguages[b].englishName; });
  return languages;
}

}  // namespace

Ref<GenericDropdown> LanguagePicker(Ref<Node> parent, Vec3 centre, Vec2 size, std::function<void()> onChosen) {
  const std::vector<int> languages = ArrangeLanguages();
  std::vector<std::string> names;
  for (int language : languages) names.push_back(kLanguages[language].ownName);

  const Ref<GenericDropdown> picker = Dropdown(parent, centre, size, names, "art/ui/globe");
  picker->SetName("Language");
  // Finds the row of the current language: with the order 3, 0, 2, language 0 is row 1. onSelect
  // is still unset, so this changes no language.
  picker->SetSelected(std::find(languages.begin(), languages.end(), TextReader::getLang()) - languages.begin());
  // Holds its own copy of the order, since the local one ends with this function.
  picker->onSelect = [languages, onChosen](int index) {
    TextReader::ChangeLanguage(languages[index]);
    if (onChosen) onChosen();
  };
  return picker;
}

}  // namespace vorby::kit
