/*
 * Builds the two-school fixture and plays the pupils' side by calling School::Handle directly,
 * with no network between. The fixture's constructor imports the schools and signs five pupils in,
 * and each Client then carries its token in every request. Forms are plain maps: Game makes a
 * valid one, With alters it, and UrlEncode turns it into a body. Get and Ask go through one check
 * for status 200, while Send and Post return the bare response for tests that expect a refusal.
 */
#include "test_school.h"

#include <sqlite3.h>

#include <fmt/format.h>
namespace vorby::school {
namespace {

// The byte is unsigned because isalnum is undefined for negative values, which the bytes of UTF-8
// text can be as plain char. Everything but letters and digits is escaped, so "[Col1_a04]" becomes
// "%5BCol1%5Fa04%5D".
std::string Escape(const std::string& text) {
  std::string escaped;
  for (unsigned char byte : text) escaped += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  return escaped;
}

// A wrong status marks the test as failed but doesn't end it, and the body is still parsed. A body
// that is not JSON then throws.
Json BodyOfSuccess(const Response& response, const std::string& target) {
  EXPECT_EQ(response.status, 200) << target << ": " << response.body;
  return response.body.empty() ? Json() : Json::parse(response.body);
}

}  // namespace

// Both schools have a class 3A, so a look-up by class name alone would mix them up. Ann alone has
// an identity to sign in with.
const char* const kTwoSchools = R"({"schools": [
  {"id": 10, "name": "Hill School", "postcode": "HI1 1LL", "trust": "North", "classes": [
    {"name": "3A", "pupils": [
      {"username": "ann", "name": "Ann A", "password": "tiger-lily", "identity": "identity-of-ann"},
      {"username": "ben", "name": "Ben B", "password": "tiger-lily"},
      {"username": "cat", "name": "Cat C", "password": "tiger-lily"}]},
    {"name": "4B", "pupils": [{"username": "dan", "name": "Dan D", "password": "tiger-lily"}]}]},
  {"id": 20, "name": "Vale School", "trust": "South", "classes": [
    {"name": "3A", "pupils": [{"username": "eve", "name": "Eve E", "password": "tiger-lily"}]}]}]})";

std::string UrlEncode(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  return body;
}

Fields SignInForm(const std::string& login, const std::string& password) {
  return {{"grant_type", "password"},
          {"client_id", "3"},
          {"client_secret", kPasswordSecret},
          {"username", login},
          {"password", password}};
}

// `version` must be at least 1. For 3, only the last entry is undone, since the first entry
// belongs to version 2; the number written at the end makes the next School upgrade the file.
void MakeOlder(const std::string& path, int version) {
  // What each version from the second added, undone from the newest down.
  constexpr const char* kAdded[] = {
      "DROP TABLE feedback;",
      "DROP TABLE sign_in_places;",
      ("DROP TRIGGER results_counted; DROP TRIGGER results_uncounted; DROP TRIGGER results_recounted;"
       " DROP TABLE pupil_totals; DROP TRIGGER pupil_added; DROP TRIGGER pupil_changed; DROP TRIGGER pupil_removed;"
       " DROP TRIGGER class_added; DROP TRIGGER class_changed; DROP TRIGGER class_removed; DROP TABLE roster_changes;"
       " DROP INDEX ratings_by_app;"),
  };
  std::string script;
  // Newest first, as an upgrade adds them in the opposite order.
  for (auto undone = static_cast<int>(std::size(kAdded)); undone >= version; --undone) script += kAdded[undone - 1];
  script += fmt::format("PRAGMA user_version = {};", version);
  sqlite3* db = nullptr;
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

Fields With(Fields fields, const Fields& changes) {
  for (const auto& [name, value] : changes) fields[name] = value;
  return fields;
}

// The counts stand only in the topic's statistics. The list of answers has one entry whatever
// `asked` is, and the times don't change with it either.
Fields Game(int correct, int asked) {
  return {{"platform", "Practice|Linux|1.0.0"},
          {"game_id", "14"},
          {"questionsAnswered", R"({"qlist":[{"question":"1 + 1 = □","correct":true,"answer":"2"}]})"},
          {"topicstats[0][topic_key]", "add1"},
          {"topicstats[0][game_key]", "basic_addition"},
          {"topicstats[0][num_asked]", std::to_string(asked)},
          {"topicstats[0][num_correct]", std::to_string(correct)},
          {"topicstats[0][average_ans_time]", "2"},
          {"topicstats[0][total_time_taken]", "20"}};
}

std::string Answers(int count, std::size_t bytes) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) {
    list.push_back({{"question", std::string(bytes, 'q')}, {"correct", true}, {"answer", "2"}});
  }
  return Json{{"qlist", list}}.dump();
}

// A record without the member throws, so a missing member fails the test instead of shortening the
// list.
std::vector<Json> Column(const Json& records, const std::string& member) {
  std::vector<Json> column;
  for (const Json& record : records) column.push_back(record.at(member));
  return column;
}

Response Client::Send(const std::string& method, const std::string& target, const std::string& body,
                      const std::string& content_type) const {
  return school->Handle({method, target, {{"authorization", "Bearer " + token}, {"Content-Type", content_type}}, body});
}

Response Client::Post(const std::string& target, const Fields& fields) const {
  return Send("POST", target, UrlEncode(fields));
}

Json Client::Get(const std::string& target) const { return BodyOfSuccess(Send("GET", target), target); }

Json Client::Ask(const std::string& target, const Fields& fields) const {
  return BodyOfSuccess(Post(target, fields), target);
}

// The token must be set before the second request, which asks the school whose it is. The first
// goes out with an empty one.
Client SignIn(School& school, const std::string& login, const std::string& password) {
  Client client{&school};
  client.token = client.Ask("/oauth/token", SignInForm(login, password)).at("access_token");
  client.id = client.Get("/api/vadoriraru").at("pupil_id").dump();
  return client;
}

// The clock and the log work on members declared before the school, so they are there when it
// starts and outlive it. The log takes a lock because the school may write to it from several
// threads. The import comes before the sign-ins, which need the pupils.
SchoolTest::SchoolTest()
    : school(folder.File("school.db"), {.clock = [this] { return now.load(); },
                                        .password_client_secret = kPasswordSecret,
                                        .identity_client_secret = kIdentitySecret,
                                        .cheap_password_hashing = true,
                                        .log =
                                            [this](std::string_view line) {
                                              const std::lock_guard lock(log_mutex);
                                              log += std::string(line) + "\n";
                                            }}) {
  school.Import(kTwoSchools);
  ann = SignIn(school, "10#ann");
  ben = SignIn(school, "10#ben");
  cat = SignIn(school, "10#cat");
  dan = SignIn(school, "10#dan");
  eve = SignIn(school, "20#eve");
}

// Names no pupils, and those already in the class stay, signed in as they were.
void SchoolTest::SetHomework(const std::string& items) {
  school.Import(R"({"schools": [{"id": 10, "classes": [{"name": "3A", "homework": [)" + items + "]}]}]}");
}

// The first match, if several have the name.
Json SchoolTest::HomeworkNamed(const Client& pupil, const std::string& name) {
  for (const Json& homework : pupil.Get("/api/homework")) {
    if (homework["homework_name"] == name) return homework;
  }
  return nullptr;
}

}  // namespace vorby::school
