#include "service/catalogues.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"

namespace vorby::catalogues {
namespace {

constexpr std::string_view kCategoryNames[kTrophyCategories] = {
    "Completionist", "Virtual_Pet", "Addition",         "Multiplication", "Fractions",   "Geometry",
    "Measurements",  "Statistics",  "Number_And_Place", "Grammar",        "Spelling",    "Roman_Numerals",
    "Algebra",       "Ratios",      "Number_Sense",     "Phonics",        "Maths_Vocab", "Event"};
constexpr std::string_view kGradeNames[] = {"bronze", "silver", "gold", "platinum"};

constexpr std::string_view kQuestionSheets = "sheets/Vadoriraru";

/// One line of a table, by the names in its header. A column that is not there reads as empty.
class Row {
 public:
  Row(const std::vector<std::string>& header, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) cells_[header[i]] = Trim(cells[i]);
  }

  std::string Text(const std::string& column) const { return cells_.contains(column) ? cells_.at(column) : ""; }
  int Int(const std::string& column, int otherwise = 0) const { return ParseInt(Text(column)).value_or(otherwise); }
  bool Flag(const std::string& column, bool otherwise = false) const { return Int(column, otherwise) != 0; }

  std::vector<std::string> List(const std::string& column) const {
    std::vector<std::string> items = Split(Text(column), "|");
    std::erase(items, "");
    return items;
  }

  /// The place of the cell's word among `names`.
  int Choice(const std::string& column, std::span<const std::string_view> names) const {
    const std::string word = Text(column);
    for (size_t i = 0; i < names.size(); ++i) {
      if (EqualIgnoringCase(word, names[i])) return static_cast<int>(i);
    }
    log::Error("The catalogue row \"{}\" has an unknown {}: \"{}\"", Text("id"), column, word);
    return 0;
  }

 private:
  std::map<std::string, std::string> cells_;
};

/// Leaves out empty lines and those that begin with "#".
std::vector<std::string> ReadLines(const std::string& name) {
  std::vector<std::string> lines = Split(Replace(resources::Read(name).value_or(""), "\r", ""), "\n");
  std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
  return lines;
}

std::vector<Row> ReadTable(const std::string& name) {
  const std::vector<std::string> lines = ReadLines("catalogues/" + name);
  if (lines.empty()) return {};
  const std::vector<std::string> header = Split(lines.front(), "\t");
  std::vector<Row> rows;
  for (size_t i = 1; i < lines.size(); ++i) rows.emplace_back(header, Split(lines[i], "\t"));
  return rows;
}

std::vector<Row> ReadFolder(const std::string& folder) {
  std::vector<Row> rows;
  for (const std::string& file : resources::List("catalogues/" + folder)) {
    for (Row& row : ReadTable(folder + "/" + file)) rows.push_back(std::move(row));
  }
  return rows;
}

BelongsTo Category(const Row& row) { return static_cast<BelongsTo>(row.Choice("belongsTo", kCategoryNames)); }

ZavadApp AppFrom(const Row& row) {
  return {.id = row.Text("id"),
          .shortName = row.Text("shortName"),
          .fullAppName = row.Text("fullAppName"),
          .levelDescription = row.Text("levelDescription"),
          .backendID = row.Text("backendID"),
          .gameID = row.Text("gameID"),
          .service_key = row.Text("service_key"),
          .subject = row.Text("subject"),
          .serviceType = static_cast<ServiceType>(row.Int("serviceType")),
          .planetName = row.Text("planetName"),
          .planet = row.Text("planet"),
          .appIcon = row.Text("appIcon"),
          .appGameScreenShot = row.Text("appGameScreenShot"),
          .gamePath = row.Text("gamePath"),
          .menuPath = row.Text("menuPath"),
          .storeObject = row.Text("storeObject"),
          .rankedStoreObject = row.Text("rankedStoreObject"),
          .zavadBundles = {row.List("menu"), row.Text("transition"), row.Text("levelPack"), row.Text("audioPack"),
                           row.List("levelAssetPacks")},
          .storyMode = row.Flag("storyMode"),
          .forceStoryModeEnable = row.Flag("forceStoryModeEnable"),
          .inHomeVersion = row.Flag("inHomeVersion"),
          .myTrophyGroup = row.Int("myTrophyGroup")};
}

Levels LevelFrom(const Row& row) {
  const std::string trophy = row.Text("myTrophy");
  return {.id = row.Text("id"),
          .name = row.Text("name"),
          .description = row.Text("description"),
          .levelPath = row.Text("levelPath"),
          .myTrophy = trophy.empty() ? "T" + row.Text("id") : trophy,
          .year = row.Int("year"),
          .belongsTo = Category(row),
          .levelPack = row.Text("levelPack"),
          .audioPack = row.Text("audioPack"),
          .levelAssetPaths = row.List("levelAssetPaths")};
}

ZavadTrophy TrophyFrom(const Row& row) {
  return {.id = row.Text("id"),
          .name = row.Text("name"),
          .description = row.Text("description"),
          .belongsTo = Category(row),
          .trophyType = static_cast<Trophy>(row.Choice("grade", kGradeNames) + 1),
          .platinumGroup = row.Text("platinumGroup"),
          .picture = row.Text("picture"),
          .showMe = row.Flag("showMe", true)};
}

/// Bronze for years 1 and 2, silver for 3 and 4, gold for 5 and 6. It counts towards its subject's platinum trophy.
ZavadTrophy UsualTrophy(const Levels& level, const std::vector<ZavadTrophy>& listed) {
  ZavadTrophy trophy{.id = level.myTrophy,
                     .name = level.name,
                     .description = fmt::format("Score {} or more in {}.", kTrophyScore, level.name),
                     .belongsTo = level.belongsTo,
                     .trophyType = std::clamp(static_cast<Trophy>((level.year + 1) / 2), Trophy::Bronze, Trophy::Gold)};
  for (const ZavadTrophy& other : listed) {
    if (other.belongsTo != level.belongsTo || other.trophyType != Trophy::Platinum) continue;
    trophy.platinumGroup = other.id;
    trophy.picture = other.picture;
  }
  return trophy;
}

/// A question sheet has a header row, the topic key in its second column, and a column headed "difficulty".
std::vector<TopicId> TopicsOfSheet(const std::string& name) {
  constexpr size_t kKeyColumn = 1;
  const std::vector<std::string> lines = ReadLines(name);
  if (lines.empty()) return {};
  const std::string_view separator = Contains(lines.front(), "\t") ? "\t" : ",";
  const std::vector<std::string> header = Split(Lower(lines.front()), separator);
  const size_t levelColumn = std::find(header.begin(), header.end(), "difficulty") - header.begin();
  std::vector<TopicId> topics;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = Split(lines[i], separator);
    if (cells.size() <= kKeyColumn) continue;
    topics.push_back({cells[kKeyColumn], levelColumn < cells.size() ? ParseInt(cells[levelColumn]).value_or(-1) : -1});
  }
  return topics;
}

}  // namespace

