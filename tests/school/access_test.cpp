// Who gets in, what is refused, and what is kept secret.
#include <chrono>
#include <ctime>
#include <future>
#include <sstream>

#include <fmt/chrono.h>

#include "school/common/text.h"
#include "school/routes/routes.h"
#include "scratch_folder.h"
#include "test_school.h"

namespace vorby::school {
namespace {

using Access = SchoolTest;

Response IdentitySignIn(School& school, const std::string& secret, const std::string& identity) {
  const Fields form = {{"grant_type", "client_credentials"}, {"client_id", "1"}, {"client_secret", secret}};
  return school.Handle({"POST", "/oauth/token", {{"wonde-upi", identity}}, UrlEncode(form)});
}

TEST_F(Access, OnlyTheRightPasswordSchoolAndClientGetAToken) {
  const Fields wrong[] = {{{"password", "tiger"}},   {{"password", ""}},          {{"username", "20#ann"}},
                          {{"username", "ann"}},     {{"username", "10#nobody"}}, {{"username", "10#' OR 1=1 --"}},
                          {{"client_secret", "no"}}, {{"client_secret", ""}},     {{"client_id", "1"}}};
  for (const Fields& change : wrong) {
    EXPECT_EQ(ann.Post("/oauth/token", With(SignInForm("10#ann"), change)).status, 401) << UrlEncode(change);
  }
  const Client again = SignIn(school, "10#Ann ");
  const Json details = again.Get("/api/details");
  EXPECT_EQ(details["name"], "Ann A");
  EXPECT_EQ(details["username"], "ann");
  EXPECT_NE(again.token, ann.token);
}

Response SignInFrom(School& school, const std::string& address, const std::string& login,
                    const std::string& password = kPassword, const std::string& cookie = "") {
  Headers headers;
  if (!cookie.empty()) headers["Cookie"] = "theme=dark; " + cookie;
  return school.Handle({"POST", "/oauth/token", headers, UrlEncode(SignInForm(login, password)), false, address});
}

/// The cookie that a sign-in's reply sets, as the device sends it back.
std::string CookieOf(const Response& reply) {
  const std::string& set = reply.headers.at("Set-Cookie");
  return set.substr(0, set.find(';'));
}

TEST_F(Access, FailuresMakeTheFailingSenderWaitLongerAndLongerAndNoOtherSender) {
  const std::string wrong = "tiger-lil";
  for (const char* login : {"10#ann", "10#nobody"}) {
    Response reply;
    for (int i = 0; i < 5; ++i) {
      reply = SignInFrom(school, "10.0.0.1", login, wrong);
      EXPECT_EQ(reply.status, 401) << login;
    }
    EXPECT_EQ(reply.body, SignInFrom(school, "10.0.0.2", "10#ben", wrong).body);  // No name is told from another.
    // However the name is spelt, it is the same pupil.
    for (const std::string& spelling :
         {std::string(login), "010#" + std::string(login + 3), "10#" + std::string(login + 3) + " "}) {
      const Response waiting = SignInFrom(school, "10.0.0.1", spelling, kPassword);
      EXPECT_EQ(waiting.status, 429) << spelling;
      EXPECT_EQ(waiting.headers.at("Retry-After"), "1");
      EXPECT_EQ(Json::parse(waiting.body)["retry_after"], 1);
    }
    EXPECT_EQ(SignInFrom(school, "10.0.0.1", "10#cat").status, 200);  // The address itself is not barred yet.
  }
  EXPECT_EQ(SignInFrom(school, "10.0.0.3", "10#ann").status, 200);  // Nor is Ann anywhere else.
  now += 1;
  EXPECT_EQ(SignInFrom(school, "10.0.0.1", "10#ann", wrong).status, 401);
  EXPECT_EQ(SignInFrom(school, "10.0.0.1", "10#ANN").headers.at("Retry-After"), "2");
  now += 2;
  EXPECT_EQ(SignInFrom(school, "10.0.0.1", "10#ann").status, 200);
  EXPECT_EQ(SignInFrom(school, "10.0.0.1", "10#ann", wrong).status, 401);  // Success forgave her failures there.

  // Made-up names from a shared address hold back that address, but not those who have signed in there before.
  EXPECT_EQ(SignInFrom(school, "10.0.0.9", "10#cat").status, 200);
  for (int i = 0; i < 40; ++i) SignInFrom(school, "10.0.0.9", fmt::format("10#guess{}", i), wrong);
  EXPECT_EQ(SignInFrom(school, "10.0.0.9", "10#dan").status, 429);
  EXPECT_EQ(SignInFrom(school, "10.0.0.9", "10#cat").status, 200);
  EXPECT_EQ(SignInFrom(school, "10.0.0.8", "10#dan").status, 200);
}

TEST_F(Access, AClassmateGuessingForTenMinutesNeverKeepsThePupilOut) {
  constexpr const char* kShared = "10.0.0.5";  // The school's one address, which the guesser shares.
  constexpr const char* kElsewhere = "10.0.0.6";
  constexpr const char* kHome = "10.0.0.7";
  const std::string tablet = CookieOf(SignInFrom(school, kShared, "10#ann"));
  EXPECT_EQ(SignInFrom(school, kHome, "10#ann").status, 200);
  int refused = 0, bare_refused = 0;
  const Time start = now;
  int guesses = 0, answered = 0;
  for (int second = 0; second < 10 * kMinute; ++second, ++now) {
    for (int i = 0; i < 10; ++i) {
      for (const char* from : {kShared, kElsewhere}) {
        answered += SignInFrom(school, from, fmt::format("{}#ann", i % 2 ? "10" : "010"), "guess").status == 401;
        ++guesses;
      }
    }
    if (second % 2 != 0) continue;
    // Her tablet, which keeps the cookie, and her home.
    refused += SignInFrom(school, kShared, "10#ann", kPassword, tablet).status != 200;
    refused += SignInFrom(school, kHome, "10#ann").status != 200;
    // A client that keeps no cookie there is told from him by nothing but the password: it waits as he does.
    bare_refused += SignInFrom(school, kShared, "10#ann").status != 200;
  }
  EXPECT_EQ(refused, 0);
  EXPECT_GT(bare_refused, 0);
  // Each of his addresses was answered a handful of times, and refused the rest.
  EXPECT_LT(answered, 40) << "of " << guesses;
  EXPECT_EQ(SignInFrom(school, kShared, "10#ann", kPassword, tablet).status, 200);

  // Each address's refusals are logged once a minute, with a count.
  std::istringstream lines(log);
  int refusal_lines = 0;
  bool counted = false;
  for (std::string line; std::getline(lines, line);) {
    if (!Contains(line, kElsewhere) || !Contains(line, "429")) continue;
    ++refusal_lines;
    counted = counted || Contains(line, "more like it");
  }
  EXPECT_LE(refusal_lines, 2 * (now - start) / kMinute + 2);
  EXPECT_TRUE(counted);
}

// Were the password that last signed her in there let through the count, each of his guesses would be checked at once,
// and the one that got in would tell him her password.
TEST_F(Access, AGuesserWhereThePupilHasSignedInIsNotLetThroughWhenHeHitsHerPassword) {
  constexpr const char* kShared = "10.0.0.5";
  ASSERT_EQ(SignInFrom(school, kShared, "10#ann").status, 200);
  for (int i = 0; i < 50; ++i) SignInFrom(school, kShared, "10#ann", fmt::format("guess-{}", i));
  EXPECT_EQ(SignInFrom(school, kShared, "10#ann").status, 429);
}

TEST_F(Access, TriesArrivingTogetherAreAllCounted) {
  std::vector<std::future<int>> tries;
  for (int i = 0; i < 32; ++i) {
    tries.push_back(
        std::async(std::launch::async, [&] { return SignInFrom(school, "10.0.0.1", "10#ann", "x").status; }));
  }
  int failed = 0;
  for (auto& status : tries) failed += status.get() == 401;
  EXPECT_LE(failed, 5);
}

TEST(SignInTime, AnUnknownNameTakesAsLongAsAWrongPassword) {
  School school(":memory:");
  school.Import(R"({"schools": [{"id": 1, "name": "S", "classes": [{"name": "C", "pupils": [
      {"username": "ann", "name": "Ann", "password": "tiger-lily"}]}]}]})");
  // The work each sign-in costs is the processor time it takes (the hashing runs on the calling thread), which other
  // work on a busy machine does not lengthen as it does the time on the clock.
  const auto processor = [] {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  };
  const auto took = [&](const std::string& login, int i) {
    const auto start = processor();
    EXPECT_EQ(SignInFrom(school, fmt::format("10.1.{}.{}", login.size(), i), login, "wrong-one").status, 401);
    return processor() - start;
  };
  // The tries take turns, so that whatever else slows the machine falls on both names alike.
  auto nobody = std::chrono::nanoseconds::max(), ann = nobody;
  for (int i = 0; i < 5; ++i) {
    nobody = std::min(nobody, took("1#nobody", i));
    ann = std::min(ann, took("1#ann", i));
  }
  EXPECT_GT(nobody * 2, ann);
  EXPECT_GT(ann * 2, nobody);
}

