/*
 * Plays duels, leagues, rankings and cups through the game's own save object against the pilot's
 * school. Finish runs a request to its end, after which the tests look at the save's fields and at
 * `told`, the calls that reached the screens, in order. Replies put in `canned` stand in for the
 * school's at that path, and `sent` holds the requests. A test changes pupil by restarting the
 * game, so whatever it needs afterwards has to be copied first.
 */
#include "service/fixture.h"

namespace vorby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ContestTest : public SaveTest {
 protected:
  ContestTest() { SignInForAddition("noah"); }

  // Clears what was told during the start, so that a test can list exactly the calls that its own
  // requests cause.
  void SignInForAddition(const std::string& username) {
    RestartAs(username);
    pilot->Wait(3);
    save->currentApp = kAdditionApp;
    told.clear();
  }

  // Picks the pupil by the username that the classroom shows, "Mia", though she signs in as "mia".
  // If nobody matches, nothing is sent, and the caller's check of `told` fails.
  void Challenge(const std::string& name) {
    Finish(save->GetPupilClassrooms());
    for (const Pupil& pupil : save->schoolClassrooms.at(0).pupils) {
      if (pupil.username == name) Finish(save->CreateDuelChallenge(pupil.id, {"add1", "add2"}, screen));
    }
  }

  // The score is reported to the duel first and then saved as an ordinary submission, with the
  // same number correct out of 10.
  void PlayDuel(int correct) {
    Finish(save->FetchDuelFinalScoresAndCallback(screen, correct));
    EXPECT_EQ(told.back(), fmt::format("Screen.OnScoresFetched {}", correct));
    save->aSub = Played("add1", correct, 10);
    Save();
  }
};

TEST_F(ContestTest, TwoPupilsPlayADuel) {
  Challenge("Mia");
  ASSERT_THAT(told, ElementsAre("Screen.OnDuelCreatedAndStored"));
  // Kept in a local, because the restart as Mia begins without Noah's active duel.
  const int duelId = save->currentActiveDuel->id;
  PlayDuel(6);
  EXPECT_FALSE(save->currentDuelScores) << "Mia has not played";

  SignInForAddition("mia");
  Finish(save->AcceptDuelChallenge(duelId, screen));
  ASSERT_THAT(told, ElementsAre("Screen.OnDuelAcceptedAndGameReady"));
  EXPECT_EQ(save->currentActiveDuel->topics.at(1).topic_key, "add2");
  PlayDuel(8);
  // Both have played now, so Mia is given the scores, Noah's 6 among them. Noah got none above,
  // while his was the only one.
  EXPECT_EQ(save->currentDuelScores.value().scores.at(0).correct, 6);
  Finish(save->GetCurrentDuelsRequest());
  EXPECT_TRUE(std::any_of(save->currentDuelsResult.begin(), save->currentDuelsResult.end(),
                          [&](const DuelData& duel) { return duel.id == duelId && duel.is_complete; }));
}

TEST_F(ContestTest, AChallengeCanBeDeclinedOrFail) {
  Challenge("Mia");
  const int duelId = save->currentActiveDuel->id;
  SignInForAddition("mia");
  Finish(save->DeclineDuelChallenge(duelId, screen));
  // The duel has just been declined, so accepting it must fail; this is the first of the two
  // failures expected below.
  Finish(save->AcceptDuelChallenge(duelId, screen));
  // A status of 200 with an unreadable body has to count as a failure too, and leave no active
  // duel behind.
  canned["/api/duels"] = {200, "not JSON"};
  Challenge("Noah");
  const auto failure = StartsWith("Screen.OnDuelCreationFailed");
  EXPECT_THAT(told, ElementsAre("Screen.OnDuelActionCompleted", failure, failure));
  EXPECT_FALSE(save->currentActiveDuel);
}

TEST_F(ContestTest, TheLeagueHasAResultWithItsTotals) {
  // Two topics of five questions each: 3 + 4 make the 7 correct, and 10 + 20 seconds over ten
  // questions make the average of 3.
  save->aSub = Submission("", {{"add1", 5, 3, 2, 10}, {"add2", 5, 4, 4, 20}});
  Save();
  Finish(save->GetLeagueResults());
  EXPECT_EQ(told.back(), "HubOrganiser.HideRequestPopup");
  const auto own = std::find_if(save->leagueSubmissions.begin(), save->leagueSubmissions.end(),
                                [](const LeagueSubmission& row) { return row.pname == "Noah"; });
  ASSERT_NE(own, save->leagueSubmissions.end());
  EXPECT_EQ(own->correctAmount, 7);
  EXPECT_EQ(own->average_answer_time, 3);
  EXPECT_EQ(own->date_created_at.date(), DateTime::Today());

  Finish(save->GetRankData(screen));
  EXPECT_EQ(told.back(), "Screen.UpdateRankDisplay");
  EXPECT_EQ(save->pupilRank.correct, 7);
}

