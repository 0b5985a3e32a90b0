/*
 * Follows a pupil from the start-up checks through signing in to logging out, with the school
 * answering in the process. A reply put in `canned` takes the place of the school's at that path,
 * `told` holds the notices given to the game and `sent` the requests made. Changed settings and
 * start-up replies are followed by a restart before they are checked. Several tests then compare
 * the save object with what the school holds.
 */
#include "engine/core/strings.h"
#include "service/fixture.h"
#include "service/internals.h"
#include "service/notices.h"
#include "service/site.h"
#include "service/zura_stats.h"

namespace vorby {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SignInTest = SaveTest;

TEST_F(SignInTest, StartUpChecksFindTheSchoolAndSurviveRubbish) {
  pilot->Step(2);
  EXPECT_EQ(save->storeVersionNo, save->appVersionNo);
  EXPECT_EQ(save->allSchools->at(0).school_name, school::kDemonstrationSchoolName);
  EXPECT_GT(save->seasonEnd, DateTime::Now());

  // The status is 200 on purpose: the page must be rejected for its content, as a filter's page
  // that comes in place of the real answer would be.
  canned["/options/app_version_number"] = canned["/avaliableschools"] = {200, "<html>Blocked.</html>"};
  canned["/options/app_storymodes"] = {200, "0,1,x,0"};
  Restart();
  pilot->Step(2);
  EXPECT_EQ(save->storeVersionNo, "Unable to connect.");
  EXPECT_THAT(save->allSchools, testing::Optional(IsEmpty()));
  EXPECT_FALSE(save->allAppInfo[kSpellingApp].storyMode);
  EXPECT_TRUE(save->allAppInfo[kFractionsApp].storyMode) << "the list is only read as far as it makes sense";
}

TEST_F(SignInTest, TheBackendSettingChoosesTheSite) {
  // No backend is set at first, which gives the live site. The test address loses its closing
  // slash, since callers append paths such as "/oauth/token" that begin with one.
  options.settings = {{setting::kLiveSite, "https://live"}, {setting::kTestSite, "https://test/"}};
  Restart();
  EXPECT_EQ(Site::FromSettings().address, "https://live");
  options.settings[setting::kBackend] = "local";
  Restart();
  EXPECT_EQ(Site::FromSettings().address, "https://test");
}

TEST_F(SignInTest, APupilGetsTheirDataAndNoSecretIsLogged) {
  testing::internal::CaptureStderr();
  // Debug is the level under test because it logs requests; it is set back before the first
  // expectation, so later tests are not affected.
  log::SetLevel(log::Level::Debug);
  SignIn(*pilot, "sam");
  pilot->Wait(3);
  log::SetLevel(log::Level::Info);
  const std::string logged = testing::internal::GetCapturedStderr();

  EXPECT_EQ(LastField("/oauth/token", "username"), "1#sam");
  EXPECT_EQ(save->loginUsername, "Sam");
  EXPECT_EQ(save->allAppInfo[kAdditionApp].abilityLevel, 10);
  EXPECT_EQ(save->allAppInfo[kAdditionApp].endlessRating, 6);
  EXPECT_THAT(save->classclashdata, Not(IsEmpty()));
  EXPECT_THAT(told, testing::IsSupersetOf({"Login.LoginTimer", "Login.Return"}));
  EXPECT_TRUE(save->passedLogin && !save->runTimer);
  EXPECT_FALSE(save->HasUnlockedTrophy("T21"));

  const std::string token = SentTo("/api/details").at(0).Header("Authorization").substr(std::strlen("Bearer "));
  // Shows that requests were logged at all; without it the loop below would also pass on an empty
  // log.
  EXPECT_THAT(logged, HasSubstr("/api/homework: 200"));
  // `c_str()` makes all four entries the same type, which the braced list needs.
  for (const std::string secret : {token.c_str(), "rocket", "1234", "Sam"}) EXPECT_THAT(logged, Not(HasSubstr(secret)));
}

TEST_F(SignInTest, EachFailureHasItsErrorAndLeavesNothingOfThePupil) {
  // The same path can give different errors: a token request refused with 400 is error 1, while a
  // 500, or a 200 whose body has no token, is error 2.
  const struct {
    const char* path;
    HttpResponse answer;
    int errorID;
  } kCases[] = {
      {"/oauth/token", {400}, 1}, {"/oauth/token", {500}, 2},         {"/oauth/token", {200, "{}"}, 2},
      {"/api/test", {401}, 5},    {"/api/vadoriraru", {200, "<"}, 3}, {"/api/getlearnsave", {0}, 3},
  };
  for (const auto& test : kCases) {
    // The whole map is replaced, so the failure of the case before is gone and the other paths are
    // answered by the school again.
    canned = {{test.path, test.answer}};
    Finish(save->ZavadLogin("sam", "rocket", 1));
    EXPECT_EQ(told.back(), fmt::format("Login.Error {}", test.errorID)) << test.path;
    EXPECT_FALSE(save->loggedIn || save->doingLogin || save->runTimer);
  }
  canned.clear();
  Finish(save->ZavadLogin("sam", "wrong", 1));
  EXPECT_EQ(told.back(), "Login.Error 1");
  // Another pupil signs in after all of Sam's failures; a rating other than 0 would be left over
  // from Sam.
  SignIn(*pilot, "noah");
  EXPECT_EQ(save->allAppInfo[kAdditionApp].rating, 0);
}

TEST_F(SignInTest, CancellingEndsOnlyARunningSignIn) {
  save->ZavadLogin("sam", "rocket", 1);
  // No frame has been played since the sign-in began, so it is still running and the cancel takes
  // effect.
  save->CancelLogin("400", LoginError::kCancelled);
  pilot->Wait(1);
  EXPECT_EQ(told.back(), "Login.Error 6");
  EXPECT_FALSE(save->loggedIn);
  EXPECT_TRUE(save->allSchools) << "the start-up checks go on";

  SignIn(*pilot, "sam");
  // The sign-in is over by now, so the same call must change nothing.
  save->CancelLogin("408", LoginError::kTimedOut);
  EXPECT_TRUE(save->loggedIn);
}

TEST_F(SignInTest, AnIdentityNeedsItsSecretAndOutlastsLaterFailures) {
  Finish(save->WondeLogin("A1"));
  // Without the client secret the sign-in gives up before it sends a request.
  EXPECT_THAT(SentTo("/oauth/token"), IsEmpty());
  EXPECT_EQ(told.back(), "Login.Error 2");

  options.settings[setting::kIdentityClientSecret] = "secret";
  Restart();
  // The secret has to equal the one in the settings, and the pupil's identity the one given to
  // `WondeLogin`.
  school::School own(":memory:", {.identity_client_secret = "secret", .cheap_password_hashing = true});
  own.Import(R"({"schools": [{"id": 2, "name": "Hill", "classes": [{"name": "One",
                 "pupils": [{"username": "ada", "name": "Ada", "identity": "A1"}]}]}]})");
  http::SetTransport([&](const HttpRequest& request) {
    sent.push_back(request);
    // Both requests come after the token has been granted; their failure must neither sign the
    // pupil out nor drop the identity from the header of later requests.
    const bool failing = request.url == "/api/classroomsettings" || request.url == "/api/getpupilrank";
    return failing ? HttpResponse{500} : AskSchool(own, request);
  });
  Finish(save->WondeLogin("A1"));
  Finish(save->GetRankData(screen));
  Save();
  EXPECT_TRUE(save->loggedIn);
  EXPECT_EQ(save->loginUsername, "Ada");
  EXPECT_EQ(sent.back().Header("wonde-upi"), "A1");
}

