// Who sees which homework, and how it is graded.
#include "test_school.h"

namespace vorby::school {
namespace {

using Homework = SchoolTest;

// One JSON object with no brackets round it, so that a test can append ", {...}" to give more than
// one homework. The second topic has no name, and the game is then shown its key, "add1", instead.
constexpr const char* kSums =
    R"({"key": "sums", "name": "Sums", "app": "addition", "starts": "today", "ends": "today+1",
                                  "topics": [{"key": "add2", "name": "Add two"}, {"key": "add1"}]})";

// The clock starts at 2026-03-10 12:00, so "today+1" is 11 March. A date without a time ends at
// the last second of its day, as "2026-04-30" does below, and one that is still to come, such as
// Extra's start on 12 March, does not keep the homework off the list.
TEST_F(Homework, IsListedForItsPupilsUntilAFortnightAfterItIsDue) {
  SetHomework(std::string(kSums) + R"(,
      {"key": "extra", "name": "Extra", "app": "spelling", "starts": "2026-03-12 09:05", "ends": "2026-04-30",
       "pupils": ["ben"], "important": true, "pin": "Ab12", "options": ["access", "disable_submit"],
       "words": [{"word": "cat", "question": "The cat sat."}]})");
  // Extra names only Ben, so Ann's list holds the class's homework alone. Dan is not in 3A and
  // gets neither.
  EXPECT_THAT(Column(ann.Get("/api/homework"), "homework_name"), ElementsAre("Sums"));
  EXPECT_THAT(dan.Get("/api/homework"), IsEmpty());

  const Json extra = HomeworkNamed(ben, "Extra");
  EXPECT_EQ(extra["starts_at"], "3/12/2026 9:05:00 AM");
  EXPECT_EQ(extra["ends_at"], "4/30/2026 11:59:59 PM");
  EXPECT_EQ(extra["important"], 1);
  EXPECT_EQ(extra["pin"], "ab12");
  EXPECT_EQ(extra["options"], "access|disable_submit");
  // The words reach the game as JSON inside a string, numbered from 1 in the order of the file, so
  // this compares text and not members.
  EXPECT_EQ(extra["custom_list"], R"({"list":[{"id":1,"question":"The cat sat.","word":"cat"}]})");

  // Sums is due on 11 March at 23:59:59, and a fortnight later is 25 March at 23:59:59. Fifteen
  // days on, it is 25 March at noon and Sums is still listed; one more day passes the limit.
  now += 15 * kDay;
  EXPECT_THAT(ann.Get("/api/homework"), Not(IsEmpty()));
  now += kDay;
  EXPECT_THAT(ann.Get("/api/homework"), IsEmpty());
}

TEST_F(Homework, IsGradedByThePupilsBestAttempt) {
  SetHomework(kSums);
  // The game links a result to homework by the id that the service gave it, so the id is read from
  // the pupil's own list and not assumed.
  const Fields link = {{"homework_id", HomeworkNamed(ann, "Sums")["id"].dump()}};
  ann.Submit(With(link, {{"platform", "LearnRound1|Linux|1.0.0|incomplete"}, {"game_id", "14"}}));
  EXPECT_EQ(HomeworkNamed(ann, "Sums")["highest_level_reached"], "") << "Starting is not finishing.";

  // The 5 after the 8 must not lower the mark, and the 10 has no homework_id, so it must not raise
  // it. The mark stays 8.
  ann.Submit(With(Game(8), link));
  ann.Submit(With(Game(5), link));
  ann.Submit(Game(10));
  const Json sums = HomeworkNamed(ann, "Sums");
  EXPECT_EQ(sums["highest_level_reached"], "8");
  EXPECT_THAT(Column(sums["topics"], "name"), ElementsAre("Add two", "add1"));
  // The linked games were all on add1, so add2 keeps a best of 0.
  EXPECT_THAT(Column(sums["topics"], "best_attempt"), ElementsAre(0, 8));
  // The unfinished start is kept as a submission although it earns no mark: start, 8 and 5 make
  // three, in the order sent, so index 2 is the game with 5 right.
  ASSERT_EQ(sums["submissions"].size(), 3u);
  EXPECT_THAT(Column(Json::parse(sums["submissions"][2]["tstats"].get<std::string>()), "num_correct"), ElementsAre(5));
  EXPECT_THAT(HomeworkNamed(ben, "Sums")["submissions"], IsEmpty());
}

