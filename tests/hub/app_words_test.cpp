// The hub and a subject's menu speak the pupil's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/lines.h"
#include "app/login.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/scroll_view.h"
#include "hub/homework/summary.h"
#include "pet/account.h"
#include "pet/catalogue.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/notices.h"
#include "service/records/app.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/language.h"
#include "texts/sheet.h"
#include "texts/text_manager.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/player.h"
#include "topics/common/stored_values.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/practice_game.h"

namespace vorby {
namespace {

/// A scene, and the keys tapped in turn to reach one of its tabs or views.
struct Screen {
  const char* scene;
  std::vector<const char*> taps = {};
  std::function<void()> setup = {};
  /// Turns of the wheel over the hub's tiles, each showing the tiles further down.
  int scrolls = 0;
  /// The hub's tile of the subject to choose first, by its id.
  const char* tile = nullptr;
};

/// Where the hub's tiles are turned by the wheel.
constexpr Vec2 kHubTiles{8.3, 9};

/// A toddler that can play `game`, with coins to spend.
std::function<void()> PetThatPlays(const char* game) {
  return [game] {
    PetStats().age = 2;
    PetStats().customisation.minigameId = game;
    ZavadSave::save->pInfo.state_changed = DateTime::Now().Format();
    ZavadSave::save->coins = 3000;
  };
}

/// A pupil with a best endless score who has yet to play the rating game again, so that the endless tile shows the
/// score and is closed.
void EndlessScoredBeforeARating() {
  ZavadSave::save->CurrentApp().endlessRating = 6;
  ZavadSave::save->CurrentApp().rating = 0;
}

/// A subject with extras that the device holds, one of them out of date.
void ExtrasToUpdate() {
  ZavadSave::save->lines.push_back("other\t/bundles/other.bundle\t1\t0\t0\t0\tother\t");
  ZavadSave::save->allAppInfo[kSpellingApp].zavadBundles = {
      .levelPack = "words", .bundlesDownloaded = true, .updatesRequired = 1};
}

/// A class whose teacher has switched off the pet.
void PetSwitchedOff() { ZavadSave::save->classSettings.vadoriraru_enabled = false; }

/// What the screen shows.
std::set<std::string> TextsOn(Pilot& pilot, const Screen& screen, int language) {
  // A notice shown in the language before keeps its words until it goes.
  pilot.WaitUntil([&] { return pilot.TextsOn(notices::kPopups).empty(); }, 10);
  pilot.WaitUntil([] { return !Find("TrophyPop"); }, 60);
  TextReader::ChangeLanguage(language);
  pilot.Open(screen.scene, screen.setup);
  pilot.Wait(0.5);
  if (screen.tile) {
    const Ref<Object> tile = Find("AppList")->Child("Content")->Child(screen.tile);
    Find("AppList")->Get<CustomScrollView>()->JumpTo(tile);
    pilot.Tap(tile);
    pilot.Wait(0.5);
  }
  for (const char* tap : screen.taps) {
    pilot.Tap(tap);
    pilot.Wait(0.5);
  }
  std::set<std::string> texts;
  for (int turn = 0; turn <= screen.scrolls; ++turn) {
    if (turn > 0) {
      pilot.Scroll(kHubTiles, -2);
      pilot.Wait(0.3);
    }
    for (const SeenText& seen : pilot.Texts()) texts.insert(seen.text);
  }
  return texts;
}

/// What stays as it is in every language: names (a classmate's, after a place, and the teacher's for a homework),
/// numbers, the word that the spelling preview shows, and the letter keys on which a spelling test types its English
/// words.
bool IsName(std::string text) {
  if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); })) return true;
  if (text.size() == 1) return true;
  const ZavadSave& save = *ZavadSave::save;
  if (const size_t dot = text.find(". ");
      dot != std::string::npos && dot > 0 && std::all_of(text.begin(), text.begin() + dot, ::isdigit)) {
    text = text.substr(dot + 2);
  }
  const auto isPupil = [&](const LeagueSubmission& entry) { return entry.pname == text; };
  if (std::any_of(save.latestclashdata.begin(), save.latestclashdata.end(), isPupil)) return true;
  for (const WarScore& entry : save.warScores) {
    if (text == entry.pname || text == entry.classroom_name || text == entry.school_name) return true;
  }
  if (text.starts_with("• ")) text = text.substr(std::string_view("• ").size());
  for (const auto& homework : save.currentHomework) {
    if (homework->homework_name == text) return true;
    for (const HwTopic& topic : homework->topics) {
      if (topic.name == text) return true;
    }
  }
  if (text == save.loginUsername || text == "Vorby" || Contains(text, "_")) return true;
  // The names in Vorby's own tongue, such as "Vovoro Zedezevorir", are written only with d, r, v, z and the vowels.
  static const std::regex kOwnTongue(R"(([0-9]+\. )?[AEIOUDRVZaeiourdvz]+( [AEIOUDRVZaeiourdvz]+)*(: .*)?)");
  if (std::regex_match(text, kOwnTongue)) return true;
  return std::any_of(save.allAppInfo.begin(), save.allAppInfo.end(),
                     [&](const ZavadApp& app) { return app.planetName == text; });
}

