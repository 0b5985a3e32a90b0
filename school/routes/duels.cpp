// Duels between two pupils of a school. A duel's scores arrive with the ordinary submissions.
#include <algorithm>

#include "school/routes/routes.h"
#include "school/store/records.h"

namespace vorby::school {
namespace {

constexpr int kMostActiveDuels = 5;
constexpr std::size_t kMostTopics = 5;
/// A challenge that is not accepted in this time expires, and after as long again it leaves the list.
constexpr Time kTimeToAccept = 7 * kDay;

/// A duel as one of its two pupils sees it.
class Duel {
 public:
  /// Throws a Refusal (404) unless the pupil is in that duel.
  Duel(Database& db, Id id, const Pupil& viewer, Time now) : now_(now) {
    row_ = db.Row("SELECT * FROM duels WHERE id = ?", {id});
    sides_ = db.Rows(
        "SELECT d.*, p.name FROM duellists d JOIN pupils p ON p.id = d.pupil_id WHERE duel_id = ? ORDER BY d.rowid",
        {id});
    while (own_ < sides_.size() && sides_[own_]["pupil_id"] != viewer.id) ++own_;
    if (own_ == sides_.size()) throw Refusal(Status::kNotFound, "There is no such duel.");
  }

  Id id() const { return row_["id"]; }
  int galaxy_id() const { return row_["galaxy_id"]; }
  bool ViewerHasPlayed() const { return HasPlayed(sides_[own_]); }
  bool OpponentHasPlayed() const { return HasPlayed(sides_[1 - own_]); }
  bool Complete() const { return ViewerHasPlayed() && OpponentHasPlayed(); }
  bool Expired() const { return UnacceptedFor(kTimeToAccept); }
  bool Listed() const { return !UnacceptedFor(2 * kTimeToAccept); }

  Json Scores() const {
    Json scores = Json::array();
    for (const Json& side : sides_) {
      if (!HasPlayed(side)) continue;
      scores.push_back(
          {{"pupil_id", side["pupil_id"]}, {"correct", side["correct"]}, {"incorrect", side["incorrect"]}});
    }
    return scores;
  }

  Json Record() const {
    return {{"id", id()},
            {"galaxy_id", galaxy_id()},
            {"created_at", LocalDateText(row_["created_at"])},
            {"pupils", Pupils()},
            {"topics", Topics()},
            {"scores", Scores()},
            {"pupil_accepted", HasAccepted(sides_[own_])},
            {"is_expired", Expired()},
            {"is_complete", Complete()}};
  }

 private:
  static bool HasPlayed(const Json& side) { return !side["correct"].is_null(); }
  static bool HasAccepted(const Json& side) { return side["accepted"] == 1; }

  bool UnacceptedFor(Time time) const {
    return !std::all_of(sides_.begin(), sides_.end(), HasAccepted) && now_ >= row_["created_at"].get<Time>() + time;
  }

  Json Pupils() const {
    Json pupils = Json::array();
    for (const Json& side : sides_) {
      const Json pivot = {{"pupil_id", side["pupil_id"]}, {"duel_id", id()}, {"accepted", HasAccepted(side)}};
      pupils.push_back({{"id", side["pupil_id"]}, {"username", side["name"]}, {"pivot", pivot}});
    }
    return pupils;
  }

  Json Topics() const {
    Json topics = Json::array();
    for (const Json& key : Json::parse(row_["topic_keys"].get<std::string>())) {
      topics.push_back({{"id", topics.size() + 1}, {"topic_key", key}});
    }
    return topics;
  }