TEST_F(Access, AnIdentitySignsInOnlyWithItsConfiguredSecret) {
  const Json token = Json::parse(IdentitySignIn(school, kIdentitySecret, kAnnsIdentity).body);
  EXPECT_EQ((Client{&school, token.at("access_token")}.Get("/api/details")["name"]), "Ann A");
  EXPECT_EQ(IdentitySignIn(school, kPasswordSecret, kAnnsIdentity).status, 401);
  EXPECT_EQ(IdentitySignIn(school, kIdentitySecret, "").status, 401);

  School unconfigured(":memory:", {.cheap_password_hashing = true});
  unconfigured.Import(kTwoSchools);
  EXPECT_EQ(IdentitySignIn(unconfigured, "", kAnnsIdentity).status, 401);
}

TEST_F(Access, EveryPupilRouteRefusesAMissingWrongOrExpiredToken) {
  now += 366 * kDay;
  for (const Route& route : AllRoutes()) {
    // A family at home has no token to send with its feedback.
    if (!route.path.starts_with("/api/") || route.path == "/api/feedback") continue;
    const std::string method(route.method);
    const std::string target = fmt::format(fmt::runtime(route.path), 1, 1);
    EXPECT_EQ(school.Handle({method, target}).status, 401) << target;
    EXPECT_EQ((Client{&school, "guess"}.Send(method, target).status), 401) << target;
    EXPECT_EQ(ann.Send(method, target).status, 401) << target;
  }
}