/// The tables of the words around the games.
constexpr const char* kMenuTables[] = {"AppTexts", "GenericMenus", "AppMenuText", "StoryMenu", "OwnTexts",
                                       "Home",     "LevelTitles",  "TopicNames",  "StoryFilms"};

/// What is the same in every language and belongs to no table, and why.
constexpr const char* kSameInEveryLanguage[] = {
    "OK",  // understood as it stands in all nine
    "XP",  // the points of experience, as games everywhere write them
};

/// The texts that a table writes in `language` just as English does ("Multiplication" in French). A cell left empty
/// shows the English too, but only for want of a translation, so it does not count.
const std::vector<std::string>& WrittenTheSame(int language) {
  static std::array<std::optional<std::vector<std::string>>, kLanguageCount> same;
  if (same[language]) return *same[language];
  std::vector<std::string>& texts = same[language].emplace();
  for (const char* table : kMenuTables) {
    ForEachRow(std::string("texts/tables/") + table, [&](const SheetRow& row) {
      const std::vector<std::string>& header = row.header();
      const auto column = [&](const char* id) {
        return static_cast<int>(std::find(header.begin(), header.end(), id) - header.begin());
      };
      const std::string &english = row.Cell(column("English")), &local = row.Cell(column(kLanguages[language].id));
      if (english.empty() || Trim(local).empty()) return;
      // A story menu's row is a key, a title and a description, each of which is shown alone.
      const std::vector<std::string> englishParts = Split(english, "|"), localParts = Split(local, "|");
      for (size_t part = 0; part < englishParts.size() && part < localParts.size(); ++part) {
        if (!englishParts[part].empty() && englishParts[part] == localParts[part]) texts.push_back(englishParts[part]);
      }
    });
  }
  return texts;
}

