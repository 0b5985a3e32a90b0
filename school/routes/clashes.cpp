// Class clashes: homework that a class plays against one another. The view `clash_results` says what counts.
#include "school/routes/rows.h"

namespace vorby::school {
namespace {

Response ClashLeague(const Call&, Database& db, const Pupil& pupil) {
  return JsonReply(db.Rows(R"(
      SELECT pupil_id, p.name AS pname, sum(correct) AS totalscore, count(DISTINCT homework_id) AS battlecount
      FROM clash_results r JOIN pupils p ON p.id = r.pupil_id
      WHERE r.class_id = ? GROUP BY pupil_id ORDER BY totalscore DESC, pupil_id)",
                           {pupil.class_id}));
}

/// Every attempt, oldest first, at the latest clash that anybody in the class has played.
Response LatestBattle(const Call&, Database& db, const Pupil& pupil) {
  const Json rows = db.Rows(R"(
      SELECT id, pupil_id, galaxy_id, homework_id, asked, correct, seconds, created_at FROM clash_results
      WHERE homework_id = (SELECT homework_id FROM clash_results WHERE class_id = ?
                           ORDER BY starts_at DESC, homework_id DESC LIMIT 1)
      ORDER BY created_at, id)",
                            {pupil.class_id});
  Json battle = Json::array();
  for (const Json& row : rows) battle.push_back(SummarySubmission(db, row));
  return JsonReply(battle);
}

}  // namespace

Routes ClashRoutes() {
  return {
      {"GET", "/api/classclashscores", ForPupil(ClashLeague)},
      {"GET", "/api/recentclashbattlescores", ForPupil(LatestBattle)},
  };
}

}  // namespace vorby::school
