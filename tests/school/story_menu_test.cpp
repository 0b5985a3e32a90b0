// The story menu's own records go both ways, beside the school edition's, and nobody writes another pupil's or a
// malformed one.
#include "test_school.h"

namespace vorby::school {
namespace {

using StoryMenu = SchoolTest;

// Each value differs from what a new pupil gets (640 against 1000 coins, Col2_b02 against
// Col2_a01), so a default can't pass for a stored value. The name is there to be ignored.
const Fields kProfile = {{"name", "Somebody else"}, {"Daily_Coins", "3/10/2026 9:00:00 AM"},
                         {"Avatar", "Col1_a03"},    {"Ship", "Col2_b02"},
                         {"coins", "640"},          {"Coin_Streak", "2"}};

TEST_F(StoryMenu, TheProfileStartsAsOnADeviceAndComesBackWithTheSchoolsName) {
  const Json fresh = ann.Get("/api/details");
  EXPECT_EQ(fresh["coins"], 1000);
  EXPECT_EQ(fresh["Avatar"], "Col1_a01");
  EXPECT_EQ(fresh["Ship"], "Col2_a01");
  EXPECT_EQ(fresh["Daily_Coins"], "");

  // Ask expects 200, so a name other than the pupil's own is no error; it just isn't kept.
  ann.Ask("/api/details", kProfile);
  // Each fault replaces a single field of a profile that was just accepted, so the 400 can only
  // come from that field: coins above or below their range, a space and semicolon in an item's
  // name, a streak that is no number.
  for (const Fields& fault : {Fields{{"coins", "10000"}}, Fields{{"coins", "-1"}}, Fields{{"Avatar", "Col1 a03;"}},
                              Fields{{"Coin_Streak", "many"}}}) {
    EXPECT_EQ(ann.Post("/api/details", With(kProfile, fault)).status, 400) << fault.begin()->second;
  }
  // Read after the refused posts, so it also shows that none of them changed the record: coins are
  // still 640, not 10000 or -1.
  const Json stored = ann.Get("/api/details");
  EXPECT_EQ(stored["name"], fresh["name"]) << "the name stays the school's";
  EXPECT_EQ(stored["username"], fresh["username"]);
  EXPECT_EQ(stored["coins"], 640);
  EXPECT_EQ(stored["Ship"], "Col2_b02");
  EXPECT_EQ(stored["Daily_Coins"], "3/10/2026 9:00:00 AM");
  EXPECT_EQ(stored["Coin_Streak"], 2);
  // Ben has posted nothing, and still has the coins that a pupil starts with.
  EXPECT_EQ(ben.Get("/api/details")["coins"], 1000);
}

TEST_F(StoryMenu, BoughtItemsAreKeptAndOnlyAdded) {
  EXPECT_EQ(ann.Get("/api/collectibles"), Json::object());
  ann.Ask("/api/collectibles", {{"collectibles[Col1_a04]", "1"}, {"collectibles[Col2_c10]", "1"}});
  // Names only the new item. The two earlier ones must survive it, so a post adds to the
  // collection and doesn't replace it.
  ann.Ask("/api/collectibles", {{"collectibles[Col1_a05]", "1"}});
  // A name that begins with neither Col1 nor Col2, a value other than 1, and a field name without
  // its closing bracket.
  for (const Fields& fault : {Fields{{"collectibles[Lvl_a01]", "1"}}, Fields{{"collectibles[Col1_a06]", "0"}},
                              Fields{{"collectibles[Col1_a06", "1"}}}) {
    EXPECT_EQ(ann.Post("/api/collectibles", fault).status, 400) << fault.begin()->first;
  }
  // Col1_a06 is missing because both posts that named it were refused. The order of the members
  // doesn't matter to this comparison, but the values must be the text "1", not numbers.
  EXPECT_EQ(ann.Get("/api/collectibles"), Json::parse(R"({"Col1_a04":"1","Col1_a05":"1","Col2_c10":"1"})"));
  EXPECT_EQ(ben.Get("/api/collectibles"), Json::object());
}

TEST_F(StoryMenu, AStoryLevelSetAsHomeworkIsAnAssignmentWithTheBestScoreHandedIn) {
  // Only the first item has a story level as its type, so the second, ordinary homework must stay
  // out of the assignments. The clock stands at 10 March 2026, so "today+7" ends with 17 March.
  SetHomework(R"({"key": "counting", "name": "Count the animals", "app": "statistics", "type": "Lvl_a01",
                  "starts": "today", "ends": "today+7", "topics": [{"key": "sta1"}]},
                 {"key": "sums", "name": "Sums", "app": "addition", "starts": "today", "ends": "today+1",
                  "topics": [{"key": "add1"}]})");
  const Json listed = ann.Get("/api/assignments");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["name"], "Count the animals");
  EXPECT_EQ(listed[0]["expires_at"], "3/17/2026 11:59:59 PM");
  EXPECT_EQ(listed[0]["levels"][0]["level_ref"], "Lvl_a01");
  EXPECT_EQ(listed[0]["levels"][0]["highscore"], 0);