TEST_F(Access, ATokenEndsWhenSignedOutOrUnusedForATerm) {
  for (int week = 0; week < 30; week += 10) {
    now += 10 * 7 * kDay;
    EXPECT_EQ(ann.Send("GET", "/api/test").status, 200) << week;
  }
  EXPECT_EQ(ben.Send("GET", "/api/test").status, 401);
  EXPECT_EQ(ann.Post("/api/signout").status, 200);
  EXPECT_EQ(ann.Send("GET", "/api/test").status, 401);
  EXPECT_EQ(ann.Post("/api/signout").status, 401);
}

TEST_F(Access, APupilCannotActAsAnother) {
  EXPECT_EQ(ann.Post("/api/getworksheettask", {{"id", ben.id}, {"code", "x"}}).status, 403);
  EXPECT_EQ(ann.Post("/api/uploadAvatar", {{"id", ben.id}}).status, 403);
  EXPECT_EQ(ann.Post("/api/duels/accept", {{"pupil_id", ben.id}, {"duel_id", "1"}}).status, 403);
  const Headers mixed = {{"Authorization", "Bearer " + ben.token}, {"wonde-upi", kAnnsIdentity}};
  EXPECT_THAT(school.Handle({"GET", "/api/details", mixed}).body, HasSubstr("Ben B"));
}

TEST_F(Access, AMalformedOrOversizedUploadStoresNothing) {
  const Fields faults[] = {
      {{"game_id", "777"}},
      {{"game_id", "14x"}},
      {{"platform", ""}},
      {{"platform", "\xff\xfe"}},
      {{"level_reached", "99999999999"}},
      {{"is_duel", "true"}},
      {{"questionsAnswered", "{"}},
      {{"questionsAnswered", std::string(100'000, '[')}},
      {{"topicstats[0][num_correct]", "-1"}},
      {{"topicstats[0][total_time_taken]", "soon"}},
      {{"topicstats[1][topic_key]", "add2"}},
      {{"topicstats[5][num_asked]", "3"}},
  };
  for (const Fields& fault : faults) {
    EXPECT_EQ(ann.Post("/api/submissions", With(Game(7), fault)).status, 400) << UrlEncode(fault).substr(0, 80);
  }
  EXPECT_EQ(ann.Send("POST", "/api/submissions", UrlEncode(Game(7)) + "&x=%4").status, 400);
  EXPECT_EQ(ann.Post("/api/submissions", With(Game(7), {{"x", std::string(kMaxBodyBytes, 'x')}})).status, 413);
  EXPECT_THAT(ann.Get("/api/topicstats/stats"), IsEmpty());

  // This one is refused only after its score has been written.
  EXPECT_EQ(ann.Post("/api/scores", {{"level_id", "Lvl_a01"}, {"score", "900"}, {"assignment_id", "x"}}).status, 400);
  EXPECT_THAT(ann.Get("/api/scores"), IsEmpty());
}

TEST_F(Access, NoRouteFailsOnRubbish) {
  for (const Route& route : AllRoutes()) {
    for (const char* type : {"application/json", "multipart/form-data; boundary=", "multipart/form-data", ""}) {
      for (const char* body :
           {"", "null", "[]", "{\"game_id\":\"2\"}", "\r\n--\r\n----", "=&&=&id=&save=3&playerexp=[]"}) {
        const std::string target = fmt::format(fmt::runtime(route.path), -1, ann.id);
        EXPECT_LT(ann.Send(std::string(route.method), target, body, type).status, 500) << target << ' ' << body;
      }
    }
  }
}

TEST_F(Access, TheLogHasTheTimeTheSenderThePupilTheRouteAndTheStatusAndNoSecret) {
  log.clear();
  SignInFrom(school, "10.0.0.5", "10#ann", "wrong");
  IdentitySignIn(school, kIdentitySecret, kAnnsIdentity);
  ann.Send("GET", "/api/duels/scores/4/" + ann.id + "?pin=1234");
  ann.Send("GET", "/" + ann.token);
  const std::time_t seconds = now;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const std::string time = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", utc);
  EXPECT_EQ(log, fmt::format("{0} 10.0.0.5 pupil - POST /oauth/token 401\n"
                             "{0} - pupil {1} POST /oauth/token 200\n"
                             "{0} - pupil {1} GET /api/duels/scores/{{}}/{{}} 404\n"
                             "{0} - pupil - unknown route 404\n",
                             time, ann.id));
}

TEST(DatabaseFile, IsPrivateAndHoldsNoPasswordTokenOrIdentity) {
  const ScratchFolder folder;
  const std::string path = folder.File("school.db");
  std::string token;
  {
    School school(path);
    school.Import(kTwoSchools);
    token = SignIn(school, "10#ann").token;
  }
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  const auto holds = [&](const std::string& text) { return bytes.str().find(text) != std::string::npos; };
  EXPECT_TRUE(holds("$argon2id$v=19$m=19456,t=2"));
  EXPECT_FALSE(holds(kPassword));
  EXPECT_FALSE(holds(token));
  EXPECT_FALSE(holds(kAnnsIdentity));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace vorby::school
