// What a pupil uploads comes back to that pupil, in the shapes that the game reads.
#include <sqlite3.h>

#include <fmt/format.h>

#include "test_school.h"

namespace vorby::school {
namespace {

using Saves = SchoolTest;

// The shape of an empty record matters as much as its emptiness, since the game parses each one
// differently: lists come as [], the scores as an object, and a save that is stored whole as null
// until there is one.
TEST_F(Saves, ANewPupilGetsEmptyRecords) {
  // Each name becomes a std::string here so that it can be joined to "/api/" below; two plain
  // literals could not be added.
  for (const std::string list : {"homework", "ratings", "endlessrankings", "getspellingsaves", "topicstats/stats",
                                 "classclashscores", "recentclashbattlescores", "leaguetable", "leagueratings"}) {
    EXPECT_EQ(ann.Get("/api/" + list), Json::array()) << list;
  }
  EXPECT_EQ(ann.Get("/api/scores"), Json::object());
  EXPECT_EQ(ann.Get("/api/playerxp"), nullptr);
  EXPECT_EQ(ann.Get("/api/getlearnsave"), nullptr);
  // The items are text that holds JSON, so the expected value is the two-character string "[]" and
  // not an empty array.
  EXPECT_EQ(ann.Get("/api/vadoriraru")["owned_items"], "[]");
}

// Uploads one good pet, then the same pet with one field spoiled at a time, and reads back only
// after the refusals. So the comparison shows both that the good upload was kept whole and that no
// refused one overwrote part of it.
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
  // The three faults differ in kind: no text at all, valid JSON that is an object where a list
  // belongs, and a word in place of a number.
  for (const Fields& fault : {Fields{{"owned_items", ""}}, Fields{{"owned_items", "{}"}}, Fields{{"coins", "many"}}}) {
    EXPECT_EQ(ann.Post("/api/vadoriraruRework", With(pet, fault)).status, 400);
  }
  const Json stored = ann.Get("/api/vadoriraru");
  for (const auto& [name, sent] : pet) {
    // Forms carry only text, while the reply holds numbers for some fields. A number is dumped, so
    // 3 compares as "3"; a string is taken as it is, because dumping it would add quotes and
    // escape those in the nickname.
    EXPECT_EQ(stored[name].is_string() ? stored[name].get<std::string>() : stored[name].dump(), sent);
  }
  // The loop above would also accept the text "1200"; this line requires a real JSON number. Ben's
  // zero then shows that the upload reached Ann's pet alone.
  EXPECT_EQ(stored["coins"], 1200);
  EXPECT_EQ(ben.Get("/api/vadoriraru")["coins"], 0);
}

TEST_F(Saves, ExperienceAndLearnGamesComeBackWhole) {
  const std::string experience = R"({"xp":[{"galaxyID":"14","playerEXP":50}],"rewards":[{"rewardID":"a1"}]})";
  const std::string learn = R"({"list":[{"subject":"10","topic":"ture","round":2,"homeworkID":""}]})";
  ann.Ask("/api/playerxp", {{"playerexp", experience}});
  ann.Ask("/api/dolearnsave", {{"save", learn}});
  // Refused because an entry of xp is a bare number and not an object. It is sent between the good
  // upload and the reading, so the next check also proves that the earlier experience survived it.
  EXPECT_EQ(ann.Post("/api/playerxp", {{"playerexp", R"({"xp":[3],"rewards":[]})"}}).status, 400);
  EXPECT_EQ(ann.Get("/api/playerxp"), Json::parse(experience));
  EXPECT_EQ(ann.Get("/api/getlearnsave"), Json::parse(learn));
}

// The higher value goes first and the lower second, which tells the two rules apart: scores and
// spelling saves must still say 900, while the rating must have followed to 300. With the order
// reversed, both rules would give the same result.
TEST_F(Saves, ScoresKeepTheBestAndRatingsTheLatest) {
  for (const char* score : {"900", "300"}) {
    ann.Ask("/api/scores", {{"level_id", "Lvl_a01"}, {"score", score}});
    ann.Ask("/api/savespellingsaves", {{"topic_key", "ture"}, {"score", score}});
    ann.Ask("/api/ratings", {{"service_key", "addition"}, {"rating", score}});
  }
  // Progress names the game by its id, 14, where the rating above named it "addition". The checks
  // below find both values in one row, so the two names must lead to the same record.
  ann.Ask("/api/ratings/progress", {{"service_id", "14"}, {"progress", "4"}});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ann.Get("/api/scores"), (Json{{"Lvl_a01", 900}}));
  EXPECT_THAT(Column(ann.Get("/api/getspellingsaves"), "score"), ElementsAre(900));
  const Json rating = ann.Get("/api/ratings").at(0);
  EXPECT_EQ(rating["service_id"], "14");
  EXPECT_EQ(rating["rating"], 300);
  EXPECT_EQ(rating["progress"], 4);
  EXPECT_EQ(rating["updated_at"], "3/10/2026 12:00:00 PM");
}

