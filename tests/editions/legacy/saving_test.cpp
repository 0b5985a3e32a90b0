// The story menu's save on the device and with the school service: what is changed reaches the service once, however
// uploads and sign-ins meet, and nothing is lost or overwritten by less.
#include <gmock/gmock.h>

#include "editions/legacy/saving.h"
#include "engine/core/dates.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "pilot/pilot.h"
#include "school/school.h"
#include "service/bad_network.h"
#include "service/school_pilot.h"
#include "texts/language.h"

namespace vorby::legacy {
namespace {

using testing::HasSubstr;
using testing::Not;

// The name Sam signs in with: the school's id, a '#', then the username. The menu's sign-in and
// the direct requests below use the same one.
const std::string kSam = std::to_string(school::kDemonstrationSchoolId) + "#" + school::kOpenPupil.username;

/// What the school holds for Sam, as the story menu reads it.
Json Held(const std::string& path) {
  // Signs in with a token of its own at every call and asks the school directly, past the Saving
  // under test. What comes back is therefore what the service holds, not the menu's copy of it.
  HttpRequest request = HttpRequest::PostForm(
      "/oauth/token",
      {{"grant_type", "password"}, {"client_id", "3"}, {"username", kSam}, {"password", school::kOpenPupil.password}});
  const auto token = Json::Parse(AskSchool(PilotSchool(), request).body);
  const HttpRequest get = HttpRequest::Get(path).With("Authorization", "Bearer " + (*token)["access_token"].AsString());
  // A body that is not JSON gives an empty value, so a comparison fails instead of the test
  // breaking off.
  return Json::Parse(AskSchool(PilotSchool(), get).body).value_or(Json());
}

class StorySave : public testing::Test {
 protected:
  // The pilot is declared before the save, so it is built first and destroyed last; the save is
  // created only once the pilot exists.
  StorySave() : pilot_(PilotOptions{.stopOnError = false}) { save_ = Saving::Create(); }

  Saving& save() { return *save_; }
  void SignInAsSam() {
    save().StartLogin(kSam, school::kOpenPupil.password);
    // Waits for either outcome, so a refused sign-in ends the wait too and is then reported with
    // its error code.
    pilot_.WaitUntil([&] { return save().studentLogin || save().errorID != kNoError; });
    ASSERT_TRUE(save().loggedIn) << save().errorCode;
  }
  void Upload() {
    save().StartRoutine(save().DelayedSave());
    // The routine gets a frame before isSaving is looked at. A wait begun while the flag is still
    // false would end at once, before anything had been sent.
    pilot_.Step();
    pilot_.WaitUntil([&] { return !save().isSaving; });
  }