  // The id is a JSON number, and its dump gives the bare digits that a form sends.
  const std::string id = listed[0]["id"].dump();
  // The better score goes first: if the last one simply replaced it, the result would be 230 and
  // not 450.
  for (const char* score : {"450", "230"}) {
    ann.Ask("/api/scores", {{"level_id", "Lvl_a01"}, {"score", score}, {"assignment_id", id}});
  }
  EXPECT_EQ(ann.Get("/api/assignments")[0]["levels"][0]["highscore"], 450);
  EXPECT_EQ(ann.Get("/api/scores")["Lvl_a01"], 450);
  // SetHomework gives the work to class 3A, and Dan is in 4B.
  EXPECT_THAT(dan.Get("/api/assignments"), IsEmpty());
}

TEST_F(StoryMenu, AnAssessmentsStartAndAnswersComeBackAsTheGameReadsThem) {
  EXPECT_THAT(ann.Get("/api/pupilassessments"), IsEmpty());
  ann.Ask("/api/pupilassessments", {{"assessment_id", "legacy1"}, {"started_at", "3/10/2026 9:00:00 AM"}});
  const Fields answer = {{"assessment_id", "legacy1"}, {"question_id", "Q1"}, {"correct", "1"},
                         {"first_score", "300"},       {"best_score", "820"}, {"times_played", "2"}};
  ann.Ask("/api/answers", answer);
  // The same answer under another question's id, which must be kept beside Q1 and not over it.
  ann.Ask("/api/answers", With(answer, {{"question_id", "Q2"}, {"correct", "0"}}));
  // The faults in "correct" and "best_score" keep the id Q1, so a refused post that was stored all
  // the same would show in the first answer below.
  for (const Fields& fault : {Fields{{"correct", "2"}}, Fields{{"question_id", ""}}, Fields{{"best_score", "x"}}}) {
    EXPECT_EQ(ann.Post("/api/answers", With(answer, fault)).status, 400);
  }
  // A start that is no date is refused, and the start stored before stays as it was.
  EXPECT_EQ(ann.Post("/api/pupilassessments", {{"assessment_id", "legacy1"}, {"started_at", "soon"}}).status, 400);

  const Json listed = ann.Get("/api/pupilassessments");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["assessment_id"], "legacy1");
  EXPECT_EQ(listed[0]["started_at"], "3/10/2026 9:00:00 AM");
  EXPECT_EQ(listed[0]["pupil_id"].dump(), ann.id);
  // Two answers, Q1 before Q2: the refused one with an empty question id has left no third.
  ASSERT_EQ(listed[0]["answers"].size(), 2u);
  const Json& first = listed[0]["answers"][0];
  EXPECT_EQ(first["question_id"], "Q1");
  EXPECT_EQ(first["correct"], 1);
  EXPECT_EQ(first["best_score"], 820);
  EXPECT_EQ(first["times_played"], 2);
  EXPECT_EQ(listed[0]["answers"][1]["correct"], 0);
  EXPECT_THAT(ben.Get("/api/pupilassessments"), IsEmpty());
}

}  // namespace
}  // namespace vorby::school