// Three games on add1 reach the totals by three routes: 7 + 5 + 1 = 13 correct, out of 10 asked in
// each, 30 together. The game marked custom must stay out; counted, it would make them 22 and 40.
TEST_F(Saves, StatisticsSumEveryKindOfGameButTheTeachersOwnWords) {
  school.Import(R"({"topic_names": [{"app": "addition", "topics": [{"key": "add1", "name": "Add one"}]}]})");
  ann.Submit(With(Game(7), {{"topicstats[0][average_ans_time]", "NaN"}}));
  ann.Ask("/api/endlesssubmission", Game(5));
  // One form can carry several topics, told apart by the index in brackets. Here [0] is the add1
  // game and [1] adds mult2 with 3 of 4 correct.
  ann.Ask("/api/topicstats", With(Game(1), {{"topicstats[1][topic_key]", "mult2"},
                                            {"topicstats[1][game_key]", "basic_multiplication"},
                                            {"topicstats[1][num_asked]", "4"},
                                            {"topicstats[1][num_correct]", "3"},
                                            {"topicstats[1][total_time_taken]", "12"}}));
  ann.Submit(With(Game(9), {{"custom", "true"}}));
  // Arrays compare in order, so galaxy 9 must come before 14, though as text "14" would sort
  // first. The import named only add1, so mult2 is shown by its key.
  EXPECT_EQ(ann.Get("/api/topicstats/stats"), Json::parse(R"([
      {"galaxy_id": "9", "topic_key": "mult2", "name": "mult2", "num_asked": 4, "num_correct": 3, "difficulty": -1},
      {"galaxy_id": "14", "topic_key": "add1", "name": "Add one", "num_asked": 30, "num_correct": 13, "difficulty": -1}])"));
}

// The run to level 7 is sent before the one to level 3, so keeping the latest would fail. The
// ordinary submission claims level 10 and must not count, since it came by another route. The
// score of 9 has to belong to the same run as the level.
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
  // Builds the multipart body by hand, because the cases need forms that a client library would
  // not produce. The ending is passed separately so that a case can leave out the closing
  // boundary.
  const auto upload = [&](const std::string& image, const std::string& ending) {
    const std::string body = "--cut\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n" + ann.id +
                             "\r\n--cut\r\nContent-Disposition: form-data; name=\"image\"; filename=\"../Ann.png\"\r\n"
                             "Content-Type: image/png\r\n\r\n" +
                             image + ending;
    // The boundary is given in quotes, which the format allows, so the service has to strip them
    // before it looks for --cut in the body.
    return ann.Send("POST", "/api/uploadAvatar", body, "multipart/form-data; boundary=\"cut\"").status;
  };
  // The PNG signature, followed by bytes that a careless reader would trip on: %zz is no valid
  // percent escape, and the blank line looks like the end of a part's headers. Only the boundary
  // may end the image.
  const std::string png = "\x89PNG\r\n\x1a\n%zz\r\n\r\n";
  EXPECT_EQ(upload(png, "\r\n--cut--\r\n"), 200);
  // Without the closing boundary the upload may have been cut short, so it is refused even though
  // the image begins properly.
  EXPECT_EQ(upload(png, ""), 400);
  // The form is complete and declares image/png, so only the content itself can give this one
  // away.
  EXPECT_EQ(upload("GIF89a", "\r\n--cut--\r\n"), 400);
}