/// Whether `language` writes `text` just as English does, as one of the tables says it does or as no language can
/// help doing.
bool IsTheSameWord(const std::string& text, int language) {
  if (std::find(std::begin(kSameInEveryLanguage), std::end(kSameInEveryLanguage), text) !=
      std::end(kSameInEveryLanguage)) {
    return true;
  }
  for (const std::string& same : WrittenTheSame(language)) {
    if (same == text) return true;
    // "{}/{} xp" holds its figures.
    const std::vector<std::string> parts = Split(same, "{}");
    if (parts.size() < 2) continue;
    std::string pattern;
    for (size_t part = 0; part < parts.size(); ++part) {
      if (part > 0) pattern += "[0-9]+";
      pattern += std::regex_replace(parts[part], std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    }
    if (std::regex_match(text, std::regex(pattern))) return true;
  }
  return false;
}

/// Whether one of the table's own texts in `language` has `word` ("Important" in French).
bool LanguageUses(const std::string& word, int language) {
  for (const std::string& text : *GenericStorage::Named("AppTexts").GetTextStorage(language).at(0)) {
    const std::vector<std::string> words = Split(text, " ");
    if (std::find(words.begin(), words.end(), word) != words.end()) return true;
  }
  return false;
}

/// A text such as "Multiplication - 15/03/2026" is seen part by part.
bool IsLeftInEnglish(const std::string& text, int language, const std::set<std::string>& english) {
  if (!english.contains(text)) return false;
  const std::vector<std::string> parts = Split(text, " - ");
  return std::any_of(parts.begin(), parts.end(),
                     [&](const std::string& part) { return !IsName(part) && !IsTheSameWord(part, language); });
}

/// Every tab of the hub and every view of its Games page, a subject's menu with its practice, learning and duel pages,
/// the home edition's menu, the multiplayer rooms, the start pages of a subject's practice, of the levels and catch-up
/// games and of the tests, and the pet room with its shop, its games and its grown-ups' page.
TEST(AppWords, TheAppsOwnScreensShowNoEnglishWordsInAnotherLanguage) {
  Pilot pilot;
  const std::vector<Screen> screens = {
      {"App/Hub"},
      {"App/Hub", {}, {}, 12},
      {"App/Hub", {"League"}},
      {"App/Hub", {"Stats"}},
      {"App/Hub", {"Rewards"}},
      {"App/Hub", {"HomeworkTab"}},
      {"App/Hub", {"HomeworkTab", "Topics"}},
      {"App/Hub", {"HomeworkTab", "Worksheet"}},
      {"App/Hub", {"TrophiesTab"}},
      {"App/Hub", {"TrophiesTab", "T23"}},
      {"App/Hub", {"TrophiesTab", "Addition", "T001"}},
      {"App/Hub", {"ClashTab"}},
      {"App/Hub", {"ClashTab", "League"}},
      {"App/Hub", {"ClashTab", "Next Battle"}},
      {"App/Hub", {"CupsTab"}},
      {"App/Hub", {"CupsTab", "Classroom Results"}},
      {"App/Hub", {"RanksTab"}},
      {"App/Hub", {"Your VorbyTab"}},
      {"App/Hub", {"Practise"}, {}, 0, "mtc"},
      {"App/Hub", {"Practise"}, {}, 0, "spelling-sats"},
      {"App/Hub", {"Practise"}, {}, 0, "keystage1arithmetic"},
      {"App/Hub", {"Downloads"}, ExtrasToUpdate},
      {"App/Hub", {"Downloads", "Remove extras"}, ExtrasToUpdate},
      {"App/Menu"},
      {"App/Menu", {"Duels"}},
      {"App/Menu", {"Duels", "Results"}},
      {"App/Menu", {"Duels", "New Challenge"}},
      {"App/Menu", {"Practice"}},
      {"App/Menu", {"Learn"}},
      {"App/Menu", {"Practice", "Level 1"}},
      {"Levels/Vadoriraru/Spelling/SpellingLevel"},
      {"Levels/Vadoriraru/Intervention/InterventionLevel"},
      {"Levels/Vadoriraru/Intervention/EndlessLevel"},
      {"Levels/Vadoriraru/CatchUpAssessment/CatchUpAssessmentLevel"},
      {"Levels/Vadoriraru/Grammar/GrammarAssessments"},
      {"Levels/Vadoriraru/KS1/KS1Assessments"},
      {"Levels/Vadoriraru/KS1/ArithmeticLevel"},
      {"Levels/Vadoriraru/MTC/MTCLevel"},
      {"_Game/Scenes/Lobby"},
      {"_Game/Scenes/Lobby", {"Make a room"}},
      {"_Game/Scenes/Lobby", {"Make a room", "Create"}},
      {"Levels/NewAssessment/NewSpelling/SpellingAssessments"},
      {"Levels/NewAssessment/NewSpelling/SpellingAssessments", {"Play", "LeaveTest"}},
      {"Levels/Vadoriraru/SpellingSats/SatsLevel"},
      {"Levels/Vadoriraru/SpellingSats/SatsLevel", {"Play"}},
      {"Levels/NewAssessment/NewAssessment/AssessmentLevel"},
      {"Levels/NewAssessment/NewAssessment/AssessmentLevel", {"Play"}},
      {"HomeApp/Levels/HomeMenu"},
      {"Vadoriraru/Zura"},
      {"Vadoriraru/Zura", {"Shop"}, PetThatPlays("mg1")},
      {"Vadoriraru/Zura", {"Shop", "Dress up"}, PetThatPlays("mg1")},
      {"Vadoriraru/Zura", {"Shop", "Room and ship"}, PetThatPlays("mg1")},
      {"Vadoriraru/Zura", {"Feed"}, PetThatPlays("mg1")},
      {"Vadoriraru/Zura", {"Play"}, PetThatPlays("mg1")},
      {"Vadoriraru/Zura", {"Play"}, PetThatPlays("mg2")},
      {"Vadoriraru/Zura", {"Play"}, PetThatPlays("mg3")},
      {"Vadoriraru/Zura", {"More"}, PetThatPlays("mg1")},
      {"Vadoriraru/Zura", {"More", "Grown-ups"}, PetThatPlays("mg1")},
      // These change the pupil and the class for good, so they come last.
      {"App/Menu", {"Endless"}, EndlessScoredBeforeARating},
      {"App/Menu", {"Your Vorby"}, PetSwitchedOff},
  };
  for (const Screen& screen : screens) {
    const std::string where = std::string(screen.scene) + " " + Join({screen.taps.begin(), screen.taps.end()}, " ");
    const std::set<std::string> english = TextsOn(pilot, screen, kEnglish);
    ASSERT_GE(english.size(), 3u) << where;
    for (int language = 1; language < kLanguageCount; ++language) {
      std::vector<std::string> left;
      for (const std::string& text : TextsOn(pilot, screen, language)) {
        if (IsLeftInEnglish(text, language, english)) left.push_back(text);
      }
      EXPECT_TRUE(left.empty()) << where << " in " << kLanguages[language].id << ": " << Join(left, " / ");
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// Whether `label` is part of a question, whose words are English in every language.
bool InQuestion(const Ref<Label>& label) {
  for (Ref<Object> node = label->object(); node; node = node->parent()) {
    if (node->name() == "Card" && node->parent() && node->parent()->name() == "QuestionView") return true;
  }
  return false;
}

/// What is seen around the questions while addition is played: the levels' counters and the pop-up of a new level,
/// the notice of a new level at the end, the endless game's distance, a homework's questions left, a streak and its
/// praise, and the end of a duel that the pupil has won.
/// Each screen is whole, with nothing cut or overlapping, and is kept under `shots` as "<what>-<language>".
std::set<std::string> PlayTexts(Pilot& pilot, topics::ContactSheet& shots) {
  std::set<std::string> texts;
  const std::string language = kLanguages[TextReader::getLang()].id;
  const auto look = [&](const char* what) {
    for (const SeenText& seen : pilot.Texts()) {
      if (!InQuestion(seen.label)) texts.insert(seen.text);
    }
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << what << " in " << language;
    shots.Add(std::string(what) + "-" + language);
  };
  const auto play = [&](const char* scene, const std::function<void()>& setup) {
    pilot.Open(scene, [&] {
      ZavadSave::save->currentApp = kAdditionApp;
      ZavadSave::save->useHWID.clear();
      ZavadSave::save->currentActiveDuel.reset();
      if (setup) setup();
    });
    pilot.Wait(0.5);
    pilot.Tap("Play");
    topics::WaitForQuestion(pilot);
    look(scene == std::string(topics::kEndlessScene) ? "endless" : "playing");
  };
  const auto waitForEnd = [&] {
    pilot.WaitUntil([] { return static_cast<bool>(Find("EndScreen")); }, 130);
    pilot.Wait(2.5);
    look(ZavadSave::save->currentActiveDuel ? "duel" : "end");
  };
  constexpr char kAddition[] = "Levels/Vadoriraru/Addition/AdditionLevel";

  // From no rating, so that the end brings the notice of a new level.
  play(topics::kRatingScene, [] {
    ZavadSave::save->currentSeason.rewards.clear();
    ZavadSave::save->CurrentApp().rating = ZavadSave::save->CurrentApp().abilityLevel = 0;
  });
  // The fourth right answer in a row climbs a level, whose number pops up over the planet.
  for (int i = 0; i < 4; ++i) topics::AnswerRightly(pilot);
  pilot.Wait(0.3);
  look("new-level");
  for (const char mark : std::string("+++-+++-+++++++---")) {
    mark == '+' ? topics::AnswerRightly(pilot) : topics::AnswerWrongly(pilot);
  }
  waitForEnd();
  play(topics::kEndlessScene, {});
  play(kAddition, [] {
    for (const auto& homework : ZavadSave::save->allHomework) {
      if (homework->homework_name == "Ten sums, no timer") ZavadSave::save->useHWID = std::to_string(homework->id);
    }
  });
  for (int i = 0; i < 2; ++i) topics::AnswerRightly(pilot);
  pilot.Wait(0.2);
  look("streak");
  // The opponent has played already, so that the result needs no reply from the school.
  play(kAddition, [] {
    DuelData duel{.id = 1};
    duel.scores.push_back({.pupil_id = ZavadSave::save->pInfo.pupil_id + 1});
    ZavadSave::save->currentActiveDuel = duel;
  });
  topics::AnswerRightly(pilot);
  waitForEnd();
  return texts;
}

// A planet's name under each subject is written in the pupil's letters, as the story's texts write it.
TEST(AppWords, TheHubNamesEachSubjectsPlanetInThePupilsLetters) {
  Pilot pilot;
  for (const auto& [language, meso] : {std::pair{kRussian, "Мезо"}, {kArabic, "ميسو"}, {kFrench, "Meso"}}) {
    const std::set<std::string> texts = TextsOn(pilot, {"App/Hub"}, language);
    EXPECT_TRUE(texts.contains(meso)) << kLanguages[language].id;
    if (language == kFrench) continue;
    for (const char* planet : {"Heim", "Radazoz", "Meso", "Vodovadi", "Vevuzi", "Reravezud", "Zudezodez", "Rurore"})
      EXPECT_FALSE(texts.contains(planet)) << kLanguages[language].id << ": " << planet;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(AppWords, TheWordsAroundASubjectsQuestionsInPlayAreInThePupilsLanguage) {
  Pilot pilot;
  topics::ContactSheet shots(pilot, "app_words/in_play");
  TextReader::ChangeLanguage(kEnglish);
  const std::set<std::string> english = PlayTexts(pilot, shots);
  for (const char* seen : {"Level up!", "Questions left: 8", "You Won!", "in a row"}) {
    EXPECT_TRUE(english.contains(seen)) << seen << " in " << Join({english.begin(), english.end()}, " / ");
  }
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    std::vector<std::string> left;
    for (const std::string& text : PlayTexts(pilot, shots)) {
      if (IsLeftInEnglish(text, language, english)) left.push_back(text);
    }
    EXPECT_TRUE(left.empty()) << kLanguages[language].id << ": " << Join(left, " / ");
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// Everything that the pupil sees before the hub: the privacy notice, the form, the page that waits for the school
/// and the one that says what went wrong.
std::set<std::string> LogInTexts(Pilot& pilot) {
  std::set<std::string> texts;
  const auto look = [&] {
    for (const SeenText& seen : pilot.Texts()) texts.insert(seen.text);
  };
  prefs::Remove("CheckedPolicy");
  pilot.Open("App/Hub", [] { ZavadSave::save->loggedIn = ZavadSave::save->passedLogin = false; });
  pilot.WaitUntil([&] { return pilot.CanTap("Accept"); }, 10);
  look();
  // It can be accepted once it could have been read.
  pilot.Wait(2.5);
  pilot.Tap("Accept");
  pilot.Wait(0.5);
  look();
  // No school is chosen yet.
  pilot.Tap("Log in");
  pilot.WaitUntil([&] { return pilot.CanTap("Try again"); }, 10);
  look();
  pilot.Tap("Close");
  Find(notices::kLogin)->Get<app::ZuraLogin>()->loggingInPage->SetActive(true);
  pilot.Step();
  look();
  ZavadSave::save->loggedIn = true;
  return texts;
}

/// Each planet's map, and the card of the level after its first film. The levels' descriptions are still English.
std::set<std::string> MapTexts(Pilot& pilot, AppIndex app) {
  pilot.Open("App/Menu", [app] {
    ZavadSave::save->currentApp = app;
    ZavadSave::save->CurrentApp().abilityLevel = 1;
    ZavadSave::save->CurrentApp().rating = 100;
  });
  pilot.Wait(1);
  std::set<std::string> texts;
  if (!pilot.CanTap("Story Mode")) return texts;
  pilot.Tap("Story Mode");
  pilot.Wait(3);
  // A planet of cards shows its page of topics; the rest have a path of levels.
  if (!pilot.CanTap("Select Level")) {
    for (const SeenText& seen : pilot.Texts()) texts.insert(seen.text);
    return texts;
  }
  // The ship starts at the planet's first film; the card is that of the level after it.
  pilot.Tap("2");
  pilot.Step();
  pilot.WaitUntil([&] { return pilot.CanTap("Back"); });
  pilot.Tap("Select Level");
  pilot.Wait(1);
  for (const SeenText& seen : pilot.Texts()) {
    if (seen.label->name() != "Description" && seen.label->object()->name() != "Description") texts.insert(seen.text);
  }
  return texts;
}

TEST(AppWords, TheLogInScreenThePlanetsMapsAndTheDailyRewardShowNoEnglishInAnotherLanguage) {
  Pilot pilot;
  struct Place {
    std::string where;
    std::function<std::set<std::string>()> texts;
  };
  std::vector<Place> places = {
      {"the log-in screen", [&] { return LogInTexts(pilot); }},
      {"the daily reward",
       [&] {
         pilot.Open("App/Hub");
         pilot.Wait(0.5);
         Find("DailyRewardPopup")->Send("DailyPopup", 2);
         pilot.Wait(0.5);
         std::set<std::string> texts;
         for (const SeenText& seen : pilot.Texts()) texts.insert(seen.text);
         return texts;
       }},
  };
  pilot.Open("App/Menu");
  for (int app = 0; app < std::ssize(ZavadSave::save->allAppInfo); ++app) {
    places.push_back({ZavadSave::save->allAppInfo[app].planetName + "'s map",
                      [&pilot, app] { return MapTexts(pilot, static_cast<AppIndex>(app)); }});
  }
  int maps = 0;
  for (const Place& place : places) {
    TextReader::ChangeLanguage(kEnglish);
    const std::set<std::string> english = place.texts();
    if (english.empty()) continue;
    maps += place.where.ends_with("map") && english.contains("Best score");
    for (int language = 1; language < kLanguageCount; ++language) {
      TextReader::ChangeLanguage(language);
      std::vector<std::string> left;
      for (const std::string& text : place.texts()) {
        if (IsLeftInEnglish(text, language, english)) left.push_back(text);
      }
      EXPECT_TRUE(left.empty()) << place.where << " in " << kLanguages[language].id << ": " << Join(left, " / ");
    }
  }
  EXPECT_GE(maps, 3);
  TextReader::ChangeLanguage(kEnglish);
}

/// What is shown now.
std::set<std::string> TextsIn(Pilot& pilot) {
  std::set<std::string> texts;
  for (const SeenText& seen : pilot.Texts()) texts.insert(seen.text);
  return texts;
}

/// The story menu from the hub's tile, as a guest: its sign-in page, its first menu, Vorby's cast, the market, the
/// profile and the progress, the ring of planets with its suggested level, a planet's map and a level's card; then a
/// level's start page, its help, its pause menu and its end card. The walk is made in English and then again in each
/// language.
TEST(AppWords, TheStoryMenuAndAGamesOwnPagesShowNoEnglishInAnotherLanguage) {
  Pilot pilot;
  struct Stop {
    const char* where;
    std::function<void()> reach;
  };
  const auto scrollToTheTile = [&] {
    pilot.Open("App/Hub");
    pilot.Wait(1);
    for (int turns = 0; !pilot.CanTap("Story Planets") && turns < 30; ++turns) {
      pilot.Scroll(kHubTiles, -2);
      pilot.Wait(0.2f);
    }
  };
  const std::vector<Stop> stops = {
      {"the hub's tile", scrollToTheTile},
      {"the sign-in page",
       [&] {
         // The hub is drawn anew in each language, back at its top.
         scrollToTheTile();
         pilot.Tap("Story Planets");
         pilot.WaitForScene("StoryMenu");
         pilot.Wait(1);
         // The guest of an earlier walk is still in, and signs in from the profile.
         if (!pilot.CanTap("Play as guest")) {
           pilot.Tap("Profile");
           pilot.Wait(0.5);
           pilot.Tap("Account");
           pilot.Wait(1);
         }
       }},
      {"the first menu", [&] { pilot.Tap("Play as guest"), pilot.Wait(1); }},
      {"meeting Vorby", [&] { pilot.Tap("Meet Vorby"), pilot.Wait(0.5); }},
      {"the market",
       [&] {
         pilot.Tap("Close");
         pilot.Wait(0.5);
         // Some editions have no market.
         if (pilot.TapIfThere("Market")) pilot.Wait(0.5);
       }},
      {"the profile",
       [&] {
         pilot.TapIfThere("Close");
         pilot.Wait(0.5);
         pilot.Tap("Profile");
         pilot.Wait(0.5);
       }},
      {"the progress", [&] { pilot.Tap("Your Progress"), pilot.Wait(0.5); }},
      {"the ring of planets",
       [&] {
         for (int pages = 0; pages < 2; ++pages) {
           pilot.Tap("Close");
           pilot.Wait(0.5);
         }
         pilot.Tap("Solo Play");
         pilot.Wait(0.5);
       }},
      {"the suggested level", [&] { pilot.Tap("Suggested"), pilot.Wait(1); }},
      {"a planet's map",
       [&] {
         pilot.Tap("Close");
         pilot.Wait(0.5);
         pilot.Tap("Visit planet");
         pilot.Wait(1.5);
       }},
      {"a level's card", [&] { pilot.Tap("Select level"), pilot.Wait(1); }},
      {"a level's start page",
       [&] {
         pilot.Open("Levels/Radazoz/VovoroZedezevorir/Stage1");
         pilot.Wait(1);
       }},
      {"its help", [&] { pilot.Tap("Gameplay"), pilot.Wait(0.5); }},
      {"the pause menu",
       [&] {
         pilot.Open("Levels/Radazoz/VovoroZedezevorir/Stage1");
         pilot.StartPlaying();
         pilot.Tap("Pause");
         pilot.Wait(0.5);
       }},
      {"the end card",
       [&] {
         pilot.Open("Levels/Radazoz/VovoroZedezevorir/Stage1");
         pilot.StartPlaying();
         for (const Ref<GenericSettings>& game : FindAll<GenericSettings>()) game->EndGame();
         pilot.WaitUntil([&] { return pilot.GameOver(); }, 10);
         pilot.Wait(2.5);
       }},
  };
  const auto walk = [&](int language) {
    TextReader::ChangeLanguage(language);
    std::vector<std::set<std::string>> seen;
    for (const Stop& stop : stops) {
      stop.reach();
      seen.push_back(TextsIn(pilot));
    }
    return seen;
  };
  const std::vector<std::set<std::string>> english = walk(kEnglish);
  for (int language = 1; language < kLanguageCount; ++language) {
    const std::vector<std::set<std::string>> local = walk(language);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
      std::vector<std::string> left;
      for (const std::string& text : local[stop]) {
        if (IsLeftInEnglish(text, language, english[stop])) left.push_back(text);
      }
      EXPECT_TRUE(left.empty()) << stops[stop].where << " in " << kLanguages[language].id << ": " << Join(left, " / ");
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// What the school or the device says at the start, and why a sign-in failed, is shown from the app's lines.
TEST(AppWords, EveryNoticeAndLogInErrorIsWrittenInEachLanguage) {
  std::vector<std::string> english;
  for (const int line : {app::line::kUnreachable, app::line::kOutOfDate, app::line::kUntrusted,
                         app::line::kDemonstrationRenewed, app::line::kPrivacyPolicy}) {
    english.push_back(TextManager::GetText(line));
  }
  for (const int error :
       {LoginError::kRefused, LoginError::kNoToken, LoginError::kDetails, LoginError::kTokenTest,
        LoginError::kCancelled, LoginError::kTimedOut, LoginError::kTooManyTries, LoginError::kBusy}) {
    english.push_back(TextManager::GetText(app::line::kLoginErrors + error));
  }
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    std::vector<std::string> left;
    for (const std::string& text : english) {
      if (text.empty() || AppText(text) == text) left.push_back(text);
    }
    EXPECT_TRUE(left.empty()) << kLanguages[language].id << ": " << Join(left, " / ");
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The grown-ups' page picks its question at random, and the shop names whichever of its goods is chosen, so each is
/// checked here.
TEST(AppWords, EveryGateQuestionAndEveryGoodInTheShopIsWrittenInEachLanguage) {
  std::vector<std::string> english;
  LoadSheet("catalogues/pet/gate_questions", [&](const SheetRow& row) {
    for (int column = 0; column < 5; ++column) english.push_back(row.Text(column));
    return 0;
  });
  for (const pet::Food& food : pet::FoodStorage::All()) english.push_back(food.name);
  for (const pet::Cosmetic& item : pet::CosmeticStorage::All()) english.push_back(item.name);
  ASSERT_GT(english.size(), 150u);
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    std::vector<std::string> left;
    for (const std::string& text : english) {
      if (AppText(text) == text && !IsTheSameWord(text, language)) left.push_back(text);
    }
    EXPECT_TRUE(left.empty()) << kLanguages[language].id << ": " << Join(left, " / ");
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// A paper's title is built from its type: in each language it keeps no English word but a name, "MTC" or one that
/// the language itself writes so.
TEST(AppWords, PaperTitlesAreWrittenInEachLanguage) {
  const char* types[] = {"ks1fixed_nb20_2_autumn_1", "KS1Fixed_fa12_1_spring_2", "mtcnetlimited2|access",
                         "mtcfixed|3|autumn|1",      "mtcfixed|disapply|2",      "mtc6",
                         "3_arithmetic_test_4",      "3_maths_progress_1",       "4_term_summer_re",
                         "3_spag_autumn_brennick",   "5_term_spring_ar",         "grammar_2_Baseline_PaperA",
                         "6_term_summer_spelling"};
  for (const char* type : types) {
    for (const int important : {0, 1}) {
      Homework homework{.galaxy_id = galaxy::kAssessments, .assessment_type = type};
      homework.important = important;
      TextReader::ChangeLanguage(kEnglish);
      std::vector<std::string> words;
      for (const std::string& word : Split(hub::TitleOf(homework, "Tests"), " ")) {
        const bool isWord = word.size() > 2 && std::all_of(word.begin(), word.end(), ::isalpha);
        if (isWord && word != "MTC" && word != "Brennick" && word != "brennick") words.push_back(word);
      }
      ASSERT_FALSE(words.empty()) << type;
      for (int language = 1; language < kLanguageCount; ++language) {
        TextReader::ChangeLanguage(language);
        const std::vector<std::string> shown = Split(hub::TitleOf(homework, "Tests"), " ");
        for (const std::string& word : words) {
          if (LanguageUses(word, language)) continue;
          EXPECT_TRUE(std::find(shown.begin(), shown.end(), word) == shown.end())
              << type << " in " << kLanguages[language].id << ": " << Join(shown, " ");
        }
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(AppWords, CountsPlacesAndDaysAreWrittenAsEachLanguageWritesThem) {
  struct Case {
    int language;
    int number;
    const char* age;
    const char* place;
  };
  for (const Case& want : {Case{kEnglish, 1, "Age: 1 day", "1st"}, Case{kEnglish, 22, "Age: 22 days", "22nd"},
                           Case{kRussian, 1, "Возраст: 1 день", "1-е"}, Case{kRussian, 3, "Возраст: 3 дня", "3-е"},
                           Case{kRussian, 11, "Возраст: 11 дней", "11-е"}, Case{kFrench, 1, "Âge\u00A0: 1 jour", "1er"},
                           Case{kFrench, 2, "Âge\u00A0: 2 jours", "2e"}}) {
    TextReader::ChangeLanguage(want.language);
    EXPECT_EQ(AppCount("Age: {} {one:day|other:days}", want.number), want.age);
    EXPECT_EQ(PlaceText(want.number), want.place);
  }
  struct Day {
    int language;
    const char* day;
    const char* month;
  };
  for (const Day& want : {Day{kEnglish, "13/03/2026", "March"}, Day{kRussian, "13.03.2026", "Март"},
                          Day{kTurkish, "13.03.2026", "Mart"}, Day{kFrench, "13/03/2026", "Mars"}}) {
    TextReader::ChangeLanguage(want.language);
    EXPECT_EQ(DayText(DateTime(2026, 3, 13)), want.day);
    EXPECT_EQ(MonthText(3), want.month);
  }
  // Each choice of forms follows the number just before it, and a second number does not change the first noun's.
  constexpr char kTest[] =
      "{} {one:sum|other:sums}, {} {one:second|other:seconds} each. Type the missing number and "
      "tap the green tick.";
  struct Two {
    int language;
    int sums, seconds;
    const char* start;
  };
  for (const Two& want :
       {Two{kEnglish, 1, 12, "1 sum, 12 seconds each."}, Two{kEnglish, 20, 1, "20 sums, 1 second each."},
        Two{kRussian, 21, 3, "21 пример, на каждый 3 секунды."},
        Two{kRussian, 5, 1, "5 примеров, на каждый 1 секунда."}}) {
    TextReader::ChangeLanguage(want.language);
    EXPECT_TRUE(AppCount(kTest, {want.sums, want.seconds}).starts_with(want.start))
        << AppCount(kTest, {want.sums, want.seconds});
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The language can be chosen in the hub's settings, and its words change at once.
TEST(AppWords, ChoosingALanguageOnTheHubRewritesIt) {
  Pilot pilot;
  TextsOn(pilot, {"App/Hub"}, kEnglish);
  TextReader::ChangeLanguage(kRussian);
  pilot.Wait(0.5);
  std::set<std::string> shown;
  for (const SeenText& seen : pilot.Texts()) shown.insert(seen.text);
  EXPECT_TRUE(shown.contains("Игры") && !shown.contains("Games")) << Join({shown.begin(), shown.end()}, " / ");
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby
