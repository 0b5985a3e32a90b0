/*
 * Checks that what a pupil earns reaches the school once, whatever fails on the way. Tests change
 * the save object, call `Save` and look at the requests sent, the notice told and what the school
 * has stored. Uploads are made to fail through `canned`; clearing it lets the next save or sign-in
 * send what was held back. Restarting with the same data folder brings back unsent results, while
 * a new folder shows only what the school has.
 */
#include <fstream>

#include "service/fixture.h"
#include "service/site.h"
#include "service/zura_stats.h"

namespace vorby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kSubmissions[] = "/api/submissions";

class UploadTest : public SaveTest {
 protected:
  UploadTest() {
    SignIn(*pilot, "noah");
    save->currentApp = kAdditionApp;
    // The requests of the sign-in are dropped, so `PathsPosted` lists only what the test itself
    // uploads.
    sent.clear();
  }

  /// Changes one of everything, and gives the coins that the pupil then has.
  int PlayALittleOfEverything() {
    save->SetScore("Lvl_m07", 850);
    save->UpdatePlayerXP(14, 120);
    save->UpdateRatingProgress("14", 3);
    save->CurrentApp().rating = 700;
    // The rating is assigned directly, so the flag that marks it for upload has to be set by hand.
    save->ratingChanged[kAdditionApp] = true;
    save->playerLearnSaves = {{"14", "bonds", 2}};
    // Seven right out of nine asked: `ExpectEverythingBack` finds the 7 as the homework's score
    // and the 9 at the school.
    save->aSub = Played("add1", 7, 9, std::to_string(HomeworkNamed("Quick adding")->id));
    PetStats().AddItem("h1");
    PetStats().customisation.hatId = "h1";
    PetStats().age = 2;
    Save();
    // Read after the save, because a submission can itself earn coins.
    return save->coins;
  }

  void ExpectEverythingBack(int coins) {
    EXPECT_EQ(save->coins, coins);
    EXPECT_EQ(save->FindLevel("Lvl_m07")->score, 850);
    EXPECT_TRUE(save->HasUnlockedTrophy("TLvl_m07"));
    EXPECT_EQ(save->pExp.at(0).playerEXP, 120);
    EXPECT_EQ(save->allAppInfo[kAdditionApp].rating, 700);
    EXPECT_EQ(save->allAppInfo[kAdditionApp].progress, 3);
    EXPECT_TRUE(save->CheckLearnSave("14", "bonds"));
    EXPECT_EQ(HomeworkNamed("Quick adding")->combinedScore, 7);
    EXPECT_TRUE(PetStats().CheckIfOwned("h1") && PetStats().CheckIfEquipped("h1"));
    EXPECT_EQ(PetStats().state, ZuraStats::LifeState::Toddler);
    // An exact count: a result stored twice would give 18.
    EXPECT_EQ(AskedAtSchool("add1"), 9);
  }

  void FailEveryUpload() {
    // These are the first two paths in the order that the next test expects.
    for (const char* path : {"/api/vadoriraruRework", kSubmissions}) canned[path] = {0};
  }
};

TEST_F(UploadTest, EverythingGoesUpInOrderAndIsThereAfterARestart) {
  const int coins = PlayALittleOfEverything();
  EXPECT_THAT(PathsPosted(), ElementsAre("/api/vadoriraruRework", kSubmissions, "/api/scores", "/api/ratings",
                                         "/api/ratings/progress", "/api/playerxp", "/api/dolearnsave"));
  EXPECT_EQ(told.back(), "NotificationCam.HideSaveSpinner Sent");
  // Nothing unsent lies in the new folder, so all that comes back has been at the school.
  options.dataFolder = folder.path + "/another device";
  RestartAs("noah");
  ExpectEverythingBack(coins);
}

