/*
 * Checks how the save turns the school's homework into what a pupil can play: which entries are
 * listed and in what order, how word lists are read, when playing lifts the flags for pressing
 * work, and how a worksheet code starts a game. ListedIds cans the reply before signing in,
 * because signing in fetches the list. The clash test plays the demonstration pupils' own homework
 * instead.
 */
#include "service/fixture.h"

namespace vorby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class HomeworkTest : public SaveTest {
 protected:
  std::vector<int> ListedIds(const std::string& homeworkJson) {
    canned["/api/homework"] = {200, homeworkJson};
    SignIn(*pilot, "noah");
    std::vector<int> ids;
    for (const auto& homework : save->currentHomework) ids.push_back(homework->id);
    return ids;
  }
};

TEST_F(HomeworkTest, OnlyPlayableHomeworkIsListedWithTheMostPressingFirst) {
  // Entries 1 to 4 are dropped: no topics, galaxy 99, a topic that no catalogue has, and a code.
  // Of the rest, the important 8 leads, 7 ends before 6, and 5 has no end date.
  EXPECT_THAT(ListedIds(R"([
    {"id": 1, "galaxy_id": 14},
    {"id": 2, "galaxy_id": 99, "topics": [{"topic_key": "add1"}]},
    {"id": 3, "galaxy_id": 14, "topics": [{"topic_key": "add1"}, {"topic_key": "no such"}]},
    {"id": 4, "galaxy_id": 14, "topics": [{"topic_key": "add1"}], "code": "abc"},
    {"id": 5, "galaxy_id": 14, "topics": [{"topic_key": "add1", "best_attempt": 3}], "highest_level_reached": "?"},
    {"id": 6, "galaxy_id": 14, "topics": [{"topic_key": "new", "name": "WR block"}], "ends_at": "4/2/2026"},
    {"id": 7, "galaxy_id": 35, "ends_at": "4/1/2026", "starts_at": "soon"},
    {"id": 8, "galaxy_id": 10, "assessment_type": "drope", "important": 1, "starts_at": "1/1/2030", "ends_at": "1/2/2030"}
  ])"),
              ElementsAre(8, 7, 6, 5));
  EXPECT_FALSE(save->unfinishedImportantHw) << "it has not started";
  EXPECT_EQ(save->GetHomeworkFromID("5")->combinedScore, 3);
  // The reply gives no time limit, so 300 is filled in.
  EXPECT_EQ(save->GetHomeworkFromID("5")->timelimit, 300);
  // Entries 5 and 6, the listed ones of galaxy 14.
  EXPECT_EQ(save->allAppInfo[kAdditionApp].totalHomework, 2);
  EXPECT_EQ(save->allAppInfo[kAdditionApp].homeworkDue, 1);
}

TEST_F(HomeworkTest, AWordListMayBeAnArrayOrNumberedMembers) {
  ListedIds(R"([
    {"id": 1, "galaxy_id": 10, "custom_list": "{\"list\":[{\"id\":5,\"word\":\"cat\"},{\"id\":6,\"word\":\"dog\"}]}"},
    {"id": 2, "galaxy_id": 10, "custom_list": "{\"list\": {\"9\":{\"id\":5,\"word\":\"cat\"},\"10\":{\"id\":6}}}"},
    {"id": 3, "galaxy_id": 10, "custom_list": "{"}])");
  for (const char* id : {"1", "2"}) {
    EXPECT_EQ(save->GetHomeworkFromID(id)->customlist.at(0).word, "cat");
    EXPECT_EQ(save->GetHomeworkFromID(id)->topics.at(1).topic_key, "6");
  }
  // A list that cannot be parsed is left empty, but its homework is still kept.
  EXPECT_TRUE(save->GetHomeworkFromID("3")->customlist.empty());
}

TEST_F(HomeworkTest, PlayingAClashOrImportantHomeworkUnlocksTheGames) {
  for (const char* pupil : {"omar", "ruby"}) {
    RestartAs(pupil);
    // Exactly one flag is up for each pupil, so the two between them cover both kinds.
    ASSERT_NE(save->unfinishedClash, save->unfinishedImportantHw) << pupil;
    save->currentApp = kAdditionApp;
    // Walks a copy, so changes to the list while saving cannot upset the loop.
    for (const auto& homework : HomeworkList(save->currentHomework)) {
      if (homework->galaxy_id != 14) continue;
      save->aSub = Played("add1", 4, 5, std::to_string(homework->id));
      save->DoSave();
      EXPECT_EQ(homework->combinedScore, 4);
    }
    // Checked before the upload is waited for, then again once the school's own list has come
    // back.
    EXPECT_FALSE(save->unfinishedClash || save->unfinishedImportantHw) << pupil;
    Finish(save->UpdateHomework());
    EXPECT_EQ(told.back(), "Homework.ArrangeHomework");
    EXPECT_FALSE(save->unfinishedClash || save->unfinishedImportantHw) << pupil;
  }
}

TEST_F(HomeworkTest, AWorksheetStartsOnlyForAGoodCode) {
  SignIn(*pilot, "sam");
  Finish(save->GetWorkSheetTask("nothing"));
  EXPECT_THAT(told, Contains("HubOrganiser.ShowRequestPopupHideWarning Invalid Code"));
  // The body has an id, so only the status 500 tells that no task may start.
  canned["/api/getworksheettask"] = {500, R"({"id": 1, "message": "Server error"})"};
  Finish(save->GetWorkSheetTask("add1"));
  EXPECT_THAT(told, Not(Contains("HubOrganiser.ShowRequestPopup Starting Task")));
  EXPECT_EQ(told.back(), "HubOrganiser.HideRequestPopupImmediate");

  // Lets the next code reach the demonstration school, which knows "MTC".
  canned.clear();
  save->practiceGame = true;
  Finish(save->GetWorkSheetTask("MTC"));
  EXPECT_EQ(told.back(), fmt::format("Homework.PlayGame {}", save->worksheetTask->id));
  EXPECT_EQ(save->currentHomework.back(), save->worksheetTask);
  EXPECT_FALSE(save->practiceGame);
}

}  // namespace
}  // namespace vorby