  Time now_;
  Json row_;
  Json sides_;  ///< The challenger, then the opponent.
  std::size_t own_ = 0;
};

/// The pupil's duels, newest first, with expired ones last: the game has room for only a few.
std::vector<Duel> DuelsOf(Database& db, const Pupil& pupil, Time now) {
  std::vector<Duel> duels;
  for (const Json& row :
       db.Rows("SELECT duel_id FROM duellists WHERE pupil_id = ? ORDER BY duel_id DESC", {pupil.id})) {
    duels.emplace_back(db, row["duel_id"], pupil, now);
  }
  std::stable_partition(duels.begin(), duels.end(), [](const Duel& duel) { return !duel.Expired(); });
  return duels;
}

Response Current(const Call& call, Database& db, const Pupil& pupil) {
  Json duels = Json::array();
  for (const Duel& duel : DuelsOf(db, pupil, call.now)) {
    if (duel.Listed()) duels.push_back(duel.Record());
  }
  return JsonReply({{"duels", duels}});
}

/// The classes of the school, the pupil's own first. `username` is the name to show, never the name to sign in with.
/// The game asks for it at each sign-in, and it names every pupil of the school, so the database writes the whole
/// text in one statement, which is made again only once the classes or their pupils have changed.
Response Classrooms(const Call& call, Database& db, const Pupil& pupil) {
  const std::int64_t version = db.Number("SELECT count FROM roster_changes").value_or(0);
  return JsonTextReply(
      call.store.Remembered(fmt::format("classrooms {} {}", pupil.school_id, pupil.class_id), version, [&] {
        return db
            .Text(R"(
            SELECT json_object('classrooms', json_group_array(json(classroom)))
            FROM (SELECT json_object('id', c.id, 'name', c.name, 'pupils',
                                     json((SELECT json_group_array(json_object('id', id, 'username', name))
                                           FROM (SELECT id, name FROM pupils WHERE class_id = c.id AND active
                                                 ORDER BY name, id)))) AS classroom
                  FROM classes c WHERE school_id = ? ORDER BY c.id != ?, c.name, c.id))",
                  {pupil.school_id, pupil.class_id})
            .value();
      }));
}

int IntegerMember(const Json& body, const char* name) {
  const auto member = body.find(name);
  if (member == body.end() || !member->is_number_integer() || *member != member->get<int>()) throw BadField(name);
  return *member;
}

const Json& TopicKeys(const Json& body) {
  const auto is_key = [](const Json& key) {
    return key.is_string() && key != "" && key.get<std::string>().size() <= Form::kShortTextBytes;
  };
  const auto keys = body.find("topic_keys");
  if (keys == body.end() || !keys->is_array() || keys->empty() || keys->size() > kMostTopics ||
      !std::all_of(keys->begin(), keys->end(), is_key)) {
    throw BadField("topic_keys");
  }
  return *keys;
}

void RequireRoomForDuel(const Call& call, Database& db, const Pupil& pupil, const App& app) {
  const std::vector<Duel> duels = DuelsOf(db, pupil, call.now);
  const auto is_active = [&](const Duel& duel) {
    return duel.galaxy_id() == app.galaxy_id && !duel.Complete() && !duel.Expired();
  };
  if (std::count_if(duels.begin(), duels.end(), is_active) >= kMostActiveDuels) {
    throw Refusal(Status::kConflict, "Finish one of your duels first.");
  }
}

Response Challenge(const Call& call, Database& db, const Pupil& pupil) {
  const Json body = ParseSentJson(call.request.body);
  const App& app = RequireApp(AppOfGame(IntegerMember(body, "game_id")), "game_id");
  const Json& topic_keys = TopicKeys(body);
  const Id opponent_id = IntegerMember(body, "opponent_pupil_id");
  if (opponent_id == pupil.id ||
      !db.Any("SELECT 1 FROM pupils WHERE id = ? AND school_id = ? AND active", {opponent_id, pupil.school_id})) {
    throw Refusal(Status::kForbidden, "You can only challenge another pupil of your school.");
  }
  RequireRoomForDuel(call, db, pupil, app);
  const Id id = RecordDuel(db, pupil.id, opponent_id, app.galaxy_id, topic_keys, call.now);
  return JsonReply(Duel(db, id, pupil, call.now).Record());
}

Duel NamedDuel(const Call& call, Database& db, const Pupil& pupil) {
  RequireSelf(pupil, call.form.Integer("pupil_id"));
  return Duel(db, call.form.Integer("duel_id"), pupil, call.now);
}

/// Also how a pupil goes back to a duel that they accepted and have not played.
Response Accept(const Call& call, Database& db, const Pupil& pupil) {
  const Duel duel = NamedDuel(call, db, pupil);
  if (duel.Expired()) throw Refusal(Status::kConflict, "That challenge has expired.");
  if (duel.ViewerHasPlayed()) throw Refusal(Status::kConflict, "You have already played that duel.");
  db.Execute("UPDATE duellists SET accepted = TRUE WHERE duel_id = ? AND pupil_id = ?", {duel.id(), pupil.id});
  return JsonReply(Duel(db, duel.id(), pupil, call.now).Record());
}

Response Decline(const Call& call, Database& db, const Pupil& pupil) {
  const Duel duel = NamedDuel(call, db, pupil);
  if (duel.Complete()) throw Refusal(Status::kConflict, "That duel is over.");
  db.Execute("DELETE FROM duels WHERE id = ?", {duel.id()});
  return SavedReply();
}

/// The game asks before it uploads its own result, so only the opponent need have played.
Response FinalScores(const Call& call, Database& db, const Pupil& pupil) {
  RequireSelf(pupil, call.path_values[1]);
  const Duel duel(db, call.path_values[0], pupil, call.now);
  if (!duel.OpponentHasPlayed()) throw Refusal(Status::kForbidden, "Your opponent has not played yet.");
  return JsonReply({{"duel_id", duel.id()}, {"scores", duel.Scores()}});
}

}  // namespace

Routes DuelRoutes() {
  return {
      {"GET", "/api/duels/current", ForPupil(Current)},  {"GET", "/api/duels/classrooms", ForPupil(Classrooms)},
      {"POST", "/api/duels", ForPupil(Challenge)},       {"POST", "/api/duels/accept", ForPupil(Accept)},
      {"POST", "/api/duels/decline", ForPupil(Decline)}, {"GET", "/api/duels/scores/{}/{}", ForPupil(FinalScores)},
  };
}

}  // namespace vorby::school
