#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/resources.h"
#include "pilot/players.h"
#include "topics/common/arithmetic.h"
#include "topics/exams/candidate.h"
#include "topics/exams/infants/questions.h"

namespace vorby::exams {
namespace {

using ExamInfants = Candidate;

const ScenePlayer kPlayer(kInfantSet, [](Pilot& pilot) {
  pilot.Tap("Play");
  while (!pilot.Sees("Exit")) {
    pilot.Type(FloatText(topics::SolveEquation(pilot.Read("QuestionText"))));
    pilot.Key("return");
  }
});

const ScenePlayer kRoundsPlayer(kInfantRounds, [](Pilot& pilot) {
  pilot.Tap("Play");
  while (!pilot.Sees("You earned")) {
    pilot.Wait(2);
    if (pilot.CanTap("Start")) pilot.Tap("Start");
    pilot.Type(FloatText(topics::SolveEquation(pilot.Read("QuestionText"))));
    pilot.Key("return");
  }
});

TEST_F(ExamInfants, EverySetIsWholeAndEveryAnswerRight) {
  const std::map<std::string, size_t> sizes = {{"nb5", 12}, {"NB10", 15}, {"nb20", 20}, {"FA20", 20}};
  for (const auto& [code, size] : sizes) {
    for (const char* term : {"Autumn", "spring", "summer"}) {
      for (int half = 0; half < 4; ++half) {
        const auto set = InfantSet(fmt::format("ks1fixed_{}_{}_{}_{}", code, half / 2 + 1, term, half % 2 + 1));
        EXPECT_EQ(set.size(), size) << code << term;
        for (const auto& each : set)
          EXPECT_EQ(FloatText(topics::SolveEquation(Replace(each.Question, "?", "□"))), each.Correct_answer);
      }
    }
  }
  for (const KS1Question& each : KS1Questions())
    EXPECT_EQ(FloatText(topics::SolveEquation(each.Question)), each.Answer);
}

TEST_F(ExamInfants, ASetIsTakenToFullMarksThoughOneAnswerIsLeftToTheClock) {
  SitHomework(kInfantSet, "ks1fixed_nb20_2_autumn_1");
  TapKeys(FloatText(topics::SolveEquation(Question())));
  Look("question");
  pilot.WaitFor("2/20", 13);
  while (!pilot.Sees("Exit")) AnswerTheSum();
  ExpectMarks(20, 20);
}

TEST_F(ExamInfants, AllFiveRoundsAskTwentyFiveQuestions) {
  Sit(kInfantRounds);
  for (int round = 1; round <= 5; ++round) {
    pilot.Wait(2);
    Look(fmt::format("round{}", round));
    for (int i = 0; i < 5; ++i) AnswerTheSum();
    if (round == 5) break;
    EXPECT_TRUE(pilot.Sees(fmt::format("Congratulations on completing round {}.", round)));
    pilot.Wait(2);
    Look("between");
    round % 2 == 0 ? pilot.Tap("Start") : pilot.Key("return");
    pilot.Step(2);
  }
  EXPECT_TRUE(pilot.Sees("You earned 75 coins."));
  ExpectMarks(25, 25);
}

TEST_F(ExamInfants, ThreeMistakesAreCorrectedAndEndTheTest) {
  Sit(kInfantRounds);
  for (int i = 0; i < 2; ++i) AnswerTheSum();
  for (int i = 0; i < 3; ++i) {
    const std::string answer = FloatText(topics::SolveEquation(Question()));
    TypeAndEnter("12");
    TypeAndEnter("3");
    EXPECT_EQ(pilot.Read("AnswerBox"), "12");
    pilot.Wait(1.6f);
    EXPECT_EQ(pilot.Read("AnswerBox"), answer);
    pilot.Wait(1.6f);
  }
  ExpectMarks(2, 5);
  pilot.Tap("Review");
  EXPECT_EQ(pilot.TextsOn("ReviewRow").size(), 9u);
}

TEST_F(ExamInfants, TheTimeLimitOfTheRoundsKeepsEveryAnswerOnce) {
  const struct {
    const char* moment;
    std::function<void()> lastThing;
    int right, asked;
  } cases[] = {{"with an empty box", [] {}, 4, 4},
               {"with an answer in the box", [&] { pilot.Type(FloatText(topics::SolveEquation(Question()))); }, 5, 5},
               {"during a correction", [&] { TypeAndEnter("999"); }, 4, 5},
               {"between two rounds", [&] { AnswerTheSum(); }, 5, 5}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.moment);
    Sit(kInfantRounds);
    for (int i = 0; i < 4; ++i) AnswerTheSum();
    pilot.Wait(kInfantSeconds - SceneTime() - 1);
    each.lastThing();
    pilot.Wait(10);
    EXPECT_TRUE(pilot.Sees("Time is up"));
    EXPECT_FALSE(pilot.CanTap("Start") || pilot.CanTap("Submit"));
    ExpectMarks(each.right, each.asked);
  }
}

TEST_F(ExamInfants, TheTimeLimitOfASetMarksWhatIsInTheBox) {
  const std::string slowRow = "1,Foundational Assessment,Autumn,Half Term 1,,,,,8 + 2 = ?,,NP,,10,,,,,5000,1\n";
  resources::Mount("sheets/Vadoriraru/Exams/KS1Fixed.csv", "header\n" + slowRow + slowRow);
  SitPaper(kInfantSet, "ks1fixed_fa_1_autumn_1");
  pilot.Type("10");
  SetTimeScale(100);
  pilot.WaitFor("The time allocated for the assessment is over.");
  ExpectMarks(1, 2);
}

TEST_F(ExamInfants, TwoDigitsStruckInOneFrameAreTypedOnceEach) {
  Sit(kInfantRounds);
  for (const char* digit : {"1", "2"}) {
    input::Post({.type = input::Event::Type::KeyDown, .text = digit});
    input::Post({.type = input::Event::Type::Text, .text = digit});
  }
  pilot.Step(2);
  EXPECT_EQ(pilot.Read("AnswerBox"), "12");
}

TEST_F(ExamInfants, APlaceWithNoQuestionEndsTheTest) {
  resources::Mount("sheets/Vadoriraru/KS1Questions.json",
                   R"({"questions":[{"Round":1,"questnumber":1,"Subtopic":"a","Question":"1 + 1 =","Answer":"2"}]})");
  Sit(kInfantRounds);
  EXPECT_ANY_THROW(AnswerTheSum()) << "the gap in the sheet is logged";
  ExpectMarks(1, 1);
}

}  // namespace
}  // namespace vorby::exams
