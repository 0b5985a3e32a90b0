// The pupil's homework with their attempts at it, and worksheets that are opened by a code.
#include <algorithm>

#include "school/common/text.h"
#include "school/routes/rows.h"

namespace vorby::school {
namespace {

/// How long homework can still be handed in after it was due.
constexpr Time kLateAllowance = 14 * kDay;

/// One game can send a submission, topic statistics and a level score; only the fullest kind counts as attempts.
Json Attempts(Database& db, const Pupil& pupil, Id homework_id) {
  return db.Rows(R"(
      WITH own AS (SELECT *, CASE kind WHEN 'level' THEN 3 WHEN 'topics' THEN 2 ELSE 1 END AS preference
                   FROM results WHERE homework_id = ? AND pupil_id = ?)
      SELECT * FROM own WHERE preference = (SELECT min(preference) FROM own) ORDER BY id)",
                 {homework_id, pupil.id});
}

/// A catch-up is graded by the level reached, all else by correct answers.
int Grade(const Json& homework, const Json& attempt) {
  const bool by_level =
      homework["galaxy_id"] == galaxy::kMathsCatchUp || homework["galaxy_id"] == galaxy::kLiteracyCatchUp;
  return by_level && !attempt["level_reached"].is_null() ? attempt["level_reached"] : attempt["correct"];
}

/// The best grade as text; empty, which the game reads as "not done", until something has been answered or finished.
/// Any attempt at a clash counts, or one left at once could use up the attempts and keep the games locked.
std::string BestGrade(const Json& homework, const Json& attempts) {
  std::optional<int> best;
  for (const Json& attempt : attempts) {
    const bool only_started = attempt["asked"] == 0 && Contains(attempt["platform"].get<std::string>(), "incomplete");
    if (!only_started || homework["is_clash"] == 1) best = std::max(best.value_or(0), Grade(homework, attempt));
  }
  return best ? std::to_string(*best) : "";
}

Json Topics(Database& db, const Pupil& pupil, const Json& homework) {
  return db.Rows(R"(
      SELECT t.id, t.name, t.topic_key, t.galaxy_id,
             (SELECT coalesce(max(played.correct), 0) FROM results r JOIN result_topics played ON played.result_id = r.id
              WHERE r.homework_id = ? AND r.pupil_id = ? AND played.topic_key = t.topic_key) AS best_attempt
      FROM json_each(?) chosen JOIN topics t ON t.id = chosen.value ORDER BY chosen.key)",
                 {homework["id"].get<Id>(), pupil.id, homework["topic_ids"].get<std::string>()});
}

/// A row of `assignments` as the game's homework record.
Json HomeworkRecord(Database& db, const Pupil& pupil, const Json& row) {
  const Json attempts = Attempts(db, pupil, row["id"]);
  const App* app = AppOfGalaxy(row["galaxy_id"]);
  Json record = {{"homework_name", row["name"]},
                 {"classroom_id", row["class_id"]},
                 {"assessment_type", row["type"]},
                 {"timelimit", row["time_limit"]},
                 {"subject", app ? app->subject : ""},
                 {"starts_at", LocalDateText(row["starts_at"])},
                 {"ends_at", LocalDateText(row["ends_at"])},
                 {"highest_level_reached", BestGrade(row, attempts)},
                 {"topics", Topics(db, pupil, row)},
                 {"submissions", Json::array()}};
  for (const char* column :
       {"id", "galaxy_id", "important", "code", "pin", "options", "minimum", "max_attempts", "custom_list"}) {
    record[column] = row[column];
  }
  for (const Json& attempt : attempts) record["submissions"].push_back(OwnSubmission(db, attempt));
  return record;
}

/// A clash leaves the list the moment it ends: while it is listed and unplayed, the game stays locked.
Response HomeworkList(const Call& call, Database& db, const Pupil& pupil) {
  const Json rows = db.Rows(R"(
      SELECT * FROM assignments WHERE pupil_id = ? AND code = '' AND ends_at + iif(is_clash, 0, ?) > ? ORDER BY id)",
                            {pupil.id, kLateAllowance, call.now});
  Json list = Json::array();
  for (const Json& row : rows) list.push_back(HomeworkRecord(db, pupil, row));
  return JsonReply(list);
}

Response Worksheet(const Call& call, Database& db, const Pupil& pupil) {
  RequireSelf(pupil, call.form.Integer("id"));
  const Json row = db.Row(R"(
      SELECT * FROM assignments
      WHERE pupil_id = ? AND code != '' AND code = trim(?) AND ? BETWEEN starts_at AND ends_at ORDER BY id DESC)",
                          {pupil.id, call.form.Text("code"), call.now});
  return row.is_null() ? EmptyReply() : JsonReply(HomeworkRecord(db, pupil, row));
}

}  // namespace

Routes HomeworkRoutes() {
  return {
      {"GET", "/api/homework", ForPupil(HomeworkList)},
      {"POST", "/api/getworksheettask", ForPupil(Worksheet)},
  };
}

}  // namespace vorby::school
