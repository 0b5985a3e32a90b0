// Every story level that the build has, reached from the hub as a child reaches it.
#include "hub/maps/story_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>
#include <set>
#include <utility>

#include "engine/core/strings.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/generic_menus.h"
#include "hub/hub_driver.h"
#include "hub/menu/menu_catalogue.h"
#include "hub/menu/menu_driver.h"
#include "pilot/inspection.h"
#include "pilot/shards.h"
#include "school/scratch_folder.h"
#include "service/zavad_save.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"

namespace vorby::maps {
namespace {

using menu::Go;

std::string PlanetOf(const std::string& scene) { return Split(scene, "/").at(1); }

ZavadApp& AppOf(const Levels& level) {
  for (ZavadApp& app : ZavadSave::save->allAppInfo) {
    if (app.storyMode && app.myTrophyGroup == static_cast<int>(level.belongsTo)) return app;
  }
  throw std::runtime_error("no app with a story offers " + level.id);
}

/// The learn games are on no map. A build can leave whole planets out.
std::vector<Levels> StoryLevelsInTheBuild() {
  std::vector<Levels> levels = ZavadSave::save->levels;
  std::erase_if(levels,
                [](const Levels& level) { return level.levelPath == menu::SettingsOfApp(AppOf(level).id).learnGame; });
  std::set<std::string> planets;
  for (const Levels& level : levels) {
    if (SceneExists(level.levelPath)) planets.insert(PlanetOf(level.levelPath));
  }
  std::erase_if(levels, [&](const Levels& level) { return !planets.contains(PlanetOf(level.levelPath)); });
  return levels;
}

bool IsListed(const Levels& level, GameList list) {
  const std::vector<Levels> games = CardGames(AppOf(level), list);
  return std::any_of(games.begin(), games.end(), [&](const Levels& game) { return game.id == level.id; });
}

/// From the hub. A pupil with no rating first earns one that opens every card.
void OpenStoryMode(Pilot& pilot, const Levels& level) {
  hub::OpenHub(pilot);
  menu::EnterFromHub(pilot, AppOf(level));
  if (AppOf(level).rating == 0) menu::WinRatingGame(pilot);
  Go(pilot, "Story Mode");
}

void FlyTo(Pilot& pilot, const Levels& level) {
  hub::ScrollTo(pilot, Find(level.id));
  pilot.TapAt(pilot.TextsOn(level.id).front().area.centre());
  pilot.WaitUntil([&] { return pilot.Read("CurrentLevel").ends_with(". " + level.name); });
  Go(pilot, "Select Level");
}

/// Looks at one open card after another, turning back the pages, and leaves the first that has this game popped up.
void FindCard(Pilot& pilot, const Levels& level) {
  for (;; Go(pilot, "Previous")) {
    for (const Ref<GenericMenus>& card : Find("Cards")->GetAllInChildren<GenericMenus>()) {
      if (!card->canPress()) continue;
      pilot.Tap(card);
      pilot.Wait(0.6f);
      if (Contains(pilot.Read("Description"), level.name)) return;
      Go(pilot, "Close");
    }
  }
}

void OpenFromTheHub(Pilot& pilot, const Levels& level) {
  OpenStoryMode(pilot, level);
  const menu::zavadSettings settings = menu::SettingsOfApp(AppOf(level).id);
  const bool hasModes = static_cast<bool>(Find("ModeSelect"));
  if (IsListed(level, GameList::Morphology)) {
    Go(pilot, "Morphology");
    pilot.Tap(level.name);
  } else if (IsListed(level, GameList::Cards)) {
    if (hasModes) Go(pilot, settings.map == MapKind::Spelling ? "Spelling" : "Story Levels");
    FindCard(pilot, level);
    pilot.Tap("Play");
  } else if (level.levelPath == settings.easyGame) {
    if (hasModes) pilot.Tap("Easy Game");
  } else {
    if (hasModes) Go(pilot, "Story Levels");
    FlyTo(pilot, level);
    pilot.Tap("Play");
  }
  pilot.WaitForScene(level.levelPath);
}

int ExperienceIn(const ZavadApp& app) {
  for (const PlayerExp& earned : ZavadSave::save->pExp) {
    if (earned.galaxyID == app.backendID) return earned.playerEXP;
  }
  return 0;
}

class StoryLevels : public Sharded {};

TEST_P(StoryLevels, EachHasItsSceneAndCardAndOpensFromTheHubForANewPupil) {
  Pilot pilot(hub::kHubScene, {.pupil = "noah"});
  const std::vector<Levels> levels = StoryLevelsInTheBuild();
  for (int index = 0; index < std::ssize(levels); ++index) {
    if (!IsMine(index)) continue;
    const Levels& level = levels[index];
    SCOPED_TRACE(level.levelPath);
    ASSERT_TRUE(SceneExists(level.levelPath));
    EXPECT_TRUE(Screenshot(level)) << "run scripts/make-cards";
    EXPECT_TRUE(ZavadSave::save->FindTrophy(level.myTrophy));

    OpenFromTheHub(pilot, level);
    pilot.Wait(1);
    EXPECT_EQ(GenericSettings::Current()->LevelID, level.id);
    EXPECT_EQ(pilot.Read("StageTitle"), level.name);
    Inspect(pilot, level.id);
    pilot.Tap("Exit");
    pilot.WaitForScene(menu::kMenu);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, StoryLevels, testing::Range(0, kShards), ShardName);

/// The name that the story menu's card of a level (or of its first stage), or the table of names of levels without a
/// card, gives in a language; empty where neither names it.
std::string NameIn(int language, const std::string& id) {
  for (const auto& [table, file] : {std::pair{"AppMenuText", 2}, std::pair{"LevelTitles", 0}}) {
    const GenericStorage::Files& files = GenericStorage::Named(table).GetTextStorage(language);
    if (file >= std::ssize(files) || !files[file]) continue;
    for (const std::string& card : *files[file]) {
      const std::vector<std::string> fields = Split(card, "|");
      if (fields.size() >= 2 && (fields[0] == id || id.starts_with(fields[0] + "_"))) return fields[1];
    }
  }
  return "";
}

TEST(StoryLevels, EachStartPageNamesItsLevelInThePupilsLanguage) {
  constexpr MenuWord kStages[] = {MenuWord::Stage1, MenuWord::Stage2, MenuWord::Stage3, MenuWord::Stage4};
  Pilot pilot(hub::kHubScene, {.pupil = "noah"});
  int named = 0;
  for (const Levels& level : StoryLevelsInTheBuild()) {
    const std::string english = NameIn(kEnglish, level.id);
    const size_t stageAt = level.name.find(": Stage ");
    for (int language = 1; language < kLanguageCount; ++language) {
      SCOPED_TRACE(level.levelPath + " in " + kLanguages[language].id);
      TextReader::ChangeLanguage(language);
      const std::string own = NameIn(language, level.id);
      if (own.empty() || own == english || !level.name.starts_with(english)) continue;
      pilot.Open(level.levelPath);
      pilot.Wait(0.5);
      const std::string title = pilot.Read("StageTitle");
      // Some scenes name themselves from their own tables, in words of their own; none in English.
      EXPECT_FALSE(title.starts_with(english)) << title;
      if (stageAt != std::string::npos) {
        // Arabic puts the stage first where the name is in Latin letters, so that the line runs from the right.
        const std::string stage = MenuText(kStages[level.name.back() - '1']);
        EXPECT_TRUE(title.ends_with(": " + stage) || (language == kArabic && title.starts_with(stage + ": "))) << title;
      }
      ++named;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_GT(named, 500) << "levels named in a language of their own";
}

/// The games that have no table of their own, whose words are rows of OwnTexts.tsv.
constexpr const char* kGamesWithoutATable[] = {"Levels/Meso/GemGenerator/Stage1",
                                               "Levels/Meso/DaringDescent/Stage1",
                                               "Levels/Meso/DividingWall/Stage1",
                                               "Levels/Radazoz/FourRoundsAdd/Stage1",
                                               "Levels/Meso/FourRoundsMult/Stage1",
                                               "Levels/Radazoz/NumberBondsNET/Stage1",
                                               "Levels/Mechanus/BurstingBlimps/Stage1",
                                               "Levels/Mechanus/DuckDemonstration/Stage1",
                                               "Levels/Daverod/PercentagesShooter/Stage1",
                                               "Levels/Daverod/RepellingRockets/Stage1",
                                               "Levels/Daverod/RottenReception/Stage1",
                                               "Levels/Vodovadi/BossShooter/Stage1",
                                               "Levels/Phobia/AsteroidPhonics/Stage1",
                                               "Levels/Phobia/AsteroidFractions/Stage1",
                                               "Levels/Phobia/FlappyBat/Stage1",
                                               "Levels/Phobia/Potions/Stage1",
                                               "Levels/Phobia/MummyMaze/Stage1",
                                               "Levels/Phobia/FrankChase/Stage1",
                                               "Levels/Phobia/TorchSearch/Stage1",
                                               "Levels/Heim/FroggerSpelling/Stage1",
                                               "Levels/Heim/ScrollingSpelling/Stage1",
                                               "Levels/Heim/AnagramSpelling/Stage1",
                                               "Levels/Heim/GodsBanquette/Stage1",
                                               "Levels/Heim/Mjolnir/Stage1",
                                               "Levels/Heim/SpellingSnake/Stage1",
                                               "Levels/Heim/WrongWord/Stage1",
                                               "Levels/Heim/DropTheE/Stage1",
                                               "Levels/Heim/Y_TO_I/Stage1",
                                               "Levels/Heim/AdditionSnake/Stage1",
                                               "Levels/Heim/DragonCrossing/Stage1",
                                               "Levels/Heim/DragonCrossing/Stage2",
                                               "Levels/Heim/LichDuel/Stage1",
                                               "Levels/Phobia/FourRoundsPhobia/Stage1",
                                               "Levels/Heim/FourRounds/Stage1"};

TEST(StoryLevels, TheGamesWithoutATableSayHowToPlayInThePupilsLanguage) {
  Pilot pilot(hub::kHubScene, {.pupil = "noah"});
  for (const char* scene : kGamesWithoutATable) {
    TextReader::ChangeLanguage(kEnglish);
    pilot.Open(scene);
    pilot.Wait(0.5);
    const std::string english = pilot.Read("Goal");
    std::set<std::string> goals = {english};
    for (int language = 1; language < kLanguageCount; ++language) {
      SCOPED_TRACE(std::string(scene) + " in " + kLanguages[language].id);
      TextReader::ChangeLanguage(language);
      pilot.Open(scene);
      pilot.Wait(0.5);
      goals.insert(pilot.Read("Goal"));
    }
    // Spain's and the River Plate's Spanish differ in their verbs only, so each language has words of its own.
    EXPECT_EQ(goals.size(), kLanguageCount) << scene << ": " << Join({goals.begin(), goals.end()}, " / ");
  }
  TextReader::ChangeLanguage(kRussian);
  pilot.Open(kGamesWithoutATable[0]);
  pilot.Tap("Play");
  EXPECT_EQ(pilot.Read("Submit"), "Отправить");
  TextReader::ChangeLanguage(kEnglish);
}

/// Whether a shown text is an English row of OwnTexts.tsv, where "{}" stands for whatever was put in its place.
bool ShowsRow(std::string shown, std::string row) {
  for (std::string* text : {&shown, &row}) *text = Replace(*text, "\n", " ");
  const std::vector<std::string> parts = Split(row, "{}");
  if (parts.size() == 1) return shown == row;
  if (!shown.starts_with(parts.front()) || !shown.ends_with(parts.back())) return false;
  size_t at = parts.front().size();
  for (size_t i = 1; i + 1 < parts.size(); ++i) {
    at = shown.find(parts[i], at);
    if (at == std::string::npos) return false;
    at += parts[i].size();
  }
  return at + parts.back().size() <= shown.size();
}

/// Every text on the screen now that is one of the English rows that `language` words otherwise.
std::vector<std::string> EnglishRowsShown(const Pilot& pilot, int language) {
  const GenericStorage& own = GenericStorage::Named("OwnTexts");
  const GenericStorage::File &english = *own.GetTextStorage(kEnglish).at(0),
                             &local = *own.GetTextStorage(language).at(0);
  std::vector<std::string> found;
  for (const SeenText& seen : pilot.Texts()) {
    for (size_t row = 0; row < english.size(); ++row) {
      if (local.at(row) != english[row] && ShowsRow(seen.text, english[row])) found.push_back(seen.text);
    }
  }
  return found;
}

/// Opens the start page and turns each page of help, calling `look` on the start page and on every page.
void WalkStartAndHelpPages(Pilot& pilot, const std::string& scene, const std::function<void()>& look) {
  pilot.Open(scene);
  pilot.Wait(0.5);
  look();
  for (const char* help : {"Gameplay", "Learning"}) {
    pilot.Tap(help);
    pilot.Wait(0.5);
    look();
    // The last page's arrow is still there, greyed.
    for (std::string page = pilot.Read("Menubar"); pilot.CanTap("Next");) {
      pilot.Tap("Next");
      pilot.Wait(0.3);
      if (pilot.Read("Menubar") == std::exchange(page, pilot.Read("Menubar"))) break;
      look();
    }
    pilot.Tap("Close");
    pilot.Wait(0.5);
  }
}

/// The start page, each page of help and a few seconds of play, with what each showed.
std::vector<std::string> EnglishRowsInAGame(Pilot& pilot, const std::string& scene, int language) {
  std::vector<std::string> found;
  const auto add = [&] {
    const std::vector<std::string> more = EnglishRowsShown(pilot, language);
    found.insert(found.end(), more.begin(), more.end());
  };
  WalkStartAndHelpPages(pilot, scene, add);
  pilot.Tap("Play");
  for (int moment = 0; moment < 4; ++moment) {
    pilot.Wait(1.5);
    add();
  }
  return found;
}

// Each shard walks every eighth of the games in each language.
TEST_P(StoryLevels, TheGamesWithoutATableShowNoEnglishInsideWhereTheirRowsHaveTheLanguage) {
  Pilot pilot(hub::kHubScene, {.pupil = "noah"});
  for (int index = 0; index < std::ssize(kGamesWithoutATable) * kLanguageCount; ++index) {
    if (!IsMine(index)) continue;
    const char* scene = kGamesWithoutATable[index / kLanguageCount];
    const int language = index % kLanguageCount;
    TextReader::ChangeLanguage(language);
    if (language == kEnglish) {
      // In English the same walk sees the rows, so the check can see them at all.
      EXPECT_GE(EnglishRowsInAGame(pilot, scene, kRussian).size(), 4u) << scene;
      continue;
    }
    SCOPED_TRACE(std::string(scene) + " in " + kLanguages[language].id);
    const std::vector<std::string> found = EnglishRowsInAGame(pilot, scene, language);
    EXPECT_TRUE(found.empty()) << Join(found, " / ");
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The words of English that no other of the languages writes, in any case: a shown text holding one is English.
std::vector<std::string> EnglishWordsIn(const std::string& text) {
  static const std::set<std::string> kEnglish = {"the",  "and",  "you",      "your",     "of",   "tap",
                                                 "drag", "with", "gameplay", "learning", "what", "how",
                                                 "this", "when", "is",       "help",     "find", "answer"};
  // A byte above ASCII is part of a word, so that Turkish "tapınağı" holds no "tap".
  static const std::regex kWord("[A-Za-z\x80-\xff]+");
  std::vector<std::string> found;
  for (std::sregex_iterator word(text.begin(), text.end(), kWord), end; word != end; ++word) {
    std::string lower = word->str();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (kEnglish.contains(lower)) found.push_back(word->str());
  }
  return found;
}

TEST(StoryLevels, ASampleOfGamesShowsNoEnglishOnItsStartAndHelpPagesInAnyOtherLanguage) {
  Pilot pilot(hub::kHubScene, {.pupil = "noah"});
  // Every seventh game, and none of those that teach English words.
  std::vector<std::string> scenes;
  const std::vector<Levels> levels = StoryLevelsInTheBuild();
  for (size_t i = 0; i < levels.size(); i += 7) {
    const std::string& id = levels[i].id;
    if (id.starts_with("Lvl_h_") || id.starts_with("Lvl_learn_") || std::regex_match(id, std::regex("Lvl_p[1-6]")))
      continue;
    if (SceneExists(levels[i].levelPath)) scenes.push_back(levels[i].levelPath);
  }
  ASSERT_GE(scenes.size(), 15u);
  // In English the same walk finds the words, so the check can see them at all.
  TextReader::ChangeLanguage(kEnglish);
  std::vector<std::string> inEnglish;
  WalkStartAndHelpPages(pilot, scenes.front(), [&] {
    for (const SeenText& seen : pilot.Texts())
      for (const std::string& word : EnglishWordsIn(seen.text)) inEnglish.push_back(word);
  });
  EXPECT_GE(inEnglish.size(), 5u);
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    for (const std::string& scene : scenes) {
      SCOPED_TRACE(scene + " in " + kLanguages[language].id);
      std::vector<std::string> found;
      WalkStartAndHelpPages(pilot, scene, [&] {
        for (const SeenText& seen : pilot.Texts())
          if (!EnglishWordsIn(seen.text).empty()) found.push_back(seen.text);
      });
      EXPECT_TRUE(found.empty()) << Join(found, " / ");
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(StoryLevels, TheScoreTrophyAndExperienceOfEachMapAreThereAfterARestart) {
  constexpr int kScore = 850, kExperience = 100;
  const school::ScratchFolder folder;
  const PilotOptions newPupil{.schoolDatabase = folder.File("school.db"), .pupil = "noah"};
  std::map<BelongsTo, Levels> played;
  {
    Pilot pilot(hub::kHubScene, newPupil);
    for (const Levels& level : StoryLevelsInTheBuild()) played.try_emplace(level.belongsTo, level);
    for (const auto& [subject, level] : played) {
      OpenFromTheHub(pilot, level);
      pilot.Tap("Play");
      GenericSettings::Current()->SetScore(kScore);
      GenericSettings::Current()->EndGame();
      pilot.Wait(5);
      pilot.Tap("Exit");
      pilot.WaitForScene(menu::kMenu);
    }
  }

  Pilot pilot(newPupil);
  hub::OpenHub(pilot);
  for (const auto& [subject, level] : played) {
    EXPECT_EQ(ZavadSave::save->FindLevel(level.id)->score, kScore) << level.id;
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(level.myTrophy)) << level.id;
    const int ofTheRatingGame = AppOf(level).rating;
    EXPECT_EQ(ExperienceIn(AppOf(level)), ofTheRatingGame + kExperience) << level.id;
  }
}

}  // namespace
}  // namespace vorby::maps
