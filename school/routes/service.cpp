// What is the same for every pupil: the start-up checks, the list of schools, banned words and question updates;
// and what a family at home sends.
#include <algorithm>

#include <fmt/format.h>

#include "school/common/embedded.h"
#include "school/routes/routes.h"

namespace vorby::school {
namespace {

/// The game's form takes 200 characters, which may be four bytes each.
constexpr std::size_t kMostFeedbackBytes = 800;

Json Setting(Database& db, const char* name, const Json& fallback) {
  const auto value = db.Text("SELECT value FROM settings WHERE name = ?", {name});
  return value ? Json::parse(*value) : fallback;
}

Response Versions(const Call&, Database& db) {
  const std::vector<std::string> versions = Setting(db, "versions", Json::array({VORBY_VERSION}));
  return TextReply(fmt::format("{}", fmt::join(versions, "|")));
}

Response SeasonEnd(const Call& call, Database& db) {
  return TextReply(LocalDateText(Setting(db, "season_end", EndOfSchoolYear(call.now))));
}

Response StoryModes(const Call&, Database& db) {
  const std::vector<int> withheld = Setting(db, "no_story_mode", Json::array());
  std::vector<int> flags;
  for (const App& app : Apps()) {
    flags.push_back(app.story_mode && std::count(withheld.begin(), withheld.end(), app.galaxy_id) == 0);
  }
  return TextReply(fmt::format("{}", fmt::join(flags, ",")));
}

Response Schools(const Call& call, Database& db) {
  Json schools = db.Rows(R"(
      SELECT id AS school_id, name AS school_name, postcode,
             EXISTS (SELECT 1 FROM pupils WHERE school_id = s.id AND identity_digest IS NOT NULL) AS has_wonde
      FROM schools s WHERE NOT (demonstration AND ?) ORDER BY name)",
                         {call.request.from_network});
  for (Json& school : schools) school["has_wonde"] = school["has_wonde"] == 1;
  return JsonReply(schools);
}

Response BadWords(const Call&, Database& db, const Pupil&) {
  return JsonReply(Setting(db, "bad_words", Json::parse(kBadWords)));
}

/// The question lines changed since the game last asked; all of them when its date cannot be read.
Response QuestionUpdates(const Call& call, Database& db, const Pupil&) {
  const App& app = RequireApp(AppOfServiceKey(call.form.Text("service_key")), "service_key");
  const Time since = ParseLocalDateText(call.form.Text("refresh_date")).value_or(0);
  Json lines = Json::array();
  for (const Json& row :
       db.Rows("SELECT fields FROM question_lines WHERE galaxy_id = ? AND changed_at >= ? ORDER BY rowid",
               {app.galaxy_id, since})) {
    lines.push_back(Json::parse(row["fields"].get<std::string>()));
  }
  return JsonReply(lines);
}

/// The demonstration stands in for the server of the sample host page: it repeats the score, and keeps nothing.
Response SampleScore(const Call& call, Database& db) {
  if (!db.Any("SELECT 1 FROM schools WHERE demonstration")) throw Refusal(Status::kNotFound, "There is no such page.");
  return TextReply(fmt::format("Pupil {} scored {} in level {}.", call.form.Integer("pupil_id"),
                               call.form.Integer("scoreCount"), call.form.Integer("level_id")));
}

/// What a family typed into the home edition's feedback form, kept for whoever runs the service to read.
Response Feedback(const Call& call, Database& db) {
  const std::string text = call.form.Text("feedback", kMostFeedbackBytes);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw BadField("feedback");
  const std::string platform = call.form.Text("platform");
  const std::string stage = call.form.Text("stage");
  // Nobody signs in to send it, so it is bounded by where it comes from, and altogether.
  Time wait = call.allowances.feedback_by_address.Take(call.request.address, 1, call.now);
  if (!wait) wait = call.allowances.feedback.Take("", 1, call.now);
  if (wait) throw Refusal::TryAgainAfter(wait, "That is a lot of feedback: thank you, and try again later.");
  db.Execute("INSERT INTO feedback (text, platform, stage, created_at) VALUES (?, ?, ?, ?)",
             {text, platform, stage, call.now});
  return TextReply("Thank you");
}

/// The content bundles that the service publishes: the game's own list, unless the static folder holds another.
Response BundleList(const Call&, Database&) { return TextReply(std::string(kBundleList)); }

}  // namespace

Routes ServiceRoutes() {
  return {
      {"GET", "/options/app_version_number", ForAnyone(Versions)},
      {"GET", "/options/season_end", ForAnyone(SeasonEnd)},
      {"GET", "/options/app_storymodes", ForAnyone(StoryModes)},
      {"GET", "/avaliableschools", ForAnyone(Schools)},
      {"POST", "/score/submit", ForAnyone(SampleScore)},
      {"GET", "/api/badwords", ForPupil(BadWords)},
      {"GET", "/api/appquestions", ForPupil(QuestionUpdates)},
      {"POST", "/api/feedback", ForAnyone(Feedback)},
      {"GET", "/bundles.tsv", ForAnyone(BundleList)},
  };
}

}  // namespace vorby::school
