// The hub and a subject's menu speak the pupil's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"

namespace vorby {
namespace {

/// What the scene shows, with its tab `tab` open when there is one.
std::set<std::string> TextsOn(Pilot& pilot, std::string_view scene, int language, const char* tab = nullptr) {
  TextReader::ChangeLanguage(language);
  pilot.Open(scene);
  pilot.Wait(0.5);
  if (tab) {
    pilot.Tap(tab);
    pilot.Wait(0.5);
  }
  std::set<std::string> texts;
  for (const SeenText& seen : pilot.Texts()) texts.insert(seen.text);
  return texts;
}

/// What stays as it is in every language: names, numbers, and the word that the spelling preview shows.
bool IsName(const std::string& text) {
  if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); })) return true;
  const ZavadSave& save = *ZavadSave::save;
  if (text == save.loginUsername || text == "Vorby" || Contains(text, "_")) return true;
  return std::any_of(save.allAppInfo.begin(), save.allAppInfo.end(),
                     [&](const ZavadApp& app) { return app.planetName == text; });
}

/// Whether `language` writes `text` just as English does ("Fractions" in French), as the table says it does.
bool IsTheSameWord(const std::string& text, int language) {
  const GenericStorage& table = GenericStorage::Named("AppTexts");
  const GenericStorage::File &english = *table.GetTextStorage(kEnglish).at(0),
                             &local = *table.GetTextStorage(language).at(0);
  for (size_t row = 0; row < english.size() && row < local.size(); ++row) {
    if (english[row] == text && local[row] == text) return true;
  }
  return false;
}

struct Screen {
  const char* scene;
  const char* tab = nullptr;
};

TEST(AppWords, TheHubAndASubjectsMenuShowNoEnglishWordsInAnotherLanguage) {
  Pilot pilot;
  for (const auto& [scene, tab] : {Screen{"App/Hub"}, Screen{"App/Hub", "Your VorbyTab"}, Screen{"App/Menu"}}) {
    const std::set<std::string> english = TextsOn(pilot, scene, kEnglish, tab);
    ASSERT_GT(english.size(), 10u) << scene;
    for (int language = 1; language < kLanguageCount; ++language) {
      std::vector<std::string> left;
      for (const std::string& text : TextsOn(pilot, scene, language, tab)) {
        if (english.contains(text) && !IsName(text) && !IsTheSameWord(text, language)) left.push_back(text);
      }
      EXPECT_TRUE(left.empty()) << scene << (tab ? tab : "") << " in " << kLanguages[language].id << ": "
                                << Join(left, " / ");
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(AppWords, CountsAndPlacesAreWrittenAsEachLanguageWritesThem) {
  struct Case {
    int language;
    int number;
    const char* age;
    const char* place;
  };
  for (const Case& want : {Case{kEnglish, 1, "Age: 1 day", "1st"}, Case{kEnglish, 22, "Age: 22 days", "22nd"},
                           Case{kRussian, 1, "Возраст: 1 день", "1-е"}, Case{kRussian, 3, "Возраст: 3 дня", "3-е"},
                           Case{kRussian, 11, "Возраст: 11 дней", "11-е"}, Case{kFrench, 1, "Âge : 1 jour", "1er"},
                           Case{kFrench, 2, "Âge : 2 jours", "2e"}}) {
    TextReader::ChangeLanguage(want.language);
    EXPECT_EQ(AppCount("Age: {} {one:day|other:days}", want.number), want.age);
    EXPECT_EQ(PlaceText(want.number), want.place);
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The language can be chosen in the hub's settings, and its words change at once.
TEST(AppWords, ChoosingALanguageOnTheHubRewritesIt) {
  Pilot pilot;
  TextsOn(pilot, "App/Hub", kEnglish);
  TextReader::ChangeLanguage(kRussian);
  pilot.Wait(0.5);
  std::set<std::string> shown;
  for (const SeenText& seen : pilot.Texts()) shown.insert(seen.text);
  EXPECT_TRUE(shown.contains("Игры") && !shown.contains("Games")) << Join({shown.begin(), shown.end()}, " / ");
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby
