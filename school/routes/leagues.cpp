// Where a pupil stands among others: the class league, and ranks in the school and the whole service.
#include "school/routes/rows.h"

namespace vorby::school {
namespace {

constexpr Time kLeaguePeriod = 30 * kDay;

/// The pupil's own recent games, and all their national-test practice, of which the game shows longer periods.
Json OwnResults(Database& db, const Pupil& pupil, Time since) {
  return db.Rows(R"(
      SELECT * FROM results
      WHERE pupil_id = ? AND kind IN ('game', 'endless') AND (created_at >= ? OR galaxy_id IN (?, ?, ?)) ORDER BY id)",
                 {pupil.id, since, galaxy::kTablesCheck, galaxy::kSpellingSats, galaxy::kInfantArithmetic});
}

/// One sum for each classmate and app, over the games that the league counts: those that were timed and not for a
/// rating.
Json ClassmatesTotals(Database& db, const Pupil& pupil, Time since) {
  return db.Rows(R"(
      SELECT min(r.id) AS id, pupil_id, galaxy_id, sum(asked) AS asked, sum(correct) AS correct,
             sum(seconds) AS seconds, max(created_at) AS created_at
      FROM pupils p JOIN results r ON r.pupil_id = p.id
      WHERE p.class_id = ? AND p.id != ? AND p.active AND kind IN ('game', 'endless') AND created_at >= ?
        AND seconds > 0 AND NOT instr(platform, 'Rating')
      GROUP BY pupil_id, galaxy_id ORDER BY 1)",
                 {pupil.class_id, pupil.id, since});
}

Response LeagueTable(const Call& call, Database& db, const Pupil& pupil) {
  const Time since = call.now - kLeaguePeriod;
  Json table = Json::array();
  for (const Json& row : OwnResults(db, pupil, since)) table.push_back(OwnSubmission(db, row));
  for (const Json& row : ClassmatesTotals(db, pupil, since)) table.push_back(SummarySubmission(db, row));
  return JsonReply(table);
}

Response LeagueRatings(const Call&, Database& db, const Pupil& pupil) {
  return JsonReply(RatingRecords(db.Rows(
      "SELECT r.* FROM pupils p JOIN ratings r ON r.pupil_id = p.id WHERE class_id = ? AND active ORDER BY r.id",
      {pupil.class_id})));
}

/// The place by correct answers among all pupils. Equal counts share a place; no correct answer gives place 0.
Response PupilRank(const Call&, Database& db, const Pupil& pupil) {
  const std::int64_t own = db.Number("SELECT correct FROM pupil_totals WHERE pupil_id = ?", {pupil.id}).value_or(0);
  if (own == 0) return JsonReply({{"pupil_id", pupil.id}, {"correct", 0}, {"rank", 0}});
  const std::optional<std::int64_t> above = db.Number(
      "SELECT count(*) FROM pupil_totals t JOIN pupils p ON p.id = t.pupil_id WHERE t.correct > ? AND p.active", {own});
  return JsonReply({{"pupil_id", pupil.id}, {"correct", own}, {"rank", 1 + above.value_or(0)}});
}

/// The places by rating in one app, overall and in the pupil's school: equal ratings share a place, and 0 means no
/// rating yet.
Response AppRankings(const Call& call, Database& db, const Pupil& pupil) {
  const App& app = RequireApp(AppOfServiceKey(call.form.Text("service_key")), "service_key");
  const Json own =
      db.Row("SELECT rating, progress FROM ratings WHERE pupil_id = ? AND galaxy_id = ?", {pupil.id, app.galaxy_id});
  const std::int64_t rating = own.is_null() ? 0 : own["rating"].get<std::int64_t>();
  Json rankings = {
      {"global_ranking", 0}, {"school_ranking", 0}, {"progress", own.is_null() ? Json(0) : own["progress"]}};
  if (rating > 0) {
    const Json above = db.Row(R"(
        SELECT count(*) AS overall, count(*) FILTER (WHERE p.school_id = ?) AS in_school
        FROM ratings r JOIN pupils p ON p.id = r.pupil_id WHERE r.galaxy_id = ? AND r.rating > ? AND p.active)",
                              {pupil.school_id, app.galaxy_id, rating});
    rankings["global_ranking"] = 1 + above["overall"].get<std::int64_t>();
    rankings["school_ranking"] = 1 + above["in_school"].get<std::int64_t>();
  }
  rankings["service_key"] = app.service_key;
  return JsonReply(rankings);
}

}  // namespace

Routes LeagueRoutes() {
  return {
      {"GET", "/api/leaguetable", ForPupil(LeagueTable)},
      {"GET", "/api/leagueratings", ForPupil(LeagueRatings)},
      {"GET", "/api/getpupilrank", ForPupil(PupilRank)},
      {"GET", "/api/rankings", ForPupil(AppRankings)},
  };
}

}  // namespace vorby::school