TEST_F(ContestTest, NoFailedOrAbandonedRequestLeavesTheHubWaiting) {
  const std::pair<const char*, std::function<RoutineHandle()>> kRequests[] = {
      {"/api/topicstats/stats", [&] { return save->GetTopicStats(); }},
      {"/api/recentclashbattlescores", [&] { return save->GetClashData(false); }},
      {"/api/leagueratings", [&] { return save->GetLeagueResults(); }},
      {"/api/reworked/getwarsubs", [&] { return save->GetWarSubs(1, false); }},
      {"/api/getpupilrank", [&] { return save->GetRankData(screen); }},
  };
  for (const auto& [path, request] : kRequests) {
    // Replaces the whole map, so in each round a single path fails and the school answers the
    // others.
    canned = {{path, {503}}};
    Finish(request());
    // The beginning is enough, as the popup may also be hidden by the Immediate variant.
    EXPECT_THAT(told.back(), StartsWith("HubOrganiser.HideRequestPopup")) << path;
    // A 503 says nothing about the pupil's token, so it must not sign them out.
    EXPECT_TRUE(save->loggedIn);
  }
  told.clear();
  // Started without Finish, so that ClearWWW finds the request still under way. The wait then
  // shows that nothing arrives late: the popup is hidden exactly once.
  save->GetLeagueResults();
  save->ClearWWW();
  pilot->Wait(1);
  EXPECT_THAT(told, ElementsAre(HasSubstr("Refreshing League"), "HubOrganiser.HideRequestPopupImmediate"));
}

TEST_F(ContestTest, TheRunningCupIsFoundOrElseTheNextButNeverAnError) {
  // The error carries a body that could be read as a cup, and id 0 shows that it wasn't.
  canned["/api/getwar"] = {500, R"({"id": 9})"};
  Finish(save->GetWar());
  EXPECT_EQ(save->currentWar.id, 0);
  // An empty success means that no cup is running, and only then is the next one looked up; it
  // comes back as not active.
  canned["/api/getwar"] = {200, ""};
  Finish(save->GetWar());
  EXPECT_EQ(save->currentWar.galaxy_id, galaxy::kSpellingSats);
  EXPECT_FALSE(save->currentWar.active);
  canned.clear();
  Finish(save->GetWar());
  EXPECT_TRUE(save->currentWar.active);
  EXPECT_THAT(save->warScores, Not(IsEmpty()));
  // Three look-ups, but only two calls to the screen.
  EXPECT_THAT(told, Contains("CompetitionScreen.CheckWar").Times(2));
}

TEST_F(ContestTest, CupEntriesAreRankedAndTotalledByTheMode) {
  // Only the third row has a pupil id, the player's own. The doubled braces are fmt's way of
  // writing single ones.
  canned["/api/reworked/getwarsubs"] = {200, fmt::format(R"([
      {{"total_correct": 12, "classroom_id": 3, "school_id": 1, "trust_name": "North"}},
      {{"total_correct": 15, "classroom_id": 1, "school_id": 2, "trust_name": "North"}},
      {{"total_correct": 15, "classroom_id": 2, "school_id": 1, "trust_name": "North", "pupil_id": {}}},
      {{"total_correct": 9,  "classroom_id": 1, "school_id": 2, "trust_name": "North"}}])",
                                                         save->pInfo.pupil_id)};
  save->currentWar.mode = "class";
  Finish(save->GetWarSubs(1, true));
  // Equal scores don't share a rank here: the other 15 comes first and the player's second,
  // followed by 12 and 9.
  EXPECT_EQ(save->myWarScore.rank, 2);
  EXPECT_EQ(save->warSchools.size(), 3u);
  // In this mode the groups are classes, so 1 is a classroom: its scores of 15 and 9 rank first
  // and fourth, which averages 2.5.
  EXPECT_EQ(save->GetWarSchool(1)->average_rank, 2.5f);

  save->currentWar.mode = "trust";
  Finish(save->GetWarSubs(1, true));
  // Now 1 is a school, whose rows have 12 and 15. Classroom 1 would give 24.
  EXPECT_EQ(save->GetWarSchool(1)->total_correct, 27);
  EXPECT_EQ(save->GetWarTrust("North")->total_students, 4);
  EXPECT_EQ(save->GetWarTrust("North")->school_id, 2);
  // With true as the second argument the hub hears nothing, unlike the call with false in the test
  // of failed requests.
  EXPECT_THAT(told, IsEmpty());
}

TEST_F(ContestTest, SmallLookUpsAlwaysAnswerTheirScreen) {
  Finish(save->DownloadBadWords(screen));
  EXPECT_THAT(told.back(), testing::AllOf(StartsWith("Screen.CheckNickName"), HasSubstr("idiot")));
  // Status 0 stands for no answer at all. The screen must still be told, or it would go on
  // waiting.
  canned["/api/badwords"] = {0};
  Finish(save->DownloadBadWords(screen));
  EXPECT_EQ(told.back(), "Screen.BadWordsUnavailable");

  // The second row lacks its answer, and is passed on as it is instead of spoiling the whole list.
  canned["/api/appquestions"] = {200, R"([["[2 + 3]", "5"], ["x"]])"};
  Finish(save->GetTextUpdates("addition", "today", screen));
  EXPECT_EQ(sent.back().url, "/api/appquestions?refresh_date=today&service_key=addition");
  EXPECT_EQ(told.back(), "Screen.UpdateQuestions [ [ [2 + 3] 5 ] [ x ] ]");

  SignInForAddition("sam");
  Finish(save->AsyncRankings());
  EXPECT_EQ(save->CurrentApp().school_ranking, 1);
}

}  // namespace
}  // namespace vorby
