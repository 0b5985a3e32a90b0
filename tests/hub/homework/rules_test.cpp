// Titles, grades and routes, with no screen.
#include <gtest/gtest.h>

#include "hub/homework/routes.h"
#include "hub/homework/summary.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby::hub {
namespace {

// Ids of two ordinary subjects, passed as Make's galaxyId. The assessment, tables check and
// spelling homework below takes its ids from the galaxy constants.
constexpr int kMultiplication = 9, kAddition = 14;

// Fills in the fields shared by these tests and leaves the others at their defaults. A test that
// needs a time limit, options or submissions sets them on the returned copy.
Homework Make(int galaxyId, std::string type, std::vector<HwTopic> topics = {}) {
  return {.id = 7, .galaxy_id = galaxyId, .assessment_type = std::move(type), .topics = std::move(topics)};
}

TEST(HomeworkTitles, EachKindOfAssessmentHasItsOwn) {
  struct Case {
    const char *type, *usual, *important;
  };
  // Each row holds a type, its usual title and its title when important. The second title has its
  // own column because it is not simply the first with a prefix: the "new" row gains no
  // "Important", and the maths progress and brennick rows change their wording. "KS1Fixed" shows
  // that capitals in the prefix do not matter. "mtcfixed|3" has too few parts to be read, so it
  // falls back to the name passed to TitleOf.
  const Case cases[] = {
      {"ks1fixed_nb20_2_autumn_1", "Number Bonds to 20 - Y2, autumn 1", "Important Number Bonds to 20 - Y2, autumn 1"},
      {"KS1Fixed_fa_1_spring_2", "Foundational Assessment - Y1, spring 2",
       "Important Foundational Assessment - Y1, spring 2"},
      {"ks1fixed_new_1_spring_2", "new - Y1, spring 2", "new - Y1, spring 2"},
      {"mtcnetlimited|access", "MTC Type Assessment - 2, 3, 5 & 10 Times Tables",
       "Important MTC Type Assessment - 2, 3, 5 & 10 Times Tables"},
      {"mtcfixed|3|autumn|1", "MTC Fixed Assessment Autumn Half Term 1",
       "Important MTC Fixed Assessment Autumn Half Term 1"},
      {"mtcfixed|disapply|2", "MTC Disapply 2", "Important MTC Disapply 2"},
      {"3_arithmetic_test_4", "Year 3 arithmetic test 4", "Important Year 3 arithmetic test 4"},
      {"newspelling_year-3__x", "year 3", "Important year 3"},
      {"3_maths_progress_1", "Year 3 progress assessment 1", "Important Year 3 progress block assessment"},
      {"4_term_summer_re", "Year 4 summer reasoning assessment", "Important Year 4 summer reasoning assessment"},
      {"3_spag_autumn_brennick", "Year 3 autumn brennick spelling assessment",
       "Important Year 3 autumn block assessment"},
      {"grammar_2_Baseline_PaperA", "Year 2 Baseline grammar assessment",
       "Important Year 2 Baseline grammar assessment"},
      {"mtcfixed|3", "Tests", "Important Tests"},
      {"", "Tests", "Important Tests"},
  };
  for (const Case& each : cases) {
    Homework homework = Make(galaxy::kAssessments, each.type);
    EXPECT_EQ(TitleOf(homework, "Tests"), each.usual);
    homework.important = 1;
    EXPECT_EQ(TitleOf(homework, "Tests"), each.important);
  }
}

TEST(HomeworkSummary, GradesByTheUnroundedShareOfAllAttempts) {
  struct Case {
    int correct, answered;
    const char* platform;
    Grade grade;
    const char* mark;
  };
  // 3 of 4 is exactly 75% and earns Good, while 299 of 400 is 74.75%: it is shown as 75% but
  // graded below the boundary. 1 of 8 is 12.5%, shown as 12%, so a half is not rounded up here. 0
  // of 0 must give NotTried without a division, and an incomplete platform outweighs full marks.
  const Case cases[] = {{3, 4, "Practice", Grade::Good, "75%"},
                        {299, 400, "Practice", Grade::Middling, "75%"},
                        {1, 8, "Practice", Grade::Weak, "12%"},
                        {0, 0, "Practice", Grade::NotTried, "0%"},
                        {4, 4, "Practice incomplete", Grade::Incomplete, "incomplete"}};
  for (const Case& each : cases) {
    Homework homework = Make(kAddition, "");
    // The second attempt carries no counts. Adding up all attempts keeps 3 of 4 at 75%, whereas
    // averaging their separate marks, with the empty one as 0, would give 37.5%.
    homework.submissions = {{.platform = each.platform, .correctAmount = each.correct, .totalAnswered = each.answered},
                            {.platform = each.platform}};
    const HomeworkSummary summary = Summarise(homework, "Addition");
    EXPECT_EQ(summary.grade, each.grade) << each.mark;
    EXPECT_EQ(summary.title, std::string("Addition Task: ") + each.mark);
  }
  Homework learn = Make(kAddition, "learn");
  // The word "incomplete" in the platform marks an attempt that was begun but not finished, so the
  // results say "started" in place of a number.
  learn.submissions = {{.platform = "Learn incomplete"}};
  EXPECT_EQ(Summarise(learn, "").results, "Attempts: started");
  // A count of nothing shows nothing.
  Homework untried = Make(kAddition, "");
  EXPECT_EQ(Summarise(untried, "").results, "Not tried yet");
  EXPECT_EQ(Summarise(untried, "Addition").title, "Addition Task") << "and no mark of 0%";
  untried.combinedScore = 7;
  untried.submissions = {{.platform = "Practice", .correctAmount = 7, .totalAnswered = 9}};
  EXPECT_EQ(Summarise(untried, "").results, "Highest Correct: 7 | Attempts: 1");
}

class HomeworkRoutes : public testing::Test {
 protected:
  Pilot pilot;
  // Members are built in the order they are declared, so the pilot exists before the save is
  // created and is destroyed after the reference is gone.
  ZavadSave& save = *ZavadSave::Create();
};

TEST_F(HomeworkRoutes, AnAssessmentsTypeNamesItsSceneAndPaper) {
  struct Case {
    const char *type, *scene, *paper;
  };
  // The type's first parts choose the scene, and the paper is derived differently for each family.
  // "newspelling_" is cut off, grammar and ks1fixed types stay whole, and 3_spag_autumn_grammar is
  // joined to 3autumngrammar while brennick stays whole. A term paper keeps "autumn" (3autumnar)
  // but drops "summer" (3re), and a block paper drops its term (3A1).
  const Case cases[] = {
      {"newspelling_spag__A", "/SpellingAssessments", "spag__A"},
      {"grammar_2_Baseline_PaperA", "/GrammarAssessments", "grammar_2_Baseline_PaperA"},
      {"ks1fixed_nb20_2_autumn_1", "/KS1Assessments", "ks1fixed_nb20_2_autumn_1"},
      {"3_spag_autumn_grammar", "/SPAGAssessmentLevel", "3autumngrammar"},
      {"3_spag_autumn_brennick", "/SPAGAssessmentLevel", "3_spag_autumn_brennick"},
      {"3_maths_progress_1", "/AssessmentLevel", "R2PY3A1"},
      {"3_arithmetic_test_1", "/AssessmentLevel", "3_arithmetic_test_1"},
      {"3_term_autumn_ar", "/AssessmentLevel", "3autumnar"},
      {"3_term_summer_re", "/AssessmentLevel", "3re"},
      {"3_block_autumn_A1", "/AssessmentLevel", "3A1"},
  };
  for (const Case& each : cases) {
    // value() throws when the plan is refused, so a type that stops being recognised fails here
    // instead of being read as an empty plan.
    const Launch launch = PlanLaunch(Make(galaxy::kAssessments, each.type)).value();
    EXPECT_TRUE(launch.scene.ends_with(each.scene)) << each.type << " opens " << launch.scene;
    EXPECT_EQ(launch.choice.MathsAssessmentBackendID, each.paper);
  }
}

TEST_F(HomeworkRoutes, TheTablesCheckKeepsNothingOfAnEarlierGame) {
  save.MTCLevelsSelected = {9};
  // These are leftovers of an earlier game in the shared save. The plan has to state each of these
  // settings itself, or they would carry over into the homework.
  save.MTCLimited2 = save.MTCLimited3 = save.mtcy3 = save.useCustomQuestions = save.MTCDisableSubmit = true;
  for (const char* type : {"", "clash"}) {
    // The tables come from the numbers in the topic names, here 3 and 7, and must replace the 9
    // selected above.
    Homework homework = Make(galaxy::kTablesCheck, type, {{.name = "Multiply by 3"}, {.name = "Multiply by 7"}});
    homework.timelimit = 12;
    const GameChoice choice = PlanLaunch(homework)->choice;
    EXPECT_EQ(choice.MTCLevelsSelected, std::vector({3, 7}));
    EXPECT_TRUE(choice.practiceGame && choice.MTCTask && choice.MTCTime == 12);
    EXPECT_FALSE(choice.MTCLimited2 || choice.MTCLimited3 || choice.mtcy3 || choice.useCustomQuestions ||
                 choice.MTCDisableSubmit);
  }

  // Eleven topics stand for the full set of tables, which is passed on as an empty selection.
  // Their names are blank, so the count alone decides this.
  Homework everyTable = Make(galaxy::kTablesCheck, "", std::vector<HwTopic>(11));
  // One more than the 12 accepted above: a limit of 13 is not kept or cut to 12 but becomes 6.
  everyTable.timelimit = 13;
  everyTable.options = "accessible|disable_submit";
  const GameChoice choice = PlanLaunch(everyTable)->choice;
  EXPECT_TRUE(choice.MTCLevelsSelected.empty() && choice.MTCDisableSubmit && choice.MTCTime == 6);
  EXPECT_FALSE(choice.practiceGame || choice.MTCNextQuestion);
}

TEST_F(HomeworkRoutes, TheLimitedCheckIsQuickerInAClashAndTheFixedOneTakesNoAccess) {
  // Returns the choice by value, because the plan it belongs to is a temporary that ends with the
  // call.
  const auto choice = [](const char* type) { return PlanLaunch(Make(galaxy::kAssessments, type)).value().choice; };
  EXPECT_EQ(choice("mtcnetlimited").MTCTime, 12);
  EXPECT_EQ(choice("mtcnetlimited|clash").MTCTime, 6);
  EXPECT_TRUE(choice("mtcnetlimited3|access").MTCLimited3 && choice("mtcnetlimited3|access").MTCNextQuestion);
  // The fixed check ignores "access" among its parts, unlike the limited check above, which turns
  // it into MTCNextQuestion.
  EXPECT_FALSE(choice("mtc6").NETMTC || choice("mtcfixed|3|access|1").MTCNextQuestion);
}

TEST_F(HomeworkRoutes, LearnHomeworkAndLearnBattlesOpenTheirOwnSubjectsGame) {
  // The part after the bar is the level, and the table number is read from the end of the topic
  // key: mult7 gives 7.
  const Launch table = PlanLaunch(Make(kMultiplication, "learn|higher", {{.topic_key = "mult7"}})).value();
  EXPECT_EQ(table.scene, "Levels/Meso/FourRoundsMult/Stage1");
  EXPECT_TRUE(table.choice.playingLearnMode && table.choice.LearnMultNumber == 7 &&
              table.choice.LearnMultLevel == "higher");

  const Launch battle =
      PlanLaunch(Make(kAddition, "learn|clash", {{.topic_key = "learnbonds5", .galaxy_id = kAddition}})).value();
  EXPECT_EQ(battle.scene, "Levels/Radazoz/FourRoundsAdd/Stage1");
  // A battle passes its topic in LearnSpellingTopic even for addition, with "0|" put before the
  // key.
  EXPECT_EQ(battle.choice.LearnSpellingTopic, "0|learnbonds5");
}

TEST_F(HomeworkRoutes, RadazozGamesOpenOnTheirHomeworksTopic) {
  struct Case {
    int galaxy;
    const char *type, *topic, *scene;
  };
  // Both subjects share the pirate scene, so the scene alone cannot tell them apart and the topic
  // has to travel with the launch.
  for (const Case& each : {Case{kMultiplication, "pirate", "mult7", "Levels/Radazoz/PeckishPirate/Stage1"},
                           {kAddition, "pirate", "add3++", "Levels/Radazoz/PeckishPirate/Stage1"},
                           {kAddition, "cannon", "numberbonds10", "Levels/Radazoz/VovoroZedezevorir/Stage1"}}) {
    const Launch launch = PlanLaunch(Make(each.galaxy, each.type, {{.topic_key = each.topic}})).value();
    EXPECT_EQ(launch.scene, each.scene);
    EXPECT_EQ(launch.worksheetTopics.at(0).topic_key, each.topic);
  }
  EXPECT_FALSE(PlanLaunch(Make(kMultiplication, "pirate"))) << "without a topic it would hand in nothing";
}

TEST_F(HomeworkRoutes, HomeworkWithMissingPartsIsRefused) {
  // In order: no type, a spag type without term or kind, a newspelling prefix with no paper, a
  // table topic without a number, a spelling lesson without a topic, and a multiplication lesson
  // without the level that "learn|higher" supplies.
  for (const Homework& homework :
       {Make(galaxy::kAssessments, ""), Make(galaxy::kAssessments, "3_spag"),
        Make(galaxy::kAssessments, "newspelling_"), Make(galaxy::kTablesCheck, "", {{.name = "Sevens"}}),
        Make(galaxy::kSpelling, "learn"), Make(kMultiplication, "learn", {{.topic_key = "mult7"}})}) {
    EXPECT_FALSE(PlanLaunch(homework)) << homework.assessment_type;
  }
}

}  // namespace
}  // namespace vorby::hub
