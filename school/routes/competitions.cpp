// Cups between pupils, classes, schools and trusts. The game calls them wars, and ranks and groups the lines itself.
#include "school/routes/routes.h"

namespace vorby::school {
namespace {

/// The game counts down to a competition in UTC.
Response CompetitionReply(const Json& row) {
  if (row.is_null()) return EmptyReply();
  return JsonReply({{"id", row["id"]},
                    {"galaxy_id", row["galaxy_id"]},
                    {"mode", row["mode"]},
                    {"starts_at", UtcDateText(row["starts_at"])},
                    {"ends_at", UtcDateText(row["ends_at"])}});
}

Response Current(const Call& call, Database& db, const Pupil& pupil) {
  return CompetitionReply(
      db.Row("SELECT * FROM entries WHERE school_id = ? AND ? BETWEEN starts_at AND ends_at ORDER BY starts_at DESC",
             {pupil.school_id, call.now}));
}

Response Upcoming(const Call& call, Database& db, const Pupil& pupil) {
  return CompetitionReply(db.Row("SELECT * FROM entries WHERE school_id = ? AND starts_at > ? ORDER BY starts_at",
                                 {pupil.school_id, call.now}));
}

/// One line for each pupil: the sum of their finished games in the cup's app while it ran. The game marks an entry
/// "Rating"; practice and homework, where the questions and the time can be chosen, do not count.
Response Scores(const Call& call, Database& db, const Pupil& pupil) {
  const int id = call.form.Integer("war_id");
  if (!db.Any("SELECT 1 FROM entries WHERE id = ? AND school_id = ?", {id, pupil.school_id})) {
    throw Refusal(Status::kNotFound, "Your school is not in that competition.");
  }
  return JsonReply(db.Rows(R"(
      SELECT min(r.id) AS id, e.id AS war_id, p.id AS pupil_id, p.name AS pname, c.id AS classroom_id,
             c.name AS classroom_name, s.id AS school_id, s.name AS school_name, s.trust AS trust_name,
             sum(r.asked) AS total_asked, sum(r.correct) AS total_correct
      FROM entries e JOIN schools s ON s.id = e.school_id JOIN pupils p ON p.school_id = s.id
      JOIN classes c ON c.id = p.class_id JOIN results r ON r.pupil_id = p.id
      WHERE e.id = ? AND p.active AND r.kind = 'game' AND r.galaxy_id = e.galaxy_id AND r.homework_id IS NULL
        AND r.created_at BETWEEN e.starts_at AND e.ends_at
        AND r.platform GLOB 'Rating*' AND NOT instr(r.platform, 'incomplete')
      GROUP BY p.id ORDER BY total_correct DESC, total_asked, 1)",
                           {id}));
}

}  // namespace

Routes CompetitionRoutes() {
  return {
      {"POST", "/api/getwar", ForPupil(Current)},
      {"POST", "/api/getupcomingwar", ForPupil(Upcoming)},
      {"POST", "/api/reworked/getwarsubs", ForPupil(Scores)},
  };
}

}  // namespace vorby::school
