/*
 * Turns the catalogue sheets into the records of apps, levels, trophies, topics and rewards. Each
 * sheet row is wrapped in a Row, which finds cells by column name, and goes through one of the
 * parse functions. ReadTable does this for one sheet and ReadFolder for all the sheets of a
 * folder, joined together. Two lists are filled out from elsewhere: trophies from the levels,
 * which must be read first, and topics from the question sheets.
 */
#include "service/catalogues.h"

#include <algorithm>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "texts/sheet.h"
#include "texts/sheet_reader.h"

namespace vorby::catalogues {
namespace {

// Category casts a name's position here to BelongsTo, so the order must match that enum. A new
// category needs its name at the same place.
constexpr std::string_view kCategoryNames[kTrophyCategories] = {
    "Completionist", "Virtual_Pet", "Addition",         "Multiplication", "Fractions",   "Geometry",
    "Measurements",  "Statistics",  "Number_And_Place", "Grammar",        "Spelling",    "Roman_Numerals",
    "Algebra",       "Ratios",      "Number_Sense",     "Phonics",        "Maths_Vocab", "Event"};

/// A catalogue's row, read by the names in its header. A column that is not there is blank.
class Row {
 public:
  // Keeps a reference only, so a Row must not outlive the SheetRow it was made from. The parse
  // functions copy what they need.
  explicit Row(const SheetRow& row) : row_(row) {}

  std::string Id() const { return row_.Text(Column("id")); }
  std::string Text(std::string_view name) const { return Trim(row_.Cell(Column(name))); }
  int Int(std::string_view name, int whenBlank = 0) const { return row_.IntOr(Column(name), whenBlank); }
  bool Flag(std::string_view name) const { return row_.Flag(Column(name)); }
  std::vector<std::string> List(std::string_view name) const { return row_.List(Column(name)); }
  int Choice(std::string_view name, const std::vector<std::string_view>& words) const {
    return row_.Choice(Column(name), words);
  }

 private:
  // Case does not matter, and the first of two equal headings wins. With the headings id, name and
  // year, "Year" gives 2.
  int Column(std::string_view name) const {
    const std::vector<std::string>& header = row_.header();
    const auto named = std::find_if(header.begin(), header.end(),
                                    [&](const std::string& heading) { return EqualIgnoringCase(heading, name); });
    // A missing heading gives the index just past the row's last cell, which is what makes it read
    // as blank.
    return static_cast<int>(named == header.end() ? row_.cells().size() : named - header.begin());
  }

