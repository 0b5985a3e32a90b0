/*
 * Shapes stored rows into the records that the game reads, and holds two look-ups that uploads
 * share. OwnSubmission and SummarySubmission differ only in their topics, one reading them from
 * the database and the other making a single topic of the totals; Submission fills in the rest for
 * both.
 */
#include "school/routes/rows.h"

namespace vorby::school {
namespace {

// A column that is absent counts as 0 just like a null one, so rows of totals need not carry
// level_reached or rating.
Id NumberOrZero(const Json& row, const char* column) {
  const auto value = row.find(column);
  return value == row.end() || value->is_null() ? 0 : value->get<Id>();
}

Json Submission(Database& db, const Json& row, const Json& topics) {
  Json submission = db.Row(R"(
      SELECT p.id AS pupil_id, p.name AS pname, c.name AS classroomname
      FROM pupils p JOIN classes c ON c.id = p.class_id WHERE p.id = ?)",
                           {row["pupil_id"].get<Id>()});
  for (const char* column : {"id", "homework_id", "level_reached", "rating"}) {
    submission[column] = NumberOrZero(row, column);
  }
  // Uploads name the app by its galaxy, but the game's tables look for its game id.
  const App* app = AppOfGalaxy(row["galaxy_id"]);
  submission["game_id"] = app ? app->game_id : 0;
  submission["platform"] = row.value("platform", "Practice");
  submission["created_at"] = submission["updated_at"] = LocalDateText(row["created_at"]);
  // The topics go out as a string of JSON text, not as a nested array.
  submission["tstats"] = topics.dump();
  return submission;
}

}  // namespace

Json WithDateTexts(Json rows) {
  for (Json& row : rows) {
    // Each row must already have both columns: [] would add a missing one as null and pass that
    // on.
    for (const char* column : {"created_at", "updated_at"}) row[column] = LocalDateText(row[column]);
  }
  return rows;
}

Json RatingRecords(Json rows) {
  for (Json& row : rows) {
    // Turns the number into text, 12 into "12", and has to come before the erase.
    row["service_id"] = row["galaxy_id"].dump();
    row.erase("galaxy_id");
  }
  return WithDateTexts(std::move(rows));
}

Json OwnSubmission(Database& db, const Json& row) {
  const Json topics = db.Rows(R"(
      SELECT topic_key, asked AS num_asked, correct AS num_correct, average_seconds AS average_ans_time,
             seconds AS total_time_taken
      FROM result_topics WHERE result_id = ? ORDER BY position)",
                              {row["id"].get<Id>()});
  return Submission(db, row, topics);
}

Json SummarySubmission(Database& db, const Json& row) {
  const Id asked = row["asked"];
  const double seconds = row["seconds"];
  const Json total = {{"topic_key", ""},
                      {"num_asked", asked},
                      {"num_correct", row["correct"]},
                      {"average_ans_time", asked > 0 ? seconds / asked : 0},
                      {"total_time_taken", seconds}};
  return Submission(db, row, Json::array({total}));
}

std::optional<Id> OwnHomework(Database& db, const Pupil& pupil, std::optional<int> homework_id) {
  if (!homework_id) return std::nullopt;
  // Matching the pupil as well as the id means that another pupil's assignment finds no row.
  return db.Number("SELECT id FROM assignments WHERE pupil_id = ? AND id = ?", {pupil.id, homework_id});
}

bool IsNewUpload(const Call& call, Database& db, const Pupil& pupil) {
  const std::string id = call.form.Text("upload_id");
  // RETURNING yields a row only when the insert took place, so a repeated id gives false. A
  // request without an id always counts as new. Callers write in the same transaction, so a later
  // refusal undoes this note too and the upload can be sent again.
  return id.empty() || db.Number("INSERT OR IGNORE INTO upload_ids VALUES (?, ?) RETURNING 1", {pupil.id, id});
}

}  // namespace vorby::school
