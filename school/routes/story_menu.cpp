// What the story menu keeps on the service beside the school edition's records: its profile (coins, daily reward,
// avatar and ship), the avatars and ships bought, its two short assessments, and the story levels set as homework.
// Level scores and sign-in are the school edition's own routes.
#include <regex>
#include <set>

#include "school/common/embedded.h"
#include "school/common/text.h"
#include "school/routes/rows.h"
#include "school/store/records.h"

namespace vorby::school {
namespace {

namespace kind {
constexpr std::string_view kProfile = "story_menu_profile";
constexpr std::string_view kCollectables = "story_menu_collectables";
constexpr std::string_view kAssessments = "story_menu_assessments";
}  // namespace kind

/// A new player's profile, as the game makes one on a device: the first avatar and ship, and a thousand coins.
const Json kNewProfile = {
    {"Daily_Coins", ""}, {"Avatar", "Col1_a01"}, {"Ship", "Col2_a01"}, {"coins", 1000}, {"Coin_Streak", 0}};
constexpr std::size_t kLongestId = 40;
/// A story level set as homework has the level's id as its type.
constexpr std::string_view kLevelHomework = "Lvl_";
/// The game turns a level's score into a mark of a tenth of it.
constexpr int kPointsPerMark = 10;
constexpr std::string_view kCollectablesField = "collectibles[";

Json Stored(Database& db, const Pupil& pupil, std::string_view kind) {
  const auto text = db.Text("SELECT json FROM saves WHERE pupil_id = ? AND kind = ?", {pupil.id, kind});
  return text ? Json::parse(*text) : Json::object();
}

/// An id of the game's own tables: letters, digits and "_".
std::string IdField(const Form& form, const std::string& name) {
  static const std::regex kId("[A-Za-z0-9_]{1,40}");
  const std::string id = form.Text(name, kLongestId);
  if (!std::regex_match(id, kId)) throw BadField(name);
  return id;
}

/// The avatars ("Col1_a01") and ships ("Col2_b03") that the story menu offers, as its table of texts names them.
const std::set<std::string, std::less<>>& Collectables() {
  static const std::set<std::string, std::less<>> kIds = [] {
    static const std::regex kCollectable(R"(Col[12]_[a-e][0-9]{2})");
    std::set<std::string, std::less<>> ids;
    for (std::string_view line : Split(kMenuTexts, "\n")) {
      const std::string_view text = line.substr(line.rfind('\t', line.find('|')) + 1);
      const std::string id(text.substr(0, text.find('|')));
      if (std::regex_match(id, kCollectable)) ids.insert(id);
    }
    return ids;
  }();
  return kIds;
}

/// An avatar or ship that the game offers: `collection` is "Col1_" or "Col2_".
std::string CollectableField(const Form& form, const std::string& name, std::string_view collection) {
  const std::string id = form.Text(name, kLongestId);
  if (!id.starts_with(collection) || !Collectables().contains(id)) throw BadField(name);
  return id;
}

Response SaveProfile(const Call& call, Database& db, const Pupil& pupil) {
  // The name is the school's: a pupil cannot rename themselves here.
  const Json profile = {{"Daily_Coins", call.form.Date("Daily_Coins", call.now)},
                        {"Avatar", CollectableField(call.form, "Avatar", "Col1_")},
                        {"Ship", CollectableField(call.form, "Ship", "Col2_")},
                        {"coins", call.form.Integer("coins", limit::kStoryCoins)},
                        {"Coin_Streak", call.form.Integer("Coin_Streak", limit::kCoinStreak)}};
  RecordSave(db, pupil.id, kind::kProfile, profile);
  return SavedReply();
}

Response Collectables(const Call&, Database& db, const Pupil& pupil) {
  return JsonReply(Stored(db, pupil, kind::kCollectables));
}

/// Each field is named "collectibles[" + the item's id + "]". Bought is bought: a later upload only adds.
Response SaveCollectables(const Call& call, Database& db, const Pupil& pupil) {
  static const std::regex kField(R"(collectibles\[(Col[12]_[a-e][0-9]{2})\])");
  Json owned = Stored(db, pupil, kind::kCollectables);
  for (const std::string& name : call.form.NamesBeginningWith(kCollectablesField)) {
    std::smatch match;
    const bool offered = std::regex_match(name, match, kField) && Collectables().contains(match[1].str());
    if (!offered || call.form.Text(name) != "1") throw BadField(name);
    owned[match[1].str()] = "1";
  }
  RecordSave(db, pupil.id, kind::kCollectables, owned);
  return SavedReply();
}

/// The pupil's homework that is a story level, with the best score handed in for it.
Response Assignments(const Call& call, Database& db, const Pupil& pupil) {
  const Json rows = db.Rows(R"(
      SELECT a.id, a.name, a.type, a.starts_at, a.ends_at,
             (SELECT coalesce(max(r.correct), 0) FROM results r
              WHERE r.homework_id = a.id AND r.pupil_id = a.pupil_id AND r.kind = 'level') AS best
      FROM assignments a WHERE a.pupil_id = ? AND a.code = '' AND substr(a.type, 1, 4) = ? AND a.starts_at <= ?
      ORDER BY a.id)",
                            {pupil.id, std::string(kLevelHomework), call.now});
  Json list = Json::array();
  for (const Json& row : rows) {
    list.push_back(
        {{"id", row["id"]},
         {"name", row["name"]},
         {"created_at", LocalDateText(row["starts_at"])},
         {"updated_at", LocalDateText(row["starts_at"])},
         {"expires_at", LocalDateText(row["ends_at"])},
         {"levels", {{{"level_ref", row["type"]}, {"highscore", row["best"].get<int>() * kPointsPerMark}}}}});
  }
  return JsonReply(list);
}

Response Assessments(const Call&, Database& db, const Pupil& pupil) {
  Json list = Json::array();
  const Json all = Stored(db, pupil, kind::kAssessments);
  for (const auto& [id, stored] : all.items()) {
    Json answers = Json::array();
    for (const auto& [question, answer] : stored["answers"].items()) {
      Json record = answer;
      record["pupil_id"] = pupil.id;
      record["assessment_id"] = id;
      record["question_id"] = question;
      answers.push_back(record);
    }
    list.push_back({{"pupil_id", pupil.id},
                    {"assessment_id", id},
                    {"completed_at", !stored["started_at"].get<std::string>().empty()},
                    {"started_at", stored["started_at"]},
                    {"answers", answers}});
  }
  return JsonReply(list);
}

Json& AssessmentOf(Json& all, const std::string& id) {
  if (!all.contains(id)) all[id] = {{"started_at", ""}, {"answers", Json::object()}};
  return all[id];
}

Response StartAssessment(const Call& call, Database& db, const Pupil& pupil) {
  const std::string started = call.form.Date("started_at", call.now);
  if (started.empty()) throw BadField("started_at");
  Json all = Stored(db, pupil, kind::kAssessments);
  AssessmentOf(all, IdField(call.form, "assessment_id"))["started_at"] = started;
  RecordSave(db, pupil.id, kind::kAssessments, all);
  return SavedReply();
}

Response SaveAnswer(const Call& call, Database& db, const Pupil& pupil) {
  Json all = Stored(db, pupil, kind::kAssessments);
  Json& assessment = AssessmentOf(all, IdField(call.form, "assessment_id"));
  assessment["answers"][IdField(call.form, "question_id")] = {
      {"correct", call.form.Integer("correct", {0, 1})},
      {"first_score", call.form.Integer("first_score", limit::kScore)},
      {"best_score", call.form.Integer("best_score", limit::kScore)},
      {"times_played", call.form.Integer("times_played", limit::kTimesPlayed)}};
  RecordSave(db, pupil.id, kind::kAssessments, all);
  return SavedReply();
}

}  // namespace

Json StoryMenuProfile(Database& db, const Pupil& pupil) {
  Json profile = kNewProfile;
  profile.update(Stored(db, pupil, kind::kProfile));
  return profile;
}

Routes StoryMenuRoutes() {
  return {
      {"POST", "/api/details", ForPupil(SaveProfile)},
      {"GET", "/api/collectibles", ForPupil(Collectables)},
      {"POST", "/api/collectibles", ForPupil(SaveCollectables)},
      {"GET", "/api/assignments", ForPupil(Assignments)},
      {"GET", "/api/pupilassessments", ForPupil(Assessments)},
      {"POST", "/api/pupilassessments", ForPupil(StartAssessment)},
      {"POST", "/api/answers", ForPupil(SaveAnswer)},
  };
}

}  // namespace vorby::school
