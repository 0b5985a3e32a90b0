/*
 * Writes a pupil's progress as rows, each function binding its values to fixed SQL on the
 * connection it is given. Nothing here opens a transaction, so a function that runs several
 * statements relies on its caller's to keep them together, as work given to `Store::Run` has.
 * Where a row may exist already, the SQL itself settles whether the old or the new value stands.
 */
#include "school/store/records.h"

namespace vorby::school {
namespace {

// The sum takes the field's own type, so counts add up as integers and seconds as doubles; no
// topics give 0.
template <typename Number>
Number Total(const std::vector<TopicResult>& topics, Number TopicResult::*field) {
  Number total = 0;
  for (const TopicResult& topic : topics) total += topic.*field;
  return total;
}

}  // namespace

int Result::Asked() const { return Total(topics, &TopicResult::asked); }
int Result::Correct() const { return Total(topics, &TopicResult::correct); }

void RecordResult(Database& db, const Result& result) {
  // The game's row goes first because its id ties the topic rows to it. The totals are worked out
  // from `topics` here.
  const Id id = db.Insert(R"(
      INSERT INTO results (pupil_id, kind, galaxy_id, homework_id, platform, level_reached, rating, custom, answers,
                           asked, correct, seconds, created_at)
      VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                          {result.pupil_id, result.kind, result.galaxy_id, result.homework_id, result.platform,
                           result.level_reached, result.rating, result.custom, result.answers, result.Asked(),
                           result.Correct(), Total(result.topics, &TopicResult::seconds), result.created_at});
  // Numbers the topics 0, 1, 2 in the vector's order.
  int position = 0;
  for (const TopicResult& topic : result.topics) {
    db.Execute("INSERT INTO result_topics VALUES (?, ?, ?, ?, ?, ?, ?)",
               {id, position++, topic.key, topic.asked, topic.correct, topic.average_seconds, topic.seconds});
  }
}

void RecordRating(Database& db, Id pupil_id, int galaxy_id, int rating, Time now) {
  // On a conflict `created_at` keeps the first rating's time, and only the rating and `updated_at`
  // change.
  db.Execute(R"(
      INSERT INTO ratings (pupil_id, galaxy_id, rating, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?4)
      ON CONFLICT DO UPDATE SET rating = ?3, updated_at = ?4)",
             {pupil_id, galaxy_id, rating, now});
}

void RecordLevelScore(Database& db, Id pupil_id, std::string_view level_id, int score) {
  // The bare `score` is the stored one: with 40 stored, a 30 leaves 40 and a 55 replaces it.
  db.Execute("INSERT INTO level_scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
             {pupil_id, level_id, score});
}

void RecordTopicScore(Database& db, Id pupil_id, std::string_view topic_key, int score) {
  db.Execute("INSERT INTO spelling_scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
             {pupil_id, topic_key, score});
}

void RecordSave(Database& db, Id pupil_id, std::string_view kind, const Json& save) {
  // The WHERE skips the write when the text is unchanged. Json dumps its members sorted by name,
  // so equal saves compare equal.
  db.Execute("INSERT INTO saves VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET json = ?3 WHERE json != ?3",
             {pupil_id, kind, save.dump()});
}

Id RecordDuel(Database& db, Id challenger_id, Id opponent_id, int galaxy_id, const Json& topic_keys, Time now) {
  const Id id = db.Insert("INSERT INTO duels (galaxy_id, topic_keys, created_at) VALUES (?, ?, ?)",
                          {galaxy_id, topic_keys.dump(), now});
  db.Execute("INSERT INTO duellists (duel_id, pupil_id, accepted) VALUES (?1, ?2, TRUE), (?1, ?3, FALSE)",
             {id, challenger_id, opponent_id});
  return id;
}

void RecordDuelScore(Database& db, Id duel_id, Id pupil_id, int correct, int incorrect) {
  // Once `correct` is filled the row no longer matches, so the first score stands and a repeated
  // upload changes nothing.
  db.Execute(R"(
      UPDATE duellists SET correct = ?, incorrect = ?
      WHERE duel_id = ? AND pupil_id = ? AND accepted AND correct IS NULL)",
             {correct, incorrect, duel_id, pupil_id});
}

}  // namespace vorby::school
