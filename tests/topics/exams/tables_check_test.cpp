#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/palette.h"
#include "framework/widgets/keypad.h"
#include "pilot/inspection.h"
#include "pilot/players.h"
#include "texts/sheet.h"
#include "topics/common/arithmetic.h"
#include "topics/exams/candidate.h"
#include "topics/exams/tables_check/questions.h"

namespace vorby::exams {
namespace {

using Counts = std::map<int, int>;
const Counts kNationalCounts = {{2, 1}, {3, 2}, {4, 2},  {5, 2},  {6, 3}, {7, 3},
                                {8, 3}, {9, 3}, {10, 1}, {11, 2}, {12, 3}};

Counts RealQuestionsByTable(const std::vector<MTCQuestions>& plan) {
  Counts counts;
  for (size_t i = kPracticeQuestions; i < plan.size(); ++i) ++counts[plan[i].table];
  return counts;
}

const ScenePlayer kPlayer(kTablesCheck, [](Pilot& pilot) {
  pilot.Tap("Play");
  for (int i = 0; i < kPracticeQuestions + kCheckQuestions; ++i) {
    if (ZavadSave::save->MTCNextQuestion) pilot.Tap("Next question");
    pilot.WaitFor("Time left");
    TapCharacters(pilot, FloatText(topics::SolveEquation(pilot.Read("QuestionText"))));
    if (!ZavadSave::save->MTCDisableSubmit) pilot.Tap("Submit");
    pilot.WaitUntil([&] { return !pilot.Sees("Time left"); });
  }
  pilot.WaitFor("25/25");
});

class ExamTablesCheck : public Candidate {
 protected:
  void AwaitQuestion() { pilot.WaitFor("Time left"); }
};

TEST_F(ExamTablesCheck, EachModeAsksItsOwnTables) {
  const struct {
    GameChoice choice;
    std::optional<std::string> homework;
    Counts counts;
  } modes[] = {
      {{}, {}, kNationalCounts},
      {{.mtcy3 = true}, {}, {{2, 4}, {3, 4}, {4, 3}, {5, 4}, {6, 3}, {8, 3}, {10, 4}}},
      {{.practiceGame = true, .MTCLimited = true}, "mtcnetlimited", {{2, 6}, {3, 6}, {5, 6}, {10, 7}}},
      {{.practiceGame = true, .MTCLimited2 = true},
       "mtcnetlimited2",
       {{2, 4}, {3, 4}, {4, 4}, {5, 5}, {8, 4}, {10, 4}}},
      {{.practiceGame = true, .MTCLimited3 = true}, "mtcnetlimited3", {{2, 8}, {5, 9}, {10, 8}}},
      // A flag that an earlier homework left behind.
      {{.practiceGame = true, .MTCLevelsSelected = {7}, .MTCLimited = true}, {}, {{7, 25}}},
      {{.practiceGame = true}, "mtcfixed|9|winter|1", kNationalCounts},
  };
  for (const auto& mode : modes) {
    EXPECT_EQ(RealQuestionsByTable(PlanCheck(mode.choice, mode.homework, Random())), mode.counts)
        << mode.homework.value_or("no homework");
  }
  ForEachRow("Vadoriraru/Exams/TablesCheckSets",
             [](const SheetRow& row) { EXPECT_EQ(GenerateFixedQuestions(row.Cell(0)).size(), 25u); });
}

TEST_F(ExamTablesCheck, NoProductIsAskedTwiceEvenTurnedRound) {
  // Its first draw leaves a table with no product to take, which happens about once in a million.
  constexpr uint32_t kDeadEndSeed = 707'915;
  for (uint32_t seed = kDeadEndSeed; seed < kDeadEndSeed + 2000; ++seed) {
    RandomSource random(seed);
    std::set<std::pair<int, int>> products;
    for (const MTCQuestions& each : GenerateQuestions(random)) products.insert(std::minmax(each.first, each.second));
    ASSERT_EQ(products.size(), 25u);
  }
}

TEST_F(ExamTablesCheck, AFixedSetIsTakenByTouchToFullMarks) {
  SitHomework(kTablesCheck, "mtcfixed|3|autumn|1", "", [] { save().practiceGame = save().NETMTC = true; });
  EXPECT_EQ(pilot.Read("Banner"), "Practice Question: 1");
  std::vector<std::string> asked;
  for (int i = 0; i < kPracticeQuestions + kCheckQuestions; ++i) {
    AwaitQuestion();
    asked.push_back(Question());
    TapKeys(FloatText(topics::SolveEquation(Question())));
    pilot.Tap("Submit");
  }
  EXPECT_EQ(asked[kPracticeQuestions + 1], "5 × 3 =");
  EXPECT_EQ(pilot.Read("Title"), "25/25");
  EXPECT_FALSE(pilot.Sees("Play again") || pilot.Sees("Review"));
  ExpectMarks(25, 25);
  EXPECT_EQ(Submissions().at(0).at("rating"), "25");
}

TEST_F(ExamTablesCheck, ATimeOutMarksWhatIsInTheBoxAndTheReviewListsTheRest) {
  Sit(kTablesCheck, [] { save().MTCDisableSubmit = save().MTCNextQuestion = true; });
  const int coins = save().coins;
  Look("pause");
  for (int i = 0; i < kPracticeQuestions + kCheckQuestions; ++i) {
    pilot.Tap("Next question");
    AwaitQuestion();
    if (i < 20) AnswerTheSum();
    pilot.Wait(5);
    EXPECT_TRUE(pilot.Sees("Time left: 0") || pilot.Sees("Time left: 1"));
    pilot.Wait(1.2f);
  }
  ExpectMarks(17, 25);
  EXPECT_GE(save().coins, coins + 170);
  Look("end");
  pilot.Tap("Review");
  Look("review");
  EXPECT_TRUE(pilot.Sees("No answer"));
  pilot.Tap("CloseReview");
  pilot.Tap("Play again");
  pilot.WaitFor("Multiplication Tables Check");
  pilot.Tap("Back");
  EXPECT_EQ(save().forcedCamPos, Vec3{}) << "practice leads back to the games, not to the homework";
}

TEST_F(ExamTablesCheck, EveryColourSchemeKeepsItsWordsApartFromItsBackground) {
  std::set<float> backgrounds;
  for (int scheme = 1; scheme <= 5; ++scheme) {
    SCOPED_TRACE(scheme);
    pilot.Open(kTablesCheck);
    pilot.Wait(0.5f);
    scheme % 2 == 0 ? pilot.Key(std::to_string(scheme)) : pilot.Tap(fmt::format("Colours{}", scheme));
    pilot.StartPlaying();
    pilot.Type("1440");
    EXPECT_EQ(pilot.Read("AnswerBox"), "144");
    const Colour words = Find("QuestionText")->Get<Label>()->colour, back = Find("Background")->Get<Panel>()->colour;
    EXPECT_GT(std::abs(words.g - back.g), 0.6f);
    backgrounds.insert(back.g);
    // The page holds the sum and its box only: the count and the clock are white on pills in the bar above it, the
    // keys stand beside it, and the place shows round them.
    const Rect page = DrawnBounds(Find("Background")), keys = DrawnBounds(Find("Keypad"));
    EXPECT_LT(page.max.x, keys.min.x);
    // The tick is the green tick in every scheme, as the start page calls it.
    EXPECT_EQ(Find("Keypad")->Get<Keypad>()->submitKey->panel->colour, kit::kGo) << scheme;
    for (const char* pill : {"Counter", "Clock"}) {
      EXPECT_EQ(Find(pill)->Get<Label>()->colour, kWhite) << pill;
      EXPECT_GT(DrawnBounds(Find(pill)->parent()).min.y, page.max.y) << pill;
    }
    Look(fmt::format("colours{}", scheme));
  }
  EXPECT_EQ(backgrounds.size(), 5u);
}

TEST(ExamTablesCheckBar, TheCountSitsInTheBarsMiddleAndTheClockAtItsRightEndOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kTablesCheck, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.WaitFor("Time left");
    const Rect screen = Screen(), count = DrawnBounds(Find("Counter")->parent()),
               clock = DrawnBounds(Find("Clock")->parent());
    EXPECT_NEAR(count.centre().x, screen.centre().x, 0.1f);
    EXPECT_NEAR(screen.max.x - clock.max.x, 0.5f, 0.3f);
  }
}

}  // namespace
}  // namespace vorby::exams