  const SheetRow& row_;
};

template <class Parse>
auto ReadTable(const std::string& name, Parse parse) {
  return LoadSheet("catalogues/" + name, [&](const SheetRow& row) { return parse(Row(row)); });
}

// The record type follows from the parse function that is passed in. Records keep the order of the
// files as listed, and of the rows within each.
template <class Record>
std::vector<Record> ReadFolder(const std::string& folder, Record (*parse)(const Row&)) {
  std::vector<Record> records;
  for (const std::string& file : resources::List("catalogues/" + folder)) {
    for (Record& record : ReadTable(folder + "/" + file, parse)) records.push_back(std::move(record));
  }
  return records;
}

BelongsTo Category(const Row& row) {
  return static_cast<BelongsTo>(row.Choice("belongsTo", {std::begin(kCategoryNames), std::end(kCategoryNames)}));
}

// Leaves out `appPosition`, which depends on the row's place in the sheet and is set by ReadApps.
ZavadApp AppFrom(const Row& row) {
  return {.id = row.Id(),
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
  return {.id = row.Id(),
          .name = row.Text("name"),
          .description = row.Text("description"),
          .levelPath = row.Text("levelPath"),
          .myTrophy = trophy.empty() ? "T" + row.Id() : trophy,
          .year = row.Int("year"),
          .belongsTo = Category(row),
          .levelPack = row.Text("levelPack"),
          .audioPack = row.Text("audioPack"),
          .levelAssetPaths = row.List("levelAssetPaths")};
}

ZavadTrophy TrophyFrom(const Row& row) {
  return {.id = row.Id(),
          .name = row.Text("name"),
          .description = row.Text("description"),
          .belongsTo = Category(row),
          .trophyType = static_cast<Trophy>(row.Choice("grade", {"bronze", "silver", "gold", "platinum"}) + 1),
          .platinumGroup = row.Text("platinumGroup"),
          .picture = row.Text("picture"),
          .showMe = row.Int("showMe", 1) == 1};
}

/// Bronze for years 1 and 2, silver for 3 and 4, gold for 5 and 6. It counts towards its subject's platinum trophy.
ZavadTrophy UsualTrophy(const Levels& level, const std::vector<ZavadTrophy>& listed) {
  ZavadTrophy trophy{.id = level.myTrophy,
                     .name = level.name,
                     .description = fmt::format("Score {} or more in {}.", kTrophyScore, level.name),
                     .belongsTo = level.belongsTo,
                     .trophyType = std::clamp(static_cast<Trophy>((level.year + 1) / 2), Trophy::Bronze, Trophy::Gold)};
  for (const ZavadTrophy& other : listed) {
    // The search does not stop at a match, so the last platinum trophy of the subject counts. With
    // none, the group and the picture stay empty.
    if (other.belongsTo != level.belongsTo || other.trophyType != Trophy::Platinum) continue;
    trophy.platinumGroup = other.id;
    trophy.picture = other.picture;
  }
  return trophy;
}

// A blank level becomes -1, the same mark that ReadTopicIds uses for a difficulty that is no
// number.
TopicId TopicFrom(const Row& row) { return {row.Text("topic_key"), row.Int("level", -1)}; }

ExpRewards RewardFrom(const Row& row) {
  return {row.Text("rewardID"), row.Int("galaxyid"), row.Int("expRequired"), row.Int("coinAmount")};
}

}  // namespace

std::vector<ZavadApp> ReadApps() {
  std::vector<ZavadApp> apps = ReadTable("apps", AppFrom);
  // The position is the row's index, and other code uses it to index the list of apps. Moving a
  // row in the sheet therefore changes the numbers of the apps.
  for (size_t i = 0; i < apps.size(); ++i) apps[i].appPosition = static_cast<int>(i);
  return apps;
}

std::vector<Levels> GetLevelsInfo() { return ReadFolder("levels", LevelFrom); }

// Gives the listed trophies first, then a usual one for each level trophy that no sheet lists.
std::vector<ZavadTrophy> GetTrophyInfo(const std::vector<Levels>& levels) {
  std::vector<ZavadTrophy> trophies = ReadFolder("trophies", TrophyFrom);
  std::set<std::string> ids;
  for (const ZavadTrophy& trophy : trophies) ids.insert(trophy.id);
  for (const Levels& level : levels) {
    // The insert succeeds only for a new id, so a listed trophy is never replaced, and levels that
    // share an id get one trophy, made from the first of them. Those made here are never platinum,
    // so they do not affect the search in UsualTrophy.
    if (ids.insert(level.myTrophy).second) trophies.push_back(UsualTrophy(level, trophies));
  }
  return trophies;
}

std::vector<TopicId> ReadTopicIds() {
  constexpr char kQuestionSheets[] = "sheets/Vadoriraru";
  constexpr int kKeyColumn = 1;
  std::vector<TopicId> topics = ReadFolder("topics", TopicFrom);
  // The empty key counts as already seen, so question rows without a key add no topic.
  std::set<std::string> keys = {""};
  for (const TopicId& topic : topics) keys.insert(topic.topic_key);
  for (const std::string& sheet : resources::List(kQuestionSheets)) {
    ForEachRow(fmt::format("{}/{}", kQuestionSheets, sheet), [&](const SheetRow& row) {
      const std::string& key = row.Cell(kKeyColumn);
      // The topic sheets come first and win. For other keys the first question row decides the
      // level, and later rows with that key are passed over.
      if (keys.insert(key).second) topics.push_back({key, ParseInt(Row(row).Text("difficulty")).value_or(-1)});
    });
  }
  return topics;
}

std::vector<int> ReadDailyCoins() {
  return ReadTable("daily_coins", [](const Row& row) { return row.Int("coins"); });
}

SeasonUnlocks ReadSeason() { return {ReadTable("season_rewards", RewardFrom)}; }

// The header line is kept, because BundleEntry::ReadManifest skips the first line. A sheet that
// cannot be read gives no entries there.
std::vector<std::string> ReadBundleManifest() { return SplitLines(ReadSheetText("catalogues/bundles").value_or("")); }

}  // namespace vorby::catalogues