TEST_F(SignInTest, TheTeachersSwitchesAreAskedForUntilTheyCome) {
  canned["/api/classroomsettings"] = {500};
  RestartAs("sam");
  canned["/api/classroomsettings"] = {200, R"({"storymode_enabled": false})"};
  // Waits for one retry period, half of another and a second more: with a period of 20 that would
  // be 31 seconds.
  pilot->Wait(kRetrySeconds * 3 / 2 + 1);
  EXPECT_FALSE(save->classSettings.storymode_enabled);
}

TEST_F(SignInTest, OddRecordsAreReadKindly) {
  // The coins are above the cap and come back as 999,999; "{" is not valid JSON, so the pet keeps
  // its default colour.
  canned["/api/vadoriraru"] = {200, R"({"pupil_id": 1, "coins": 1500000, "equipped_items": "{", "last_save": "?"})"};
  canned["/api/scores"] = {200, R"({"LT10": 420, "LT1": null})"};
  // The list is JSON inside a JSON string, with the id as text and the switch as a number. App
  // "14" is not in it and so counts as enabled.
  canned["/api/classroomsettings"] = {200, R"({"services_enabled": "[{\"service_id\":\"12\",\"enabled\":0}]"})"};
  SignIn(*pilot, "sam");
  EXPECT_EQ(save->coins, 999'999);
  EXPECT_EQ(PetStats().customisation.leftColorId, "@1");
  EXPECT_EQ(save->FindLevel("LT1")->score, 0);
  EXPECT_EQ(save->FindLevel("LT10")->score, 420);
  EXPECT_FALSE(save->classSettings.AppEnabled("12"));
  EXPECT_TRUE(save->classSettings.AppEnabled("14"));
}

TEST_F(SignInTest, TheDailyRewardFollowsTheStreak) {
  const struct {
    // `day` is an index into `dailyCoinGiveaway`, and -1 means no reward today. A streak of 2 from
    // yesterday gives day 3, and 6 wraps round to 0. A missed day, or a streak out of range such
    // as 99 or -5, starts again at 0; 99 is not simply wrapped, as 100 modulo 7 would give 2.
    int daysAgo, streak, day;
  } kCases[] = {{0, 2, -1}, {1, 2, 3}, {1, 6, 0}, {2, 3, 0}, {1, 99, 0}, {1, -5, 0}};
  for (const auto& test : kCases) {
    canned["/api/vadoriraru"] = {200, fmt::format(R"({{"pupil_id": 1, "daily_coins": "{}", "coin_streak": {}}})",
                                                  DateTime::Now().AddDays(-test.daysAgo).Format(), test.streak)};
    RestartAs("sam");
    // The record holds no coins, so the total is the reward alone.
    EXPECT_EQ(save->coins, test.day < 0 ? 0 : save->dailyCoinGiveaway[test.day]) << test.streak;
    if (test.day >= 0) EXPECT_THAT(told, Contains(fmt::format("DailyRewardPopup.DailyPopup {}", test.day)));
  }
}

TEST_F(SignInTest, LoggingOutLeavesNothingOfThePupilButLosesNoCoins) {
  SignIn(*pilot, "noah");
  save->ChangeCoins(77);
  const int coins = save->coins;
  // No save is asked for after this, so `LogOut` itself has to send the item and the coins.
  PetStats().AddItem("h1");
  const std::string token = save->internals().client.accessToken;
  save->LogOut();
  // The old save object must be gone and a new one in its place.
  pilot->WaitUntil([&] { return !save && ZavadSave::save; });
  EXPECT_FALSE(ZavadSave::save->loggedIn || PetStats().CheckIfOwned("h1"));
  pilot->Wait(1);
  // The old token is tried at the school directly: logging out has to end it there, not just
  // forget it on the device.
  EXPECT_EQ(PilotSchool().Handle({"GET", "/api/test", {{"Authorization", "Bearer " + token}}}).status, 401);

  // With an empty data folder, the coins and the item can only come from the school.
  options.dataFolder = folder.path + "/another device";
  RestartAs("noah");
  EXPECT_EQ(save->coins, coins);
  EXPECT_TRUE(PetStats().CheckIfOwned("h1"));
}

}  // namespace
}  // namespace vorby