std::vector<ZavadApp> ReadApps() {
  std::vector<ZavadApp> apps;
  for (const Row& row : ReadTable("apps")) {
    apps.push_back(AppFrom(row));
    apps.back().appPosition = static_cast<int>(apps.size()) - 1;
  }
  return apps;
}

std::vector<Levels> ReadLevels() {
  std::vector<Levels> levels;
  for (const Row& row : ReadFolder("levels")) levels.push_back(LevelFrom(row));
  return levels;
}

std::vector<ZavadTrophy> ReadTrophies(const std::vector<Levels>& levels) {
  std::vector<ZavadTrophy> trophies;
  std::set<std::string> ids;
  for (const Row& row : ReadFolder("trophies")) {
    trophies.push_back(TrophyFrom(row));
    ids.insert(trophies.back().id);
  }
  for (const Levels& level : levels) {
    if (ids.insert(level.myTrophy).second) trophies.push_back(UsualTrophy(level, trophies));
  }
  return trophies;
}

std::vector<TopicId> ReadTopicIds() {
  std::vector<TopicId> topics;
  std::set<std::string> keys;
  const auto add = [&](const TopicId& topic) {
    if (!topic.topic_key.empty() && keys.insert(topic.topic_key).second) topics.push_back(topic);
  };
  for (const Row& row : ReadFolder("topics")) add({row.Text("topic_key"), row.Int("level", -1)});
  for (const std::string& sheet : resources::List(kQuestionSheets)) {
    for (const TopicId& topic : TopicsOfSheet(fmt::format("{}/{}", kQuestionSheets, sheet))) add(topic);
  }
  return topics;
}

std::vector<int> ReadDailyCoins() {
  std::vector<int> coins;
  for (const Row& row : ReadTable("daily_coins")) coins.push_back(row.Int("coins"));
  return coins;
}

SeasonUnlocks ReadSeason() {
  SeasonUnlocks season;
  for (const Row& row : ReadTable("season_rewards")) {
    season.rewards.push_back(
        {row.Text("rewardID"), row.Int("galaxyid"), row.Int("expRequired"), row.Int("coinAmount")});
  }
  return season;
}

std::vector<std::string> ReadBundleManifest() { return ReadLines("catalogues/bundles"); }

}  // namespace vorby::catalogues
