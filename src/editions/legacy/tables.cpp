// The story menu's tables as this build has them: a level for each card of the menu's text table, with the year and
// the game of its row in the level catalogue; a trophy for each trophy row; the avatars and ships with their prices;
// the daily reward; and the two short assessments.
#include <algorithm>

#include "editions/legacy/saving.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "service/catalogues.h"
#include "texts/text_table.h"

namespace vorby::legacy {
namespace {

enum MenuFile { kAchievementTexts, kCollectableTexts, kLevelCards };

/// Coins on each day of a run of days in a row.
const std::vector<int> kDailyCoins = {20, 30, 40, 50, 60, 80, 100};
constexpr int kQuizQuestions = 18;
constexpr int kAssessmentDays = 14;

struct Avatar {
  const char* picture;
  int cost;
};
/// In the order of the table's avatars, Vorby first and free.
constexpr Avatar kAvatars[] = {
    {"art/characters/vorby", 0},
    {"art/characters/yunna", 150},
    {"stock/moai", 200},
    {"art/characters/vezizodav", 300},
    {"stock/turtle", 150},
    {"stock/sailboat", 200},
    {"stock/mammoth", 250},
    {"stock/astronaut", 300},
    {"stock/lobster", 200},
    {"stock/mechanic", 300},
    {"stock/classical-building", 250},
    {"stock/lion", 250},
    {"art/characters/vezling", 350},
    {"stock/potato", 400},
};
/// A ship's colour by the last two digits of its id, and its model by the letter before them.
constexpr uint32_t kShipColours[] = {0xFF6B6B, 0x4F8EF7, 0x3DDC97, 0xFF9F43, 0x9B6BFF,
                                     0xFFD23F, 0xFF8FB8, 0x4A4466, 0x6B8E4E, 0xC9755A};
/// The models by the letter of their ids: ship, saucer, rocket, ranger and explorer.
constexpr const char* kShipModels[] = {"art/story_menu/ships/ship", "art/characters/ship",
                                       "art/story_menu/ships/rocket", "art/story_menu/ships/ranger",
                                       "art/story_menu/ships/explorer"};
constexpr int kShipPrices[] = {150, 300, 450, 600, 800};

const GenericStorage::File& EnglishFile(int file) {
  static const GenericStorage::File kNone;
  const GenericStorage::Files& files = GenericStorage::Named("AppMenuText").GetTextStorage(0);
  return file < std::ssize(files) && files[file] ? *files[file] : kNone;
}

std::vector<std::string> Keys(int file) {
  std::vector<std::string> keys;
  for (const std::string& row : EnglishFile(file)) {
    const std::vector<std::string> fields = Split(row, "|");
    if (fields.size() >= 3) keys.push_back(fields[0]);
  }
  return keys;
}

/// The card picture that `scripts/make-cards` made of the game, if it did.
std::string ScreenshotOf(const std::string& levelPath) {
  const std::string stage = ReplaceFirst(ReplaceFirst(levelPath, "/Stage1", ""), "/Stage", "-");
  return ReplaceFirst(stage, "Levels/", "art/screenshots/");
}

std::vector<Level> LevelTable(const std::vector<std::string>& trophies) {
  const std::vector<Levels> catalogue = catalogues::GetLevelsInfo();
  std::vector<Level> levels;
  std::vector<bool> planetStarted(kPlanetCount, false);
  for (const std::string& id : Keys(kLevelCards)) {
    Level level{.id = id};
    const auto row = std::find_if(catalogue.begin(), catalogue.end(), [&](const Levels& l) { return l.id == id; });
    if (row != catalogue.end()) {
      level.year = row->year;
      if (SceneExists(row->levelPath))
        level.levelPath = row->levelPath, level.screenshot = ScreenshotOf(row->levelPath);
    }
    const std::string trophy = "Ach_" + id.substr(4);
    if (std::find(trophies.begin(), trophies.end(), trophy) != trophies.end()) level.myScoreAch = trophy;
    // Each planet's first level is open from the start; the others open by the map's rule.
    if (const auto planet = PlanetOf(id); planet && !planetStarted[static_cast<int>(*planet)]) {
      planetStarted[static_cast<int>(*planet)] = true;
      level.unlocked = level.overrideLock = true;
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

/// A level's trophy is of the level's year; a planet's is of the build's, over whose levels it is won.
std::vector<Achievement> AchievementTable(const std::vector<std::string>& ids, const std::vector<Level>& levels,
                                          int buildYear) {
  std::vector<Achievement> achievements;
  for (const std::string& id : ids) {
    const bool planet = std::find(kPlanetNames.begin(), kPlanetNames.end(), id.substr(4)) != kPlanetNames.end();
    Achievement& made = achievements.emplace_back(
        Achievement{.id = id, .achType = planet ? AchievementType::PlanetAchievement : AchievementType::Scorebased});
    made.year = buildYear;
    for (const Level& level : levels) {
      if (!planet && level.myScoreAch == id) made.year = level.year;
    }
  }
  return achievements;
}

std::vector<Collectable> CollectableTable() {
  std::vector<Collectable> collectables;
  int avatar = 0;
  for (const std::string& id : Keys(kCollectableTexts)) {
    Collectable item{.id = id};
    if (id.starts_with("Col1_")) {
      const Avatar& look = kAvatars[std::min<int>(avatar++, std::size(kAvatars) - 1)];
      item.picture = look.picture;
      item.cost = look.cost;
    } else {
      item.colType = CollectableType::ShipSkin;
      item.shipStyle = std::clamp(id[5] - 'a', 0, 4);
      const int colour = std::clamp(ParseInt(id.substr(6)).value_or(1) - 1, 0, 9);
      item.picture = kShipModels[item.shipStyle];
      item.hull = kShipColours[colour];
      item.cost = id == "Col2_a01" ? 0 : kShipPrices[item.shipStyle] + 10 * colour;
    }
    item.overrideLock = item.unlocked = item.cost == 0;
    collectables.push_back(std::move(item));
  }
  return collectables;
}

Assessment NewAssessment(std::string id) {
  Assessment assessment{.assessmentID = std::move(id), .assessmentLength = kAssessmentDays};
  assessment.allQuestions.resize(kQuizQuestions);
  return assessment;
}

std::string SettingOf(const char* key) {
  const auto& settings = CurrentRun().settings;
  const auto found = settings.find(key);
  return found == settings.end() ? "" : Lower(Trim(found->second));
}

/// A single year's build serves year 3 or year 4; any other value serves them all.
int BuildYearSetting() {
  const std::string year = SettingOf(setting::kYear);
  return year == "3" ? 3 : year == "4" ? 4 : 0;
}

}  // namespace

Ref<Saving> Saving::Create() {
  if (save) return save;
  const Ref<Object> object = NewObject({}, "Story Menu Save");
  KeepAcrossLoads(object);
  const Ref<Saving> made = save = object->Add<Saving>();
  made->buildYear = BuildYearSetting();
  made->studentVersion = SettingOf(setting::kStudent) == "true";
  const std::vector<std::string> trophies = Keys(kAchievementTexts);
  made->levels = LevelTable(trophies);
  made->achievements = AchievementTable(trophies, made->levels, made->buildYear);
  made->collectables = CollectableTable();
  made->dailyCoinGiveaway = kDailyCoins;
  made->firstAssessment = NewAssessment("StoryQuiz1");
  made->secondAssessment = NewAssessment("StoryQuiz2");
  made->ParseInfo();
  return made;
}

}  // namespace vorby::legacy