TEST_F(UploadTest, WhatWasNeverSentWaitsOnTheDeviceForItsOwnPupil) {
  FailEveryUpload();
  const int coins = PlayALittleOfEverything();
  EXPECT_EQ(told.back(), "NotificationCam.HideSaveSpinner KeptOnDevice");
  // Fetches the school's figures while the pupil's newer progress is still unsent.
  Finish(save->AsyncRankings());
  EXPECT_EQ(save->CurrentApp().progress, 3) << "the school's older figure must not replace it";
  canned.clear();
  // Another pupil on the same device must not send Noah's results as their own.
  RestartAs("mia");
  EXPECT_THAT(SentTo(kSubmissions), IsEmpty());
  RestartAs("noah");
  ExpectEverythingBack(coins);
}

TEST_F(UploadTest, WhatWasNeverSentFollowsANamedSchoolToItsNewAddress) {
  // The site has a name here, and unsent results are found again by it although the address
  // changes below.
  options.settings = {{setting::kSiteName, "ours"}, {setting::kLiveSite, "http://127.0.0.1:4001"}};
  RestartAs("noah");
  // The restart made a new save object, so the app chosen in the constructor has to be chosen
  // again.
  save->currentApp = kAdditionApp;
  FailEveryUpload();
  const int coins = PlayALittleOfEverything();
  canned.clear();
  options.settings[setting::kLiveSite] = "http://127.0.0.1:4002";
  RestartAs("noah");
  ExpectEverythingBack(coins);
}

TEST_F(UploadTest, ASignInWhoseUploadsFailAsWellLosesNothing) {
  FailEveryUpload();
  const int coins = PlayALittleOfEverything();
  // The school still has only its old figures at this sign-in, so the values kept on the device
  // must win over them.
  RestartAs("noah");
  EXPECT_EQ(save->coins, coins);
  EXPECT_EQ(save->allAppInfo[kAdditionApp].rating, 700);
  EXPECT_EQ(save->FindLevel("Lvl_m07")->score, 850);
  canned.clear();
  RestartAs("noah");
  ExpectEverythingBack(coins);
}

TEST_F(UploadTest, OldUnsentStateDoesNotUndoLaterPlayElsewhere) {
  FailEveryUpload();
  PlayALittleOfEverything();
  canned.clear();
  // Switches to a second device and remembers the folder of the first, where the unsent state
  // lies.
  const std::string firstDevice = std::exchange(options.dataFolder, folder.path + "/another device");
  RestartAs("noah");
  PetStats().AddItem("h2");
  Save();

  options.dataFolder = firstDevice;
  // The first device now holds a state older than the school's. It must not remove "h2", yet the
  // trophy, the score and the result made there still have to arrive.
  RestartAs("noah");
  EXPECT_TRUE(PetStats().CheckIfOwned("h2"));
  EXPECT_TRUE(save->HasUnlockedTrophy("TLvl_m07")) << "it could only be won again by a still better score";
  EXPECT_EQ(AskedAtSchool("add1"), 9);
  EXPECT_EQ(save->FindLevel("Lvl_m07")->score, 850);
}

TEST_F(UploadTest, AResentResultIsAsItWasMadeAndIsPaidForOnce) {
  canned[kSubmissions] = canned["/api/topicstats"] = {500};
  const int coins = save->coins;
  // The duel belongs to the next result alone; the save clears it, and the resent result must
  // still carry its id.
  save->currentActiveDuel = DuelData{.id = 41};
  save->aSub = Played("add1", 7, 9, std::to_string(HomeworkNamed("Quick adding")->id));
  save->topics = Played("add2", 1, 4).topics;
  save->rating = 333;
  Save();
  EXPECT_FALSE(save->currentActiveDuel);

  // Game, mode and app change while the first result is unsent. The resend must be described as it
  // was when played, with "Duel|" and game "14", and not by the spelling game chosen since.
  save->currentApp = kSpellingApp;
  save->EndlessMode = true;
  save->aSub = Played("spell", 1, 2);
  Save();
  canned.clear();
  Save();
  EXPECT_THAT(LastField(kSubmissions, "platform"), StartsWith("Duel|"));
  EXPECT_EQ(LastField(kSubmissions, "game_id"), "14");
  EXPECT_EQ(LastField(kSubmissions, "duel_id"), "41");
  EXPECT_THAT(SentTo("/api/topicstats"), IsEmpty()) << "statistics wait for an upload with no submission";
  Save();
  EXPECT_EQ(LastField("/api/topicstats", "topicstats[0][rating]"), "333");
  EXPECT_EQ(LastField("/api/topicstats", "topicstats[0][game_key]"), "basic_addition");
  // The results were tried several times, but the 25 coins are paid once.
  EXPECT_EQ(save->coins, coins + 25);
  EXPECT_EQ(AskedAtSchool("add1"), 9);
  EXPECT_EQ(AskedAtSchool("spell"), 2);
}

TEST_F(UploadTest, AHomeworkScoreThatIsSentAgainIsOneAttempt) {
  save->useHWID = std::to_string(HomeworkNamed("Quick adding")->id);
  save->SetScore("Lvl_m07", 500);
  Save();
  // Hands the school the very same request again, as happens when a reply is lost and the device
  // resends.
  EXPECT_EQ(AskSchool(PilotSchool(), SentTo("/api/scores").at(0)).status, 200);
  Finish(save->UpdateHomework());
  EXPECT_EQ(HomeworkNamed("Quick adding")->submissions.size(), 1u);
}

TEST_F(UploadTest, AResultMadeDuringAnUploadFollowsIt) {
  for (int game = 0; game < 3; ++game) {
    save->aSub = Played("add1", 1, 1);
    // Starts an upload without waiting for it, and only one frame passes before the next result is
    // made.
    save->DoSave();
    pilot->Step();
  }
  EXPECT_TRUE(save->isSaving);
  Finish();
  // Three results with one question each; one overwritten during the running upload would leave
  // fewer.
  EXPECT_EQ(AskedAtSchool("add1"), 3);
}

TEST_F(UploadTest, OneRefusedUploadHoldsUpNoOtherAndIsGivenUpInTheEnd) {
  canned["/api/scores"] = {.status = 400, .body = R"({"message":"No."})"};
  save->SetScore("Lvl_m07", 100);
  save->UpdateRatingProgress("14", 1);
  // Twelve saves are more than the ten tries after which a refused score is dropped, while the
  // progress, which was accepted, is sent just once.
  for (int i = 0; i < 12; ++i) Save();
  EXPECT_EQ(SentTo("/api/ratings/progress").size(), 1u);
  EXPECT_EQ(SentTo("/api/scores").size(), 10u);
}

TEST_F(UploadTest, AWebFilterThatForbidsUploadsForALongTimeCostsNoResult) {
  // An HTML page with 403 does not come from the school, so it must not use up the tries that a
  // refusal such as the 400 above does. Twelve saves go past that limit of ten.
  canned[kSubmissions] = {.status = 403, .body = "<h1>Blocked</h1>"};
  save->aSub = Played("add1", 7, 9);
  for (int i = 0; i < 12; ++i) Save();
  canned.clear();
  Save();
  EXPECT_EQ(AskedAtSchool("add1"), 9);
}

TEST_F(UploadTest, WhatCanBeNeitherSentNorWrittenIsNotCalledSaved) {
  std::filesystem::remove_all(options.dataFolder + "/unsent");
  // A file of this name keeps the folder from being made, so nothing can be written to it.
  std::ofstream(options.dataFolder + "/unsent") << "a file where the folder should be";
  FailEveryUpload();
  PlayALittleOfEverything();
  EXPECT_EQ(told.back(), "NotificationCam.HideSaveSpinner NotKept");
  canned.clear();
  // The results were still held in memory, so they go up once the school can be reached.
  Save();
  EXPECT_EQ(AskedAtSchool("add1"), 9);
}