/// A list of `count` notes beside the answers, as a paper sends how confident the pupil felt.
std::string Notes(int count) {
  // Made an array explicitly, since a default Json is null and a count of 0 would then send null
  // in place of an empty list.
  Json list = Json::array();
  for (int i = 0; i < count; ++i)
    list.push_back({{"question", "#How confident were you?"}, {"correct", true}, {"answer", "4"}});
  return Json{{"qlist", list}}.dump();
}

/// Every row of every table of the database, as text.
std::string Contents(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::string all;
  // SQLite takes a plain function pointer here, so the lambda captures nothing and the text to
  // append to comes through the void pointer.
  const auto add = [](void* into, int columns, char** values, char**) {
    std::string& text = *static_cast<std::string*>(into);
    // An SQL NULL arrives as a null pointer, which must not be formatted as a string; the word
    // written in its place also keeps it distinct from empty text.
    for (int i = 0; i < columns; ++i) text += fmt::format("{}|", values[i] ? values[i] : "NULL");
    text += "\n";
    // Anything but 0 would make sqlite3_exec stop after this row.
    return 0;
  };
  std::vector<std::string> tables;
  sqlite3_exec(
      db, "SELECT name FROM sqlite_schema WHERE type = 'table'",
      [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->push_back(values[0]);
        return 0;
      },
      &tables, nullptr);
  for (const std::string& table : tables) {
    // The name goes in even when the table has no rows, and it marks where each table's rows
    // begin, so a row that moved between tables would show.
    all += table + "\n";
    sqlite3_exec(db, ("SELECT * FROM " + table).c_str(), add, &all, nullptr);
  }
  sqlite3_close(db);
  return all;
}

