// What pupils did before they were imported.
#include "school/common/known_keys.h"
#include "school/import/sections.h"
#include "school/store/records.h"

namespace vorby::school {
namespace {

/// The app that a member of `table` is named after.
const App& AppNaming(const Entry& table, const std::string& member) {
  const App* app = AppWithId(member);
  if (app == nullptr) table[member].Fail("is not the id of an app");
  return *app;
}

Json ReadExperience(const Entry& experience) {
  // Starts as an array, so that a table with no apps is saved as an empty list and not as null.
  Json points = Json::array();
  for (const std::string& app : experience.Members()) {
    const std::string galaxy_id = std::to_string(AppNaming(experience, app).galaxy_id);
    points.push_back({{"galaxyID", galaxy_id}, {"playerEXP", experience[app].Count(limit::kExperience)}});
  }
  return {{"xp", points}, {"rewards", Json::array()}};
}

std::optional<Id> ReadHomeworkId(Database& db, Id pupil_id, const Entry& key) {
  if (!key.Present()) return std::nullopt;
  // Looked up among this pupil's own assignments, so another pupil's homework is refused; the
  // homework must be stored before the results that name it.
  const auto id = db.Number("SELECT id FROM assignments WHERE pupil_id = ? AND key = ?", {pupil_id, key.Text()});
  if (!id) key.Fail("is not the key of any homework of this pupil");
  return id;
}

void ImportResult(const Importing& importing, Id pupil_id, const Entry& result) {
  result.Allow({"app", "at", "mode", "homework", "level", "topic", "asked", "correct", "seconds"});
  TopicResult topic{.key = result["topic"].Text(),
                    .asked = result["asked"].Count(limit::kAsked),
                    .correct = result["correct"].Count(limit::kAsked)};
  if (topic.correct > topic.asked) result["correct"].Fail("must not be more than were asked");
  topic.seconds = result["seconds"].Count(limit::kSeconds);
  // Nothing asked gives an average of 0 and no division by zero; 60 seconds for 20 questions give
  // 3.
  topic.average_seconds = topic.asked > 0 ? topic.seconds / topic.asked : 0;
  // Only the exact word "Endless" changes the kind; another mode is stored as a game. The word is
  // kept in `platform`, so an absent mode gives "Practice|Import".
  const std::string mode = result["mode"].Text("Practice");
  // The remaining fields are read while the argument is built, so a bad one throws before this
  // result is recorded.
  RecordResult(
      importing.db,
      {.pupil_id = pupil_id,
       .kind = mode == "Endless" ? result_kind::kEndless : result_kind::kGame,
       .galaxy_id = result["app"].ToApp().galaxy_id,
       .homework_id = ReadHomeworkId(importing.db, pupil_id, result["homework"]),
       .platform = mode + "|Import",
       .level_reached = result["level"].Present() ? std::optional(result["level"].Count(limit::kLevel)) : std::nullopt,
       .topics = {topic},
       .created_at = result["at"].PastDate(importing.now)});
}

void ImportDuelScore(Database& db, Id duel_id, Id pupil_id, const Entry& side) {
  side.Allow({"username", "correct", "incorrect"});
  // A side without `correct` has no score to store, and its `accepted` is left as it is. With it,
  // an absent `incorrect` counts as 0.
  if (!side["correct"].Present()) return;
  // An update makes no row, so the duel and its two sides must be recorded first; only this
  // pupil's side is marked.
  db.Execute("UPDATE duellists SET accepted = TRUE WHERE duel_id = ? AND pupil_id = ?", {duel_id, pupil_id});
  RecordDuelScore(db, duel_id, pupil_id, side["correct"].Count(limit::kAsked),
                  side["incorrect"].Present() ? side["incorrect"].Count(limit::kAsked) : 0);
}

}  // namespace

void ImportHistory(const Importing& importing, Id pupil_id, const Entry& history) {
  history.Allow({"coins", "ratings", "experience", "scores", "topic_scores", "results"});
  Database& db = importing.db;
  // Needs its own check, since reading a count from an absent entry fails. The ratings, scores and
  // results below need none: absent, they give nothing to loop over.
  if (history["coins"].Present())
    RecordSave(db, pupil_id, save_kind::kPet, {{"coins", history["coins"].Count(limit::kCoins)}});
  // Without this check an absent table would still be saved, as an experience with no points.
  if (history["experience"].Present()) {
    RecordSave(db, pupil_id, save_kind::kExperience, ReadExperience(history["experience"]));
  }
  const Entry ratings = history["ratings"];
  for (const std::string& app : ratings.Members()) {
    // The file gives no time for a rating, so the time of the import stands for it.
    RecordRating(db, pupil_id, AppNaming(ratings, app).galaxy_id, ratings[app].Count(limit::kRating), importing.now);
  }
  const Entry scores = history["scores"];
  for (const std::string& level : scores.Members()) {
    if (!IsKnownLevel(level)) scores[level].Fail("is not the id of a story level");
    RecordLevelScore(db, pupil_id, level, scores[level].Count(limit::kScore));
  }
  const Entry cards = history["topic_scores"];
  for (const std::string& topic : cards.Members()) {
    if (!IsKnownTopic(topic)) cards[topic].Fail("is not a topic that the game knows");
    RecordTopicScore(db, pupil_id, topic, cards[topic].Count(limit::kScore));
  }
  for (const Entry& result : history["results"].Items()) ImportResult(importing, pupil_id, result);
}

void ImportDuel(const Importing& importing, Id school_id, const Entry& duel) {
  duel.Allow({"app", "at", "topics", "challenger", "opponent"});
  Database& db = importing.db;
  const Id challenger = ReadPupil(db, school_id, duel["challenger"]["username"]);
  const Id opponent = ReadPupil(db, school_id, duel["opponent"]["username"]);
  // Ids are compared, not the names as written, so two spellings that lead to one pupil are caught
  // too.
  if (challenger == opponent) duel["opponent"].Fail("must not be the challenger");
  // An absent list and an empty one both give no items, so both are refused.
  if (duel["topics"].Items().empty()) duel["topics"].Fail("must not be empty");
  const Id id = RecordDuel(db, challenger, opponent, duel["app"].ToApp().galaxy_id, duel["topics"].Texts(),
                           duel["at"].PastDate(importing.now));
  ImportDuelScore(db, id, challenger, duel["challenger"]);
  ImportDuelScore(db, id, opponent, duel["opponent"]);
}

}  // namespace vorby::school