TEST_F(UploadTest, ADamagedFileOfUnsentResultsIsSentAsFarAsItCanBeReadAndThePupilIsTold) {
  FailEveryUpload();
  save->aSub = Played("add1", 7, 9);
  Save();
  save->aSub = Played("add1", 3, 5);
  Save();
  std::string file;
  for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder + "/unsent")) file = entry.path();
  std::string text;
  // The separator '\0' does not occur in the text, so one call reads the whole file across its
  // line breaks.
  std::getline(std::ifstream(file), text, '\0');
  std::ofstream(file) << text.substr(0, text.rfind("add1"));  // The second result is cut off in the middle.

  canned.clear();
  RestartAs("noah");
  // Only the first result counts; with the second it would be 14.
  EXPECT_EQ(AskedAtSchool("add1"), 9);
  EXPECT_THAT(told, testing::Contains("NotificationCam.HideSaveSpinner PartlyLost"));
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
  RestartAs("noah");
  EXPECT_EQ(AskedAtSchool("add1"), 9) << "what was read is sent once";
}

TEST_F(UploadTest, TheModeWordFollowsHowTheGameWasChosen) {
  // A practice game that is still reported as "Rating": all 11 levels are selected and the time is
  // left as it was. Changing the time to 10, as the last case does, makes it practice again.
  const auto officialCheck = [&] {
    save->practiceGame = true;
    save->currentApp = kTablesCheckApp;
    save->MTCLevelsSelected.resize(11);
  };
  const std::pair<std::function<void()>, const char*> kCases[] = {
      {[] {}, "Rating|Desktop|"},
      {[&] { save->practiceGame = true; }, "Practice|"},
      {[&] { save->aSub.learnMode = true; }, "Learn|"},
      {[&] { save->aSub.homework_id = "1"; }, "Practice|"},
      {officialCheck, "Rating|"},
      {[&] { officialCheck(), save->MTCTime = 10; }, "Practice|"},
  };
  for (const auto& [choose, start] : kCases) {
    // Assigns only the `GameChoice` part of the save object, so the choices of the case before are
    // cleared and the pupil stays signed in.
    static_cast<GameChoice&>(*save) = {};
    // Has to come before `choose`, since two of the cases change the submission itself.
    save->aSub = Played("add1", 1, 1);
    choose();
    Save();
    EXPECT_THAT(LastField(kSubmissions, "platform"), StartsWith(start));
    EXPECT_EQ(LastField(kSubmissions, "rating"), "(absent)");
  }
  // A submission with a level in place of topics also sends a rating, here 0, where the cases
  // above send none.
  save->aSub = Submission("", 4, {});
  Save();
  EXPECT_EQ(LastField(kSubmissions, "level_reached") + "," + LastField(kSubmissions, "rating"), "4,0");
}

TEST_F(UploadTest, EarlySubmissionsSpellingResultsAndAvatarsReachTheSchool) {
  save->currentPlatform = "LearnRound2";
  Finish(save->EarlySubmission(Played("add1", 1, 5)));
  EXPECT_THAT(LastField(kSubmissions, "platform"), testing::MatchesRegex("LearnRound2\\|.*\\|incomplete"));
  EXPECT_EQ(AskedAtSchool("add1"), 5);

  // Eight bytes, the signature that begins each PNG file, are enough for the school to accept the
  // upload.
  Finish(save->SaveAvatar("\x89PNG\r\n\x1a\n"));
  EXPECT_THAT(sent.back().body, testing::HasSubstr("filename=\"Noah.png\""));
  EXPECT_EQ(AskSchool(PilotSchool(), sent.back()).status, 200);

  save->SaveSpellingGame("y3-ture", 640);
  EXPECT_EQ(save->spellingSaves.at(0).score, 640);
  Finish();
  RestartAs("noah");
  EXPECT_EQ(save->spellingSaves.at(0).score, 640);
}

TEST(Quitting, WaitsForARunningUpload) {
  Runtime run;
  http::SetTransport([](const HttpRequest&) { return HttpResponse{200}; });
  const Ref<ZavadSave> save = ZavadSave::Create();
  // Set by hand, as no pupil signs in here and the transport answers each request with an empty
  // 200.
  save->loggedIn = true;
  save->DoSave();
  Quit();
  // `Quit` has been called, but the run must go on until the upload has had its frames.
  EXPECT_FALSE(run.finished());
  for (int frame = 0; frame < 10; ++frame) run.Step();
  EXPECT_TRUE(run.finished());
}

}  // namespace
}  // namespace vorby