// Each case starts from a form that is valid as a whole and spoils one thing, so the refusal can
// be put down to that field. The reply must name it, and the database is compared once, after all
// the cases, so a trace left by any of them fails the test.
TEST_F(Saves, ValuesTheGameCannotProduceAreRefusedNamingTheFieldAndChangeNothing) {
  const Fields pet = {{"age", "3"},
                      {"happiness", "80"},
                      {"hunger", "55"},
                      {"coins", "12"},
                      {"coin_streak", "2"},
                      {"owned_items", "[]"},
                      {"last_save", "3/10/2026 11:00:00 AM"}};
  const Fields score = {{"level_id", "Lvl_a01"}, {"score", "10"}};
  const Fields spelling = {{"topic_key", "ture"}, {"score", "10"}};
  const Fields rating = {{"service_key", "addition"}, {"rating", "10"}};
  const Fields profile = {{"Avatar", "Col1_a01"}, {"Ship", "Col2_a01"}, {"coins", "10"}, {"Coin_Streak", "1"}};
  const Fields answer = {{"assessment_id", "a1"}, {"question_id", "q1"}, {"correct", "1"},
                         {"first_score", "5"},    {"best_score", "5"},   {"times_played", "1"}};
  // Doubled braces come out as single ones, and only the lone pair takes the points, unquoted, so
  // that they are a JSON number: "-1" gives
  // {"xp":[{"galaxyID":"14","playerEXP":-1}],"rewards":[]}.
  const auto xp = [](const char* points) {
    return Fields{{"playerexp", fmt::format(R"({{"xp":[{{"galaxyID":"14","playerEXP":{}}}],"rewards":[]}})", points)}};
  };
  // A thousand million still fits a 32-bit integer, so these cases must be refused by a limit on
  // the field and not merely because the number cannot be read.
  const std::string huge = "1000000000", later = "1/1/2099 9:00:00 AM";
  const struct {
    const char* route;
    Fields fields;
    // Looked for anywhere in the reply's text, so the last part of a long field name is enough.
    // Where two fields could be blamed, the full name settles which: 100,000 correct of 0 asked is
    // a fault of num_correct, but 100,000 of 100,000 is one of num_asked.
    const char* field;
  } cases[] = {
      {"/api/submissions", Game(100'000, 0), "topicstats[0][num_correct]"},
      {"/api/submissions", Game(100'000, 100'000), "topicstats[0][num_asked]"},
      {"/api/submissions", Game(-1), "topicstats[0][num_correct]"},
      {"/api/submissions", Game(0, -5), "topicstats[0][num_asked]"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "-5"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "1e30"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "inf"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", ""}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][average_ans_time]", "inf"}}), "average_ans_time"},
      // Only plain decimals, and "NaN" only for the mean of no answers.
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "0x10"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", " 12"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "+12"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "12."}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][total_time_taken]", "NaN"}}), "total_time_taken"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][average_ans_time]", "2e0"}}), "average_ans_time"},
      {"/api/submissions", With(Game(5), {{"topicstats[0][average_ans_time]", ""}}), "average_ans_time"},
      // No more answers than questions asked, each of the size that the game makes, and no field that it never sends.
      {"/api/submissions", With(Game(1, 1), {{"questionsAnswered", Answers(2)}}), "questionsAnswered"},
      {"/api/submissions", With(Game(5), {{"questionsAnswered", Answers(1, 3000)}}), "questionsAnswered"},
      {"/api/submissions", With(Game(5), {{"questionsAnswered", R"({"qlist":[1]})"}}), "questionsAnswered"},
      {"/api/submissions", With(Game(0, 0), {{"questionsAnswered", Notes(5)}}), "questionsAnswered"},
      {"/api/submissions", With(Game(5), {{"questionsAnswered", R"({"junk":[]})"}}), "questionsAnswered"},
      {"/api/submissions", With(Game(5), {{"notes", "hello"}}), "notes"},
      {"/api/submissions", With(Game(5), {{"rating", "-3"}}), "rating"},
      {"/api/submissions", With(Game(5), {{"rating", huge}}), "rating"},
      {"/api/endlesssubmission", With(Game(5), {{"level_reached", "-1"}}), "level_reached"},
      {"/api/endlesssubmission", With(Game(5), {{"level_reached", huge}}), "level_reached"},
      {"/api/topicstats", With(Game(12), {{"topicstats[0][num_asked]", "10"}}), "topicstats[0][num_correct]"},
      {"/api/topicstats", With(Game(5), {{"topicstats[0][rating]", huge}}), "rating"},
      {"/api/vadoriraruRework", With(pet, {{"coins", "-50"}}), "coins"},
      {"/api/vadoriraruRework", With(pet, {{"coins", huge}}), "coins"},
      {"/api/vadoriraruRework", With(pet, {{"age", huge}}), "age"},
      {"/api/vadoriraruRework", With(pet, {{"happiness", "101"}}), "happiness"},
      {"/api/vadoriraruRework", With(pet, {{"hunger", "-1"}}), "hunger"},
      {"/api/vadoriraruRework", With(pet, {{"last_save", later}}), "last_save"},
      {"/api/vadoriraruRework", With(pet, {{"last_save", "1/1/1900 9:00:00 AM"}}), "last_save"},
      {"/api/scores", With(score, {{"score", "-900"}}), "score"},
      {"/api/scores", With(score, {{"score", huge}}), "score"},
      {"/api/scores", With(score, {{"level_id", "Lvl_none"}}), "level_id"},
      {"/api/savespellingsaves", With(spelling, {{"score", "-1"}}), "score"},
      {"/api/savespellingsaves", With(spelling, {{"score", huge}}), "score"},
      {"/api/ratings", With(rating, {{"rating", "-1"}}), "rating"},
      {"/api/ratings", With(rating, {{"rating", huge}}), "rating"},
      {"/api/ratings/progress", {{"service_id", "14"}, {"progress", "11"}}, "progress"},
      {"/api/playerxp", xp(huge.c_str()), "playerexp"},
      {"/api/playerxp", xp("-1"), "playerexp"},
      {"/api/details", With(profile, {{"coins", huge}}), "coins"},
      {"/api/details", With(profile, {{"Daily_Coins", later}}), "Daily_Coins"},
      {"/api/details", With(profile, {{"Avatar", "Col1_e99"}}), "Avatar"},
      {"/api/details", With(profile, {{"Avatar", "Col2_a01"}}), "Avatar"},
      {"/api/details", With(profile, {{"Ship", "Col2_f01"}}), "Ship"},
      {"/api/collectibles", {{"collectibles[Col1_e99]", "1"}}, "collectibles[Col1_e99]"},
      {"/api/pupilassessments", {{"assessment_id", "a1"}, {"started_at", later}}, "started_at"},
      {"/api/answers", With(answer, {{"times_played", huge}}), "times_played"},
      {"/api/answers", With(answer, {{"best_score", huge}}), "best_score"},
  };
  // Taken after the pupils exist and before the first case, so that the only writes it could miss
  // are those of the refused requests.
  const std::string before = Contents(folder.File("school.db"));
  for (const auto& [route, fields, field] : cases) {
    const Response reply = ann.Post(route, fields);
    EXPECT_EQ(reply.status, 400) << route << " " << field;
    EXPECT_THAT(reply.body, HasSubstr(field)) << route;
  }
  EXPECT_EQ(Contents(folder.File("school.db")), before);
  // The edges themselves are what the game sends.
  ann.Ask("/api/vadoriraruRework", With(pet, {{"happiness", "100"}, {"hunger", "0"}, {"coins", "0"}}));
  // A whole day, in seconds, is the longest time tried that must still be taken.
  ann.Submit(With(Game(10), {{"topicstats[0][total_time_taken]", std::to_string(kDay)}}));
  ann.Submit({{"platform", "LearnRound1|Linux|1.0.0|incomplete"}, {"game_id", "14"}});  // A learn game has begun.
  ann.Ask("/api/ratings", With(rating, {{"rating", "1500"}}));
  // This start lies 21 hours after the noon of 3/10 that the test's clock shows, and is accepted,
  // while the year 2099 was refused above: a device's clock may run somewhat ahead.
  ann.Ask("/api/pupilassessments", {{"assessment_id", "a1"}, {"started_at", "3/11/2026 9:00:00 AM"}});
  // As many answers as questions, 5 of 5, where 2 answers to 1 question were refused.
  ann.Submit(With(Game(5, 5), {{"questionsAnswered", Answers(5, 1500)}, {"topicstats[0][average_ans_time]", "NaN"}}));
  // Four notes pass with no question asked, where five were refused, so notes have a small
  // allowance beside the count of answers.
  ann.Submit(With(Game(0, 0), {{"questionsAnswered", Notes(4)}}));  // How confident the pupil felt with a paper.
  ann.Ask("/api/details", With(profile, {{"Avatar", "Col1_a14"}, {"Ship", "Col2_e10"}}));
}

