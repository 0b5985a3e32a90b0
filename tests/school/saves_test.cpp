// What a pupil uploads comes back to that pupil, in the shapes that the game reads.
#include "test_school.h"

namespace vorby::school {
namespace {

using Saves = SchoolTest;

TEST_F(Saves, ANewPupilGetsEmptyRecords) {
  for (const std::string list : {"homework", "ratings", "endlessrankings", "getspellingsaves", "topicstats/stats",
                                 "classclashscores", "recentclashbattlescores", "leaguetable", "leagueratings"}) {
    EXPECT_EQ(ann.Get("/api/" + list), Json::array()) << list;
  }
  EXPECT_EQ(ann.Get("/api/scores"), Json::object());
  EXPECT_EQ(ann.Get("/api/playerxp"), nullptr);
  EXPECT_EQ(ann.Get("/api/getlearnsave"), nullptr);
  EXPECT_EQ(ann.Get("/api/vadoriraru")["owned_items"], "[]");
}

TEST_F(Saves, ThePetComesBackAndABadUploadLeavesItAlone) {
  const Fields pet = {{"age", "3"},
                      {"happiness", "80"},
                      {"hunger", "55"},
                      {"coins", "1200"},
                      {"coin_streak", "2"},
                      {"ratings", ""},
                      {"owned_items", R"([{"accessory_key":"T24","quantity":1}])"},
                      {"equipped_items", R"({"hatId":"h1"})"},
                      {"daily_coins", "3/10/2026 9:00:00 AM"},
                      {"state_changed", "3/8/2026 9:00:00 AM"},
                      {"last_save", "3/10/2026 12:00:00 PM"},
                      {"nickname", "Zoë's \"pet\" & co"}};
  ann.Ask("/api/vadoriraruRework", pet);
  for (const Fields& fault : {Fields{{"owned_items", ""}}, Fields{{"owned_items", "{}"}}, Fields{{"coins", "many"}}}) {
    EXPECT_EQ(ann.Post("/api/vadoriraruRework", With(pet, fault)).status, 400);
  }
  const Json stored = ann.Get("/api/vadoriraru");
  for (const auto& [name, sent] : pet) {
    EXPECT_EQ(stored[name].is_string() ? stored[name].get<std::string>() : stored[name].dump(), sent);
  }
  EXPECT_EQ(stored["coins"], 1200);
  EXPECT_EQ(ben.Get("/api/vadoriraru")["coins"], 0);
}

TEST_F(Saves, ExperienceAndLearnGamesComeBackWhole) {
  const std::string experience = R"({"xp":[{"galaxyID":"14","playerEXP":50}],"rewards":[{"rewardID":"a1"}]})";
  const std::string learn = R"({"list":[{"subject":"10","topic":"ture","round":2,"homeworkID":""}]})";
  ann.Ask("/api/playerxp", {{"playerexp", experience}});
  ann.Ask("/api/dolearnsave", {{"save", learn}});
  EXPECT_EQ(ann.Post("/api/playerxp", {{"playerexp", R"({"xp":[3],"rewards":[]})"}}).status, 400);
  EXPECT_EQ(ann.Get("/api/playerxp"), Json::parse(experience));
  EXPECT_EQ(ann.Get("/api/getlearnsave"), Json::parse(learn));
}

TEST_F(Saves, ScoresKeepTheBestAndRatingsTheLatest) {
  for (const char* score : {"900", "300"}) {
    ann.Ask("/api/scores", {{"level_id", "L1"}, {"score", score}});
    ann.Ask("/api/savespellingsaves", {{"topic_key", "ture"}, {"score", score}});
    ann.Ask("/api/ratings", {{"service_key", "addition"}, {"rating", score}});
  }
  ann.Ask("/api/ratings/progress", {{"service_id", "14"}, {"progress", "4"}});
  EXPECT_EQ(ann.Get("/api/scores"), (Json{{"L1", 900}}));
  EXPECT_THAT(Column(ann.Get("/api/getspellingsaves"), "score"), ElementsAre(900));
  const Json rating = ann.Get("/api/ratings").at(0);
  EXPECT_EQ(rating["service_id"], "14");
  EXPECT_EQ(rating["rating"], 300);
  EXPECT_EQ(rating["progress"], 4);
  EXPECT_EQ(rating["updated_at"], "3/10/2026 12:00:00 PM");
}

TEST_F(Saves, StatisticsSumEveryKindOfGameButTheTeachersOwnWords) {
  school.Import(R"({"topic_names": [{"app": "addition", "topics": [{"key": "add1", "name": "Add one"}]}]})");
  ann.Submit(With(Game(7), {{"topicstats[0][average_ans_time]", "NaN"}}));
  ann.Ask("/api/endlesssubmission", Game(5));
  ann.Ask("/api/topicstats", With(Game(1), {{"topicstats[1][topic_key]", "mult2"},
                                            {"topicstats[1][game_key]", "basic_multiplication"},
                                            {"topicstats[1][num_asked]", "4"},
                                            {"topicstats[1][num_correct]", "3"}}));
  ann.Submit(With(Game(9), {{"custom", "true"}}));
  EXPECT_EQ(ann.Get("/api/topicstats/stats"), Json::parse(R"([
      {"galaxy_id": "9", "topic_key": "mult2", "name": "mult2", "num_asked": 4, "num_correct": 3, "difficulty": -1},
      {"galaxy_id": "14", "topic_key": "add1", "name": "Add one", "num_asked": 30, "num_correct": 13, "difficulty": -1}])"));
}

TEST_F(Saves, EndlessRankingsHoldTheFurthestRun) {
  ann.Ask("/api/endlesssubmission", With(Game(9), {{"level_reached", "7"}}));
  ann.Ask("/api/endlesssubmission", With(Game(4), {{"level_reached", "3"}}));
  ann.Submit(With(Game(10), {{"level_reached", "10"}}));
  const Json best = ann.Get("/api/endlessrankings");
  EXPECT_THAT(Column(best, "level_reached"), ElementsAre(7));
  EXPECT_THAT(Column(best, "score"), ElementsAre(9));
  EXPECT_THAT(Column(best, "game_id"), ElementsAre(14));
}

TEST_F(Saves, AnAvatarMustBeAWholePng) {
  const auto upload = [&](const std::string& image, const std::string& ending) {
    const std::string body = "--cut\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n" + ann.id +
                             "\r\n--cut\r\nContent-Disposition: form-data; name=\"image\"; filename=\"../Ann.png\"\r\n"
                             "Content-Type: image/png\r\n\r\n" +
                             image + ending;
    return ann.Send("POST", "/api/uploadAvatar", body, "multipart/form-data; boundary=\"cut\"").status;
  };
  const std::string png = "\x89PNG\r\n\x1a\n%zz\r\n\r\n";
  EXPECT_EQ(upload(png, "\r\n--cut--\r\n"), 200);
  EXPECT_EQ(upload(png, ""), 400);
  EXPECT_EQ(upload("GIF89a", "\r\n--cut--\r\n"), 400);
}

TEST_F(Saves, ValuesTheGameCannotProduceAreRefusedNamingTheFieldAndChangeNothing) {
  const Fields pet = {{"age", "3"},    {"happiness", "80"},  {"hunger", "55"},
                      {"coins", "12"}, {"coin_streak", "2"}, {"owned_items", "[]"}};
  const Fields score = {{"level_id", "L1"}, {"score", "10"}};
  const Fields spelling = {{"topic_key", "ture"}, {"score", "10"}};
  const Fields rating = {{"service_key", "addition"}, {"rating", "10"}};
  const struct {
    const char* route;
    Fields fields;
    const char* field;
  } cases[] = {
      {"/api/submissions", Game(100'000, 0), "topicstats[0][num_correct]"},
      {"/api/submissions", Game(-1), "topicstats[0][num_correct]"},
      {"/api/submissions", Game(0, -5), "topicstats[0][num_asked]"},
      {"/api/submissions", With(Game(5), {{"rating", "-3"}}), "rating"},
      {"/api/endlesssubmission", With(Game(5), {{"level_reached", "-1"}}), "level_reached"},
      {"/api/topicstats", With(Game(12), {{"topicstats[0][num_asked]", "10"}}), "topicstats[0][num_correct]"},
      {"/api/vadoriraruRework", With(pet, {{"coins", "-50"}}), "coins"},
      {"/api/vadoriraruRework", With(pet, {{"happiness", "101"}}), "happiness"},
      {"/api/vadoriraruRework", With(pet, {{"hunger", "-1"}}), "hunger"},
      {"/api/scores", With(score, {{"score", "-900"}}), "score"},
      {"/api/savespellingsaves", With(spelling, {{"score", "-1"}}), "score"},
      {"/api/ratings", With(rating, {{"rating", "-1"}}), "rating"},
  };
  for (const auto& [route, fields, field] : cases) {
    const Response reply = ann.Post(route, fields);
    EXPECT_EQ(reply.status, 400) << route << " " << field;
    EXPECT_THAT(reply.body, HasSubstr(field)) << route;
  }
  EXPECT_EQ(ann.Get("/api/topicstats/stats"), Json::array());
  EXPECT_EQ(ann.Get("/api/scores"), Json::object());
  EXPECT_EQ(ann.Get("/api/ratings"), Json::array());
  EXPECT_EQ(ann.Get("/api/getspellingsaves"), Json::array());
  EXPECT_EQ(ann.Get("/api/vadoriraru")["coins"], 0);
  // The edges themselves are what the game sends.
  ann.Ask("/api/vadoriraruRework", With(pet, {{"happiness", "100"}, {"hunger", "0"}, {"coins", "0"}}));
  ann.Submit(Game(10));
}

}  // namespace
}  // namespace vorby::school