  Pilot pilot_;
  Ref<Saving> save_;
};

TEST_F(StorySave, SigningInBringsTheProfileScoresAndItemsAndChangesGoBack) {
  SignInAsSam();
  EXPECT_EQ(save().username, school::kOpenPupil.name);
  // The account holds 1000 coins, and signing in adds the first day's reward on top.
  EXPECT_EQ(save().coins, 1000 + save().dailyCoinGiveaway.front());
  save().SetScore("Lvl_t01", 650);
  ASSERT_TRUE(save().PurchaseCollectable("Col1_a02"));
  Upload();
  EXPECT_EQ(Held("/api/scores")["Lvl_t01"].AsInt(), 650);
  EXPECT_EQ(Held("/api/collectibles")["Col1_a02"].AsString(), "1");
  EXPECT_EQ(Held("/api/details")["coins"].AsInt(), save().coins);
  // Both queues must be empty after an upload that succeeded, or the same changes would be sent
  // again.
  EXPECT_TRUE(save().lSaves.empty());
  EXPECT_TRUE(save().cSaves.empty());
}

/// The story menu's own cap, which is lower than the school edition's.
TEST_F(StorySave, CoinsStayBetweenNoneAndTheCapAtLoginAndAfterEveryChange) {
  for (const auto& [stored, held] : {std::pair{12000, Saving::coinCap}, {-5, 0}, {250, 250}}) {
    // The last reward is dated today, so none is due at this login and the coins shown are the
    // stored ones, brought within bounds.
    prefs::SetString("PInfo",
                     ToJson(PlayerInfo{.name = "Vorby", .Daily_Coins = DateTime::Today().Format(), .coins = stored}));
    save().DoEverythingLocally();
    EXPECT_EQ(save().coins, held) << stored;
    EXPECT_EQ(save().pInfo.coins, held) << stored;
  }
  struct Change {
    int coins, change;
    bool done;
    int after;
  };
  // Going over the cap still counts as done: 9800 + 500 would be 10300 and is held at 9999. Going
  // below zero is refused whole: 30 - 50 leaves the 30 untouched, while 30 - 30 is allowed and
  // leaves none.
  for (const Change& c : {Change{9800, 500, true, 9999}, Change{30, -50, false, 30}, Change{30, -30, true, 0},
                          Change{9999, 1, true, 9999}}) {
    // The coins are kept twice, in the save and in the player's info, and the two must stay equal
    // after every change.
    save().coins = save().pInfo.coins = c.coins;
    EXPECT_EQ(save().ChangeCoins(c.change), c.done) << c.coins << " + " << c.change;
    EXPECT_EQ(save().coins, c.after) << c.coins << " + " << c.change;
    EXPECT_EQ(save().pInfo.coins, c.after) << c.coins << " + " << c.change;
  }
}

TEST_F(StorySave, AProfileSavedOnTheDeviceBeforeAFailedUploadIsSentNextTime) {
  SignInAsSam();
  const int coins = save().coins;
  const int held = Held("/api/details")["coins"].AsInt();
  save().ChangeCoins(-100);
  save().DoSave();
  SetFault(Fault::UploadsFail);
  Upload();
  EXPECT_EQ(Held("/api/details")["coins"].AsInt(), held);
  SetFault(Fault::None);
  // Nothing has changed since the first DoSave, so this one finds the same profile already on the
  // device. The 100 coins reach the service only if the failed upload was not taken for a
  // delivered one.
  save().DoSave();
  Upload();
  EXPECT_EQ(Held("/api/details")["coins"].AsInt(), coins - 100);
}

TEST_F(StorySave, AScoreThatCouldNotBeSentKeepsTheBetterOfTheTwoAndIsSentLater) {
  SignInAsSam();
  SetFault(Fault::UploadsFail);
  save().SetScore("Lvl_t01", 720);
  Upload();
  // Unsent scores are stored as id, '#', score, '#', one pair after another.
  EXPECT_THAT(prefs::GetString("offline_save"), HasSubstr("Lvl_t01#720#"));
  SetFault(Fault::None);
  // As after a restart: the table has only what the service had, lower, and nothing queued.
  save().lSaves.ClearList();
  for (Level& level : save().levels) {
    if (level.id == "Lvl_t01") level.score = 0;
    if (level.id == "Lvl_t02") level.score = 300;
  }
  // One pair for each outcome: 720 is better than the 0 in the table and replaces it, 100 is worse
  // than the 300 there and is dropped.
  prefs::SetString("offline_save", "Lvl_t01#720#Lvl_t02#100#");
  save().LoadOfflineSave();
  EXPECT_EQ(save().GetScore("Lvl_t01"), 720);
  EXPECT_EQ(save().GetScore("Lvl_t02"), 300) << "a higher score is never replaced by a lower one";
  // Loading uses up the stored text, so the same scores are not taken in twice.
  EXPECT_FALSE(prefs::Has("offline_save"));
  // The queue was cleared above, so the 720 can only go out if loading put it back there.
  Upload();
  EXPECT_EQ(Held("/api/scores")["Lvl_t01"].AsInt(), 720);
}

TEST_F(StorySave, UploadsWaitForOneAnotherSoThatNoScoreIsDropped) {
  SignInAsSam();
  save().SetScore("Lvl_t01", 500);
  // No frame is stepped before the second upload is started below, so the two meet, and the second
  // score is queued while the first is on its way.
  save().StartRoutine(save().DelayedSave());
  save().SetScore("Lvl_t02", 610);
  save().StartRoutine(save().DelayedSave());
  pilot_.Step();
  pilot_.WaitUntil([&] { return !save().isSaving; });
  // Leaves time for the second upload, should isSaving drop for a moment between the two.
  pilot_.Wait(1);
  EXPECT_EQ(Held("/api/scores")["Lvl_t01"].AsInt(), 500);
  EXPECT_EQ(Held("/api/scores")["Lvl_t02"].AsInt(), 610);
  EXPECT_TRUE(save().lSaves.empty());
}

TEST_F(StorySave, ASignInWhoseDownloadsFailIsAFailure) {
  SetFault(Fault::ServerError);
  save().StartLogin(kSam, school::kOpenPupil.password);
  pilot_.WaitUntil([&] { return save().errorID != kNoError; });
  EXPECT_FALSE(save().loggedIn);
  EXPECT_FALSE(save().passedLogin);
}

TEST_F(StorySave, AWrongPasswordIsRefusedAndAnUnreachableSchoolIsNot) {
  save().StartLogin(kSam, "not-the-password");
  pilot_.WaitUntil([&] { return save().errorID != kNoError; });
  EXPECT_EQ(save().errorID, kRefused);
  // The refusal has to be cleared, or the next wait would end at once on the old error.
  save().errorID = kNoError;
  SetFault(Fault::Unreachable);
  save().StartLogin(kSam, school::kOpenPupil.password);
  pilot_.WaitUntil([&] { return save().errorID != kNoError; });
  EXPECT_EQ(save().errorID, kUnreachable);
}

TEST_F(StorySave, TheSchoolIdentityIsNeverLogged) {
  // At the most talkative level, so that a line written only for debugging is caught as well.
  log::SetLevel(log::Level::Debug);
  testing::internal::CaptureStderr();
  save().StartRoutine(save().WondeLogin("identity-of-a-pupil"));
  pilot_.WaitUntil([&] { return !save().doingLogin; });
  const std::string logged = testing::internal::GetCapturedStderr();
  // The level is shared by the whole program, so it is put back for the tests that follow.
  log::SetLevel(log::Level::Info);
  // Shows that the request was logged at all; without it, an empty log would pass the next check.
  EXPECT_THAT(logged, HasSubstr("wonde-upi"));
  EXPECT_THAT(logged, Not(HasSubstr("identity-of-a-pupil")));
}

TEST_F(StorySave, AnItemOwnedIsNeverPaidForAgain) {
  save().DoEverythingLocally();
  const int coins = save().coins;
  const Collectable& yunna = save().collectables[1];
  EXPECT_TRUE(save().PurchaseCollectable(yunna.id));
  EXPECT_FALSE(save().PurchaseCollectable(yunna.id));
  // Two attempts, one payment: the refused second one takes nothing.
  EXPECT_EQ(save().coins, coins - yunna.cost);
  save().coins = 0;
  EXPECT_FALSE(save().PurchaseCollectable("Col1_a14")) << "too dear";
  EXPECT_EQ(save().PurchaseProgress(CollectableType::Avatar).first, 2);
}

TEST_F(StorySave, ScoresRaiseTheLevelsTrophyAndThePlanetsOnlyWhenEveryLevelHasOne) {
  save().DoEverythingLocally();
  // Gives -1 for an id that is not in the table, which matches no expected band, so a mistyped id
  // fails the test.
  const auto band = [&](std::string_view id) {
    for (const Achievement& a : save().achievements) {
      if (a.id == id) return a.unlocked;
    }
    return -1;
  };
  save().SetScore("Lvl_a01", 650);
  EXPECT_EQ(band("Ach_a01"), 2);
  // Three of the planet's four levels have no trophy yet, so the planet has none either.
  EXPECT_EQ(band("Ach_Rurore"), 0);
  save().SetScore("Lvl_a01", 300);
  EXPECT_EQ(save().GetScore("Lvl_a01"), 650) << "only a better score counts";
  // The four levels now stand at 650, 900, 900 and 900, and the 650 holds the planet at band 2.
  for (const char* id : {"Lvl_a02", "Lvl_a03", "Lvl_a04"}) save().SetScore(id, 900);
  EXPECT_EQ(band("Ach_Rurore"), 2) << "the weakest level's band";
  EXPECT_EQ(PlanetOf("Lvl_pr03"), PlanetId::Vevuzi);
  EXPECT_EQ(PlanetOf("Lvl_mechanus01"), PlanetId::Meso);
  EXPECT_EQ(PlanetOf("Lvl_daverod01"), std::nullopt);
}

TEST_F(StorySave, TheDailyRewardGrowsDayByDayAndStartsAgainAfterAGap) {
  save().DoEverythingLocally();
  const std::vector<int>& days = save().dailyCoinGiveaway;
  // Sets the last claim back by that many days with the given streak, then claims. The streak is
  // the index of the reward last given: after 2, the next day pays days[3], and after the last
  // index it begins again at days[0].
  const auto claimAfter = [&](int daysAgo, int streak) {
    save().pInfo.Daily_Coins = DateTime::Today().AddDays(-daysAgo).Format();
    save().pInfo.Coin_Streak = streak;
    return save().DailyCoins();
  };
  EXPECT_EQ(claimAfter(1, 2), days[3]);
  EXPECT_EQ(save().pInfo.Coin_Streak, 3);
  EXPECT_EQ(claimAfter(1, static_cast<int>(days.size()) - 1), days[0]);
  EXPECT_EQ(claimAfter(2, 4), days[0]);
  // The claim just above moved the date to today.
  EXPECT_EQ(save().DailyCoins(), 0) << "once a day";
}

TEST_F(StorySave, TheQuizHasItsQuestionsInEveryLanguageAndABadLanguageReadsAsEnglish) {
  for (const int language : {kTurkish, 9, -1}) {
    prefs::SetInt("UserLanguage", language);
    // Blanks the questions first, so that a text found afterwards was written by this ParseInfo
    // and not left from the language before.
    for (AssessmentQuestion& question : save().firstAssessment.allQuestions) question = {};
    save().ParseInfo();
    for (const AssessmentQuestion& question : save().firstAssessment.allQuestions) {
      EXPECT_FALSE(question.question.empty()) << language << ", " << question.questionID;
      EXPECT_FALSE(question.answers[3].empty()) << language << ", " << question.questionID;
    }
  }
  EXPECT_EQ(save().firstAssessment.allQuestions[0].questionID, "Q1");
  EXPECT_EQ(save().firstAssessment.allQuestions[17].questionID, "Q18");
  EXPECT_EQ(save().levels[0].name, "Balancing Boxes") << "language 9 reads as English";
}

}  // namespace
}  // namespace vorby::legacy

namespace vorby::legacy {
namespace {

TEST(StorySaveQuitting, WaitsForTheStoryMenusSaveOnItsWay) {
  Runtime run;
  const Ref<Saving> save = Saving::Create();
  // Stands in for an upload under way, with no service needed. Quitting must hold through five
  // frames and then go through on the first frame after the flag drops.
  save->isSaving = true;
  Quit();
  for (int frame = 0; frame < 5; ++frame) run.Step();
  EXPECT_FALSE(run.finished());
  save->isSaving = false;
  run.Step();
  EXPECT_TRUE(run.finished());
}

}  // namespace
}  // namespace vorby::legacy