TEST_F(Saves, APupilKeepsNoMoreEachHourThanAClassEverSends) {
  // Games of 500 questions, each with a long answer: about 700 KiB a form.
  const Fields game = With(Game(500, 500), {{"questionsAnswered", Answers(500, 1400)}});
  int kept = 0;
  Response refused;
  // The count goes up only after an accepted form, because the break skips the increment; it is
  // therefore exactly the number kept. The bound of 100 ends the loop if nothing is ever refused,
  // and the check for 429 then fails.
  for (; kept < 100; ++kept) {
    refused = ann.Post("/api/submissions", game);
    if (refused.status != 200) break;
  }
  EXPECT_EQ(refused.status, 429);
  EXPECT_GE(kept, 8);  // A class's whole week, sent at once, is more than 8 MiB away.
  // At about 700 KiB a form, 8 to 12 forms are roughly 5.5 to 8.2 MiB. The range is loose because
  // the size of a form is only approximate.
  EXPECT_LE(kept, 12);
  const int wait = std::stoi(refused.headers.at("Retry-After"));
  EXPECT_GT(wait, 0);
  // Though the allowance is for an hour, the pupil is told to wait ten minutes at most: long
  // enough for room for another form, not for the whole allowance to return.
  EXPECT_LE(wait, 10 * kMinute);
  // Every accepted form counts with its 500 correct answers, and the refused one adds nothing.
  EXPECT_EQ(ann.Get("/api/getpupilrank")["correct"], 500 * kept);
  ben.Submit(game);  // Each pupil has an allowance of his own.
  // Moves the test's clock on by exactly the time told, without sleeping, so the same form must
  // now fit: a wait given even slightly too short would fail here.
  now += wait;
  ann.Submit(game);
}

}  // namespace
}  // namespace vorby::school
