// How far a pupil has come: ratings, and best scores in story levels and spelling games.
#include <algorithm>

#include "school/common/known_keys.h"
#include "school/routes/rows.h"
#include "school/store/records.h"

namespace vorby::school {
namespace {

/// A story level's score of 1000 earns the full mark of 100.
constexpr int kFullMark = 100;
constexpr int kPointsPerMark = 10;

Response Ratings(const Call&, Database& db, const Pupil& pupil) {
  return JsonReply(RatingRecords(db.Rows("SELECT * FROM ratings WHERE pupil_id = ? ORDER BY id", {pupil.id})));
}

Response SaveRating(const Call& call, Database& db, const Pupil& pupil) {
  const App& app = RequireApp(AppOfServiceKey(call.form.Text("service_key")), "service_key");
  // Integer throws before RecordRating is entered, so a rating outside limit::kRating leaves
  // nothing written.
  RecordRating(db, pupil.id, app.galaxy_id, call.form.Integer("rating", limit::kRating), call.now);
  return SavedReply();
}

Response SaveRatingProgress(const Call& call, Database& db, const Pupil& pupil) {
  // The app is found here by its galaxy id, sent as service_id, where SaveRating looks it up by
  // service_key.
  const App& app = RequireApp(AppOfGalaxy(call.form.Integer("service_id")), "service_id");
  // Progress can arrive before the pupil has a rating in this app, so the insert makes the row
  // when there is none. In a row that exists only progress and updated_at change; the rating and
  // created_at stay. ?4 is call.now, bound once and used for both times.
  db.Execute(R"(
      INSERT INTO ratings (pupil_id, galaxy_id, progress, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?4)
      ON CONFLICT DO UPDATE SET progress = ?3, updated_at = ?4)",
             {pupil.id, app.galaxy_id, call.form.Integer("progress", limit::kProgress), call.now});
  return SavedReply();
}

Response LevelScores(const Call&, Database& db, const Pupil& pupil) {
  // An object from the start, so a pupil without scores gets {} and not null.
  Json scores = Json::object();
  for (const Json& row : db.Rows("SELECT level_id, score FROM level_scores WHERE pupil_id = ?", {pupil.id})) {
    scores[row["level_id"].get<std::string>()] = row["score"];
  }
  return JsonReply(scores);
}

/// Some story levels that can be set as homework send nothing but their score, so it also stands as a mark.
void MarkHomework(const Call& call, Database& db, const Pupil& pupil, Id homework_id, const TopicResult& mark) {
  // value() throws when no homework has this id, so the caller passes one that OwnHomework has
  // given.
  const int galaxy_id = db.Number("SELECT galaxy_id FROM homework WHERE id = ?", {homework_id}).value();
  RecordResult(db, {.pupil_id = pupil.id,
                    .kind = result_kind::kLevel,
                    .galaxy_id = galaxy_id,
                    .homework_id = homework_id,
                    .platform = "Story",
                    .topics = {mark},
                    .created_at = call.now});
}

Response SaveLevelScore(const Call& call, Database& db, const Pupil& pupil) {
  // A repeated upload gets the same answer as a new one but stops here, before a second result
  // could be recorded for the homework.
  if (!IsNewUpload(call, db, pupil)) return SavedReply();
  const std::string level_id = call.form.RequiredText("level_id");
  if (!IsKnownLevel(level_id)) throw BadField("level_id");
  const int score = call.form.Integer("score", limit::kScore);
  RecordLevelScore(db, pupil.id, level_id, score);
  if (const auto homework_id = OwnHomework(db, pupil, call.form.OptionalInteger("assignment_id"))) {
    // Whole division drops the remainder: a score of 857 gives 85, and 1000 gives 100. The clamp
    // keeps the mark from 0 to 100, the number given as asked.
    const int mark = std::clamp(score / kPointsPerMark, 0, kFullMark);
    MarkHomework(call, db, pupil, *homework_id, {.key = level_id, .asked = kFullMark, .correct = mark});
  }
  return SavedReply();
}

Response SpellingScores(const Call&, Database& db, const Pupil& pupil) {
  // Sent as the rows themselves, unlike the level scores, which become one object keyed by
  // level_id.
  return JsonReply(db.Rows("SELECT topic_key, score FROM spelling_scores WHERE pupil_id = ?", {pupil.id}));
}

Response SaveSpellingScore(const Call& call, Database& db, const Pupil& pupil) {
  RecordTopicScore(db, pupil.id, call.form.RequiredText("topic_key"), call.form.Integer("score", limit::kScore));
  return SavedReply();
}

}  // namespace

Routes ProgressRoutes() {
  return {
      {"GET", "/api/ratings", ForPupil(Ratings)},
      {"POST", "/api/ratings", ForPupil(SaveRating)},
      {"POST", "/api/ratings/progress", ForPupil(SaveRatingProgress)},
      {"GET", "/api/scores", ForPupil(LevelScores)},
      {"POST", "/api/scores", ForPupil(SaveLevelScore)},
      {"GET", "/api/getspellingsaves", ForPupil(SpellingScores)},
      {"POST", "/api/savespellingsaves", ForPupil(SaveSpellingScore)},
  };
}

}  // namespace vorby::school
