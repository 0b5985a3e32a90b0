// A duel from challenge to result.
#include "test_school.h"

namespace vorby::school {
namespace {

/// Ann has challenged Ben.
class Duels : public SchoolTest {
 protected:
  static Response Challenge(const Client& from, const Client& to, const Json& topics = {"add1", "add2"}) {
    const Json body = {{"opponent_pupil_id", std::stoi(to.id)}, {"topic_keys", topics}, {"game_id", 2}};
    return from.Send("POST", "/api/duels", body.dump(), "application/json");
  }
  static Json Listed(const Client& pupil) { return pupil.Get("/api/duels/current")["duels"]; }

  int Answer(const Client& pupil, const std::string& verb) const {
    return pupil.Post("/api/duels/" + verb, {{"duel_id", id}, {"pupil_id", pupil.id}}).status;
  }
  void Play(const Client& pupil, int correct) const {
    pupil.Submit(With(Game(correct), {{"is_duel", "true"}, {"duel_id", id}}));
  }
  int ScoresStatus(const Client& pupil) const {
    return pupil.Send("GET", "/api/duels/scores/" + id + "/" + pupil.id).status;
  }

  const std::string id = Json::parse(Challenge(ann, ben).body).at("id").dump();
};

TEST_F(Duels, TheChallengerPlaysFirst) {
  EXPECT_EQ(ScoresStatus(ann), 403);
  Play(ann, 7);
  const Json challenge = Listed(ben).at(0);
  EXPECT_EQ(challenge["galaxy_id"], 14);
  EXPECT_EQ(challenge["pupil_accepted"], false);
  EXPECT_THAT(Column(challenge["pupils"], "username"), ElementsAre("Ann A", "Ben B"));
  EXPECT_THAT(Column(challenge["topics"], "topic_key"), ElementsAre("add1", "add2"));

  EXPECT_EQ(Answer(ben, "accept"), 200);
  EXPECT_EQ(ScoresStatus(ben), 200);
  Play(ben, 5);
  Play(ben, 10);
  const Json result = Listed(ann).at(0);
  EXPECT_EQ(result["is_complete"], true);
  EXPECT_THAT(Column(result["scores"], "correct"), ElementsAre(7, 5));
  EXPECT_THAT(Column(result["scores"], "incorrect"), ElementsAre(3, 5));
  EXPECT_EQ(Answer(ben, "accept"), 409);
  EXPECT_EQ(Answer(ben, "decline"), 409) << "A loss cannot be wiped out.";
}

TEST_F(Duels, TheOpponentPlaysFirstAndAnAcceptedDuelNeverExpires) {
  Answer(ben, "accept");
  Play(ben, 5);
  now += 30 * kDay;
  EXPECT_EQ(Answer(ann, "accept"), 200);
  EXPECT_EQ(ScoresStatus(ann), 200);
  Play(ann, 7);
  EXPECT_EQ(Listed(ben).at(0)["is_complete"], true);
}

TEST_F(Duels, ADeclinedDuelIsGoneAndALateResultIsOnlyPractice) {
  EXPECT_EQ(Answer(ben, "decline"), 200);
  EXPECT_THAT(Listed(ben), IsEmpty());
  Challenge(ann, cat);
  Play(ann, 7);
  EXPECT_THAT(Column(Listed(ann), "scores"), ElementsAre(IsEmpty()));
  EXPECT_EQ(ann.Get("/api/getpupilrank")["correct"], 7);
}

TEST_F(Duels, FiveMayBeOpenUntilTheyExpire) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Challenge(ann, dan).status, 200);
  EXPECT_EQ(Challenge(ann, cat).status, 409);
  now += 7 * kDay;
  EXPECT_EQ(Listed(ben).at(0)["is_expired"], true);
  EXPECT_EQ(Answer(ben, "accept"), 409);
  EXPECT_EQ(Challenge(ann, cat).status, 200);
  now += 7 * kDay;
  EXPECT_THAT(Listed(ben), IsEmpty());
}

TEST_F(Duels, OutsidersAreKeptOut) {
  EXPECT_EQ(Answer(cat, "accept"), 404);
  EXPECT_EQ(Answer(cat, "decline"), 404);
  EXPECT_EQ(ScoresStatus(cat), 404);
  Play(cat, 10);
  EXPECT_THAT(Listed(ann).at(0)["scores"], IsEmpty());
  EXPECT_EQ(Challenge(ann, eve).status, 403);
  EXPECT_EQ(Challenge(ann, ann).status, 403);
  EXPECT_EQ(Challenge(ann, ben, Json::array()).status, 400);
  EXPECT_EQ(Challenge(ann, ben, {"1", "2", "3", "4", "5", "6"}).status, 400);
  EXPECT_THAT(Column(dan.Get("/api/duels/classrooms")["classrooms"], "name"), ElementsAre("4B", "3A"));
}

TEST_F(Duels, ClassroomsAreTheSchoolsOwnClassFirstWithItsPupilsByName) {
  const auto pupil = [](const Client& who, const char* name) {
    return Json{{"id", std::stoi(who.id)}, {"username", name}};
  };
  const Json three_a = {{"name", "3A"}, {"pupils", {pupil(ann, "Ann A"), pupil(ben, "Ben B"), pupil(cat, "Cat C")}}};
  const Json four_b = {{"name", "4B"}, {"pupils", {pupil(dan, "Dan D")}}};
  const auto listed = [](const Client& who) {
    Json classes = who.Get("/api/duels/classrooms")["classrooms"];
    for (Json& each : classes) each.erase("id");
    return classes;
  };
  EXPECT_EQ(listed(dan), Json({four_b, three_a}));
  EXPECT_EQ(listed(cat), Json({three_a, four_b}));
  EXPECT_EQ(listed(eve), Json({{{"name", "3A"}, {"pupils", {pupil(eve, "Eve E")}}}}));

  // The list, once made, is made again when the school's classes change.
  school.Import(R"({"schools": [{"id": 10, "classes": [
      {"name": "3A", "pupils": [{"username": "ann", "name": "Ann Able"}, {"username": "ben", "name": "Ben B", "active": false}]},
      {"name": "4B", "pupils": [{"username": "dan", "name": "Dan D"}, {"username": "cat", "name": "Cat C"}]}]}]})",
                {.moves_allowed = true});
  EXPECT_EQ(listed(dan), Json({{{"name", "4B"}, {"pupils", {pupil(cat, "Cat C"), pupil(dan, "Dan D")}}},
                               {{"name", "3A"}, {"pupils", {pupil(ann, "Ann Able")}}}}));
}

}  // namespace
}  // namespace vorby::school