// Nine answers are right but the level reached is 4, and the mark must be the level.
TEST_F(Homework, ACatchUpIsGradedByLevel) {
  SetHomework(R"({"key": "c", "name": "Catch-up", "app": "maths-catch-up", "starts": "today", "ends": "today"})");
  const std::string id = HomeworkNamed(ann, "Catch-up")["id"].dump();
  ann.Submit(With(Game(9), {{"homework_id", id}, {"game_id", "23"}, {"level_reached", "4"}}));
  EXPECT_EQ(HomeworkNamed(ann, "Catch-up")["highest_level_reached"], "4");
}

TEST_F(Homework, AStoryLevelsScoreIsItsMarkUnlessTheGameSendsMore) {
  SetHomework(kSums);
  const std::string id = HomeworkNamed(ann, "Sums")["id"].dump();
  // A story level names its homework in assignment_id, not homework_id. Its score is divided by
  // ten for the mark: 870 gives 87.
  ann.Ask("/api/scores", {{"level_id", "Lvl_a01"}, {"score", "870"}, {"assignment_id", id}});
  EXPECT_EQ(HomeworkNamed(ann, "Sums")["highest_level_reached"], "87");
  EXPECT_EQ(ann.Get("/api/getpupilrank")["correct"], 0) << "Marks are not answers.";

  // The topic results for the same play come after the score and replace its mark, even with a
  // lower one, 6 for 87. They join the submission that is there, so the count stays at 1.
  ann.Ask("/api/topicstats", With(Game(6), {{"topicstats[0][homework_id]", id}}));
  EXPECT_EQ(HomeworkNamed(ann, "Sums")["highest_level_reached"], "6");
  EXPECT_EQ(HomeworkNamed(ann, "Sums")["submissions"].size(), 1u);
}

// The result is not refused, which would lose the pupil's work: it is stored with homework_id 0,
// as any game played without homework.
TEST_F(Homework, AResultForSomebodyElsesHomeworkIsKeptAsPractice) {
  SetHomework(kSums);
  dan.Submit(With(Game(8), {{"homework_id", HomeworkNamed(ann, "Sums")["id"].dump()}}));
  EXPECT_THAT(Column(dan.Get("/api/leaguetable"), "homework_id"), ElementsAre(0));
}

TEST_F(Homework, AWorksheetOpensOnlyByItsCodeInItsClassAndTime) {
  SetHomework(std::string(kSums) +
              R"(, {"key": "w", "name": "Sheet", "app": "mtc", "code": "MTC", "starts": "today", "ends": "today",
                     "topics": [{"key": "MTC7", "name": "Multiply by 7"}]})");
  // A null reply means that no worksheet opened, whatever the reason.
  const auto open = [](const Client& pupil, const char* code) {
    return pupil.Ask("/api/getworksheettask", {{"id", pupil.id}, {"code", code}});
  };
  // Homework with a code is left out of the list; the code is the one way to it, and its capitals
  // do not matter.
  EXPECT_EQ(HomeworkNamed(ann, "Sheet"), nullptr);
  EXPECT_EQ(open(ann, "mtc")["homework_name"], "Sheet");
  // Sums has no code, so an empty code must not be matched with it.
  EXPECT_EQ(open(ann, ""), nullptr);
  EXPECT_EQ(open(dan, "mtc"), nullptr);
  // The sheet ended on 10 March at 23:59:59. Unlike listed homework it has no fortnight of grace.
  now += kDay;
  EXPECT_EQ(open(ann, "mtc"), nullptr);
}

TEST_F(Homework, AClashCountsAttemptsInTimeAndLeavesTheListWhenItEnds) {
  SetHomework(R"(
      {"key": "1", "name": "First", "app": "addition", "type": "clash", "starts": "today 12:00", "ends": "today 12:30",
       "max_attempts": 2, "topics": [{"key": "add1"}]},
      {"key": "2", "name": "Second", "app": "addition", "type": "clash", "starts": "today+1", "ends": "today+1",
       "topics": [{"key": "add1"}]})");
  const Fields first = {{"homework_id", HomeworkNamed(ann, "First")["id"].dump()}};
  const Fields second = {{"homework_id", HomeworkNamed(ann, "Second")["id"].dump()}};
  // Two attempts are allowed, so 3 and 4 count and the 10 does not.
  for (int correct : {3, 4, 10}) ann.Submit(With(Game(correct), first));
  // It is now 12:31, a minute past the end. Ben's game still counts, as one begun in time may
  // arrive a little late, while the clash has already left Cat's list. Cat's game a day later does
  // not count.
  now += 31 * kMinute;
  ben.Submit(With(Game(9), first));
  EXPECT_EQ(HomeworkNamed(cat, "First"), nullptr) << "Listed and unplayed, it would lock the games for ever.";
  now += kDay;
  cat.Submit(With(Game(10), first));
  EXPECT_THAT(Column(cat.Get("/api/recentclashbattlescores"), "pname"), ElementsAre("Ann A", "Ann A", "Ben B"));

  // Once the second clash has a result, the recent scores show that clash alone, but the league
  // adds up both: Ann has 3 + 4 + 5 = 12 from two battles, and Ben 9 from one.
  ann.Submit(With(Game(5), second));
  EXPECT_THAT(Column(cat.Get("/api/recentclashbattlescores"), "pname"), ElementsAre("Ann A"));
  const Json league = cat.Get("/api/classclashscores");
  EXPECT_THAT(Column(league, "totalscore"), ElementsAre(12, 9));
  EXPECT_THAT(Column(league, "battlecount"), ElementsAre(2, 1));
  EXPECT_THAT(dan.Get("/api/classclashscores"), IsEmpty());
}

}  // namespace
}  // namespace vorby::school

namespace vorby::school {
namespace {

TEST_F(Homework, TheTeacherSeesWhatEachPupilDidWithEachHomeworkAndPractice) {
  SetHomework(std::string(kSums) + R"(,
      {"key": "c", "name": "Catch-up", "app": "maths-catch-up", "starts": "today", "ends": "today+1",
       "pupils": ["ben"]})");
  ann.Submit(With(Game(8), {{"homework_id", HomeworkNamed(ann, "Sums")["id"].dump()}}));
  // Moves the second game to 13:00, so that the table can show that the last time played and the
  // best result may come from different games: 13:00 with 6 right, and 8 right from noon.
  now += kHour;
  ann.Submit(With(Game(6), {{"homework_id", HomeworkNamed(ann, "Sums")["id"].dump()}}));
  ann.Submit(Game(3, 4));
  ben.Submit(
      With(Game(9),
           {{"homework_id", HomeworkNamed(ben, "Catch-up")["id"].dump()}, {"game_id", "23"}, {"level_reached", "4"}}));

  const std::vector<WorkDone> work = school.Work();
  // Cuts the table at the end of Cat's row, so that the rows after it do not matter here.
  EXPECT_EQ(WorkTable(work).substr(0, WorkTable(work).find('\n', WorkTable(work).find("Cat C"))),
            "Class            Pupil        Work                       Games  Last played       Best\n"
            "Hill School: 3A  Ann A (ann)  Sums (addition)            2      2026-03-10 13:00  8 of 10 right\n"
            "                 Ann A (ann)  Practice                   1      2026-03-10 13:00  3 of 4 right\n"
            "                 Ben B (ben)  Sums (addition)            0                        not yet\n"
            "                 Ben B (ben)  Catch-up (maths-catch-up)  1      2026-03-10 13:00  level 4\n"
            "                 Cat C (cat)  Sums (addition)            0                        not yet");
  // A field with a comma or a quote in it is put in quotes, with its own quotes doubled; the
  // others stay bare. Rows end in CR LF.
  EXPECT_THAT(WorkCsv({{"3A", "Ann \"Jo\", A", "Sums", 1, "2026-03-10 13:00", "8 of 10 right"}}),
              testing::EndsWith("\r\n3A,\"Ann \"\"Jo\"\", A\",Sums,1,2026-03-10 13:00,8 of 10 right\r\n"));
  EXPECT_THAT(WorkCsv(work), testing::StartsWith("Class,Pupil,Work,Games,Last played,Best\r\nHill School: 3A,Ann A"));
}

}  // namespace
}  // namespace vorby::school
