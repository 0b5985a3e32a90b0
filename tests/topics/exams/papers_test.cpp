#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite.h"
#include "framework/kit/whole_scenery.h"
#include "pilot/inspection.h"
#include "pilot/players.h"
#include "pilot/question_export.h"
#include "topics/common/arithmetic.h"
#include "topics/exams/candidate.h"
#include "topics/exams/papers/shelf.h"

namespace vorby::exams {
namespace {

constexpr const char* kTerms[] = {"autumn", "spring", "summer"};

Ref<Object> Option(const std::string& answer) {
  for (const Ref<Object>& button : Find("Options")->children()) {
    if (button->GetInChildren<Label>()->text == ShownOption(answer)) return button;
  }
  throw std::runtime_error("no option reads " + answer);
}

/// In the form of the answer key.
void Enter(Pilot& pilot, const PaperQuestion& question, const std::string& answer) {
  if (question.input == InputType::Choice) return pilot.Tap(Option(answer));
  if (question.input == InputType::Word) return TapCharacters(pilot, answer);
  const std::vector<std::string> boxes = Split(Replace(Replace(answer, "&", "/"), "r", "/"), "/");
  for (size_t i = 0; i < boxes.size(); ++i) {
    pilot.Tap(fmt::format("Box{}", i + 1));
    TapCharacters(pilot, boxes[i]);
  }
}

void PlayPaper(Pilot& pilot) {
  const std::string& id = ZavadSave::save->MathsAssessmentBackendID;
  const Paper paper = CurrentScenePath() == kSpagPaper ? SpagPaper(id) : MathsPaper(id);
  pilot.Tap("Play");
  for (const PaperQuestion& question : paper.questions) {
    Enter(pilot, question, question.answers.front());
    pilot.Tap("Next");
  }
  for (const char* button : {"Submit", "Score4", "Finish"}) pilot.Tap(button);
}

const ScenePlayer kPlayers[] = {{kMathsPaper, PlayPaper}, {kSpagPaper, PlayPaper}};

class ExamPapers : public Candidate {
 protected:
  void AnswerAll(const Paper& paper, const std::string& name) {
    for (size_t i = 0; i < paper.questions.size(); ++i) {
      Enter(pilot, paper.questions[i], paper.questions[i].answers.front());
      Look(fmt::format("{}-{:02}", name, i + 1));
      pilot.Tap("Next");
    }
  }

  void HandIn() {
    pilot.Tap("Submit");
    pilot.Tap("Score4");
    Look("confidence");
    pilot.Tap("Finish");
    EXPECT_TRUE(pilot.Sees("Well done for completing the assessment!"));
  }

  static void MountPaper(const std::string& rows) {
    resources::Mount("sheets/Vadoriraru/Exams/Arithmetic.csv", "header\n" + rows);
  }
};

/// What a key is worth, as the answer to that question.
double ValueOfKey(const PaperQuestion& question) {
  const std::string& key = question.answers.front();
  if (question.input != InputType::Remainder) return topics::SolveEquation(Replace(key, "&", " + "));
  return topics::SolveEquation(Replace(key, "r", " + ") + "/" + Split(question.text, " ").at(2));
}

// The maths paper's cards stand across the desert's middle: no far mesa is left to peep out between them, and every
// prop that shows, such as the giraffe and the acacia on the hills between the cards, shows whole.
TEST(ExamDesks, TheMathsPapersDesertShowsNoScrapBetweenItsCards) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kMathsPaper, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(1);
    std::vector<Rect> cards;
    for (const Ref<Object>& card : Find("Page")->children()) {
      if (card->active()) cards.push_back(DrawnBounds(card));
    }
    int props = 0;
    for (const Ref<Object>& part : Find("Backdrop")->children()) {
      if (!part->active()) continue;
      EXPECT_NE(part->name(), "Mesas");
      const Ref<Sprite> prop = part->Get<Sprite>();
      if (!prop) continue;
      ++props;
      EXPECT_LT(kit::CoveredShare(prop->bounds(), cards), 0.15f) << part->name() << " shows in scraps";
    }
    EXPECT_GE(props, 4) << "a desert with hardly a thing in it";
  }
}

TEST_F(ExamPapers, EveryArithmeticPaperHasTheRightAnswers) {
  for (int year = 1; year <= 6; ++year) {
    for (int term = 0; term < 3; ++term) {
      const Paper paper = MathsPaper(fmt::format("{}_arithmetic_test_{}", year, term + 1));
      EXPECT_GE(paper.questions.size(), 16u);
      EXPECT_EQ(MathsPaper(fmt::format("{}{}ar", year, term < 2 ? kTerms[term] : "")).questions.at(0).text,
                paper.questions.at(0).text);
      for (const PaperQuestion& question : paper.questions) {
        if (question.input != InputType::Choice) {
          EXPECT_NEAR(ValueOfKey(question), topics::SolveEquation(Split(question.text, "<br>").back()), 1e-7)
              << question.text;
        }
        for (size_t i = 1; i < question.answers.size(); ++i)
          EXPECT_GT(ValueOfKey(question), topics::SolveEquation(question.answers[i]));
      }
    }
  }
}

TEST_F(ExamPapers, TheFixedMathsPapersExportAsOneArrayAPaper) {
  const std::vector<tools::ExportPaper> papers = tools::FixedPapers::Registered()();
  const std::vector<tools::AutoCreateCode> groups = tools::ExportPapers(papers, true);
  ASSERT_EQ(groups.size(), papers.size());
  ASSERT_GE(papers.size(), 18u);
  EXPECT_EQ(groups[0].name, "1_arithmetic_test_1");
  const Paper first = MathsPaper("1_arithmetic_test_1");
  const std::vector<std::string> lines = Split(groups[0].code, "\n");
  ASSERT_EQ(lines.size(), first.questions.size() + 1);
  EXPECT_EQ(lines[0], fmt::format("questions1_arithmetic_test_1.push({{ \"question\" : \"{}\", \"answer\" : "
                                  "\"{}\", \"type\": 0, \"units\" : \"{}\", \"marks\" : 1}})",
                                  first.questions[0].text, first.questions[0].answers[0], first.questions[0].unit));
  for (const tools::AutoCreateCode& group : groups) EXPECT_FALSE(group.code.empty()) << group.name;
}

TEST_F(ExamPapers, EveryYearAndTermHasItsThreeSpagPapers) {
  for (int year = 1; year <= 6; ++year) {
    for (const char* term : kTerms) {
      for (const char* form : {"{}{}spelling", "{}{}grammar", "{}_spag_{}_brennick"}) {
        const Paper paper = SpagPaper(fmt::format(fmt::runtime(form), year, term));
        EXPECT_GE(paper.questions.size(), 9u) << year << term << form;
        for (const PaperQuestion& each : paper.questions) {
          EXPECT_EQ(std::set(each.answers.begin(), each.answers.end()).size(), each.answers.size()) << each.text;
          EXPECT_EQ(each.answers.size() == 1, each.input == InputType::Word) << each.text;
        }
      }
    }
  }
}

TEST_F(ExamPapers, NumbersAreTypedWithCommasAndMarkedExactly) {
  const struct {
    const char *keys, *shown, *key;
    bool right;
  } cases[] = {{"1234", "1,234", "1234", true},
               {".5.", "0.5", "0.50", true},
               {"0010.0", "10.0", "10", true},
               {"100", "100", "1", false},
               {"12345.679", "12,345.679", "12345.678", false},
               {"1234567890", "12,345,678", "12345678", true}};
  for (const auto& each : cases) {
    std::string shown;
    for (const std::string& key : Characters(each.keys)) shown = AfterKey(shown, key);
    EXPECT_EQ(shown, each.shown);
    EXPECT_EQ(IsRight({.answers = {each.key}}, StoredAnswer(InputType::Number, {shown})), each.right) << each.keys;
  }
  EXPECT_FALSE(IsAnswered({.input = InputType::Remainder}, StoredAnswer(InputType::Remainder, {"", ""})));
}

TEST_F(ExamPapers, EveryMathsHomeworkOfTheDemonstrationSchoolIsTakenToFullMarks) {
  for (const auto& [type, id] : std::map<std::string, std::string>{{"3_maths_progress_1", "R2PY3A1"},
                                                                   {"3_arithmetic_test_1", "3_arithmetic_test_1"},
                                                                   {"3_term_autumn_ar", "3autumnar"},
                                                                   {"3_term_summer_re", "3re"},
                                                                   {"3_block_autumn_A1", "3A1"}}) {
    SitHomework(kMathsPaper, type, id);
    const Paper paper = MathsPaper(id);
    AnswerAll(paper, id);
    HandIn();
    ExpectMarks(paper.questions.size(), paper.questions.size());
    EXPECT_TRUE(Contains(Submissions().at(0).at("questionsAnswered"), "confident"));
  }
}

TEST_F(ExamPapers, AnswersSurvivePageTurnsAndTheEndOfTheTime) {
  SitPaper(kMathsPaper, "5_arithmetic_test_3");
  const Paper paper = MathsPaper("5_arithmetic_test_3");
  const int count = paper.questions.size();
  for (int i = 0; i < count; ++i) {
    if (i != 2) Enter(pilot, paper.questions[i], paper.questions[i].answers.front());
    Look(fmt::format("year5-{:02}", i + 1));
    pilot.Key("return");
  }
  Look("overview");
  for (int i = 0; i < count - 1; ++i) pilot.Tap("Previous");
  EXPECT_EQ(pilot.Read("Counter"), "Question 2 / 20");
  EXPECT_EQ(Replace(pilot.Read("Box1"), ",", ""), paper.questions[1].answers.front());
  while (!pilot.CanTap("Cell3")) pilot.Key("return");
  pilot.Tap("Cell3");
  pilot.Type(paper.questions[2].answers.front());
  SetTimeScale(100);
  pilot.WaitFor("The time allocated for the assessment is over.");
  ExpectMarks(count, count);
}

TEST_F(ExamPapers, AKeyboardHandsAPaperInButNotByOneReturnTooMany) {
  MountPaper("1,1,,,,,1 + 1 = □,,NP,,2,,,,,1\n");
  SitPaper(kMathsPaper, "1_arithmetic_test_1");
  TypeAndEnter("2");
  pilot.Key("return");
  EXPECT_TRUE(pilot.CanTap("Cell1"));
  pilot.Wait(1);
  for (const char* key : {"return", "4", "return"}) pilot.Key(key);
  ExpectMarks(1, 1);
}

TEST_F(ExamPapers, TheRightOptionFallsInEveryPlaceAndABadRowShiftsNothing) {
  MountPaper("1,1,,,,,Two?,,MC,,a,b,,,,1\n1,1,,,,,Four?,,MC,,a,b,c,d,,1\n");
  SitPaper(kMathsPaper, "1_arithmetic_test_1");
  std::set<std::string> places;
  for (int turn = 0; turn < 60; ++turn) {
    places.insert(Question() + Option("a")->name());
    pilot.Key(turn % 2 == 0 ? "return" : "left");
  }
  EXPECT_EQ(places.size(), 6u);

  MountPaper("1,1,,,,,Draw it,,Pencil,,1,,,,,1\n1,1,,,,,Half?,,N P F,,1/2,,,,,1\n");
  const Paper paper = MathsPaper("1_arithmetic_test_1");
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  ASSERT_EQ(paper.questions.size(), 1u);
  EXPECT_EQ(paper.questions[0].input, InputType::Fraction);
}

TEST_F(ExamPapers, EachKindOfSpagPaperIsTakenToFullMarks) {
  for (const std::string kind : {"spelling", "grammar", "brennick"}) {
    const std::string type = "3_spag_autumn_" + kind, id = kind == "brennick" ? type : "3autumn" + kind;
    SitHomework(kSpagPaper, type, id);
    const Paper paper = SpagPaper(id);
    pilot.Wait(1);
    if (kind != "grammar") EXPECT_TRUE(pilot.Heard(paper.questions[0].audio));
    AnswerAll(paper, kind);
    HandIn();
    ExpectMarks(10, 10);
  }
}

TEST_F(ExamPapers, EveryKindOfPaperSaysHowToAnswerInFourLinesOrFewerEndingInAFullStop) {
  // The fixed tests take their own paper, named here by their scene.
  const std::pair<const char*, std::string> papers[] = {{kMathsPaper, "3_arithmetic_test_1"},
                                                        {kSpagPaper, "1_spag_summer_brennick"},
                                                        {kSpagPaper, "3autumnspelling"},
                                                        {kSpagPaper, "3autumngrammar"},
                                                        {kGrammarAssessment, ""},
                                                        {kSpellingAssessment, ""},
                                                        {kTablesCheck, ""},
                                                        {kInfantSet, ""},
                                                        {kInfantRounds, ""}};
  for (const auto& [scene, id] : papers) {
    const std::string name = id.empty() ? scene : id;
    if (id.empty())
      pilot.Open(scene);
    else
      pilot.Open(scene, [&, paper = id] { save().MathsAssessmentBackendID = paper; });
    const Ref<Label> words = Find("MainMenu")->Child("Message")->Get<Label>();
    EXPECT_LE(words->lineCount(), 4) << name << ": " << words->text;
    EXPECT_TRUE(words->text.ends_with(".")) << name << ": " << words->text;
  }
}

TEST_F(ExamPapers, LettingGoOfShiftEndsTheCapitals) {
  SitPaper(kSpagPaper, "1_spag_summer_brennick");
  pilot.KeyDown("shift");
  pilot.Type("M");
  pilot.KeyUp("shift");
  pilot.Step(2);
  pilot.Type("onday");
  EXPECT_EQ(pilot.Read("AnswerBox"), "Monday");
}

TEST_F(ExamPapers, APaperThatDoesNotExistSaysSoAndSendsNothing) {
  const std::pair<const char*, const char*> cases[] = {{kMathsPaper, "R2PY9A1"},
                                                       {kSpagPaper, "9autumnspelling"},
                                                       {kSpagPaper, "brennick"},
                                                       {kGrammarAssessment, "grammar_"},
                                                       {kGrammarAssessment, "grammar_9_Baseline_PaperA"},
                                                       {kInfantSet, "ks1fixed_nb20"},
                                                       {kInfantSet, "ks1fixed_nb20_3_autumn_1"},
                                                       {kSpellingAssessment, "Nonsense"}};
  for (const auto& each : cases) {
    pilot.Open(each.first, [&] { save().MathsAssessmentBackendID = each.second; });
    const int coins = save().coins;
    pilot.WaitFor("This test is not available");
    Look("missing");
    pilot.Tap("Exit");
    pilot.WaitForScene("App/Loading");
    EXPECT_EQ(save().coins, coins);
  }
  EXPECT_TRUE(Submissions().empty());
}

TEST_F(ExamPapers, WithNoSaveObjectAPaperCanBeTakenAndLeft) {
  LoadScene(kSpagPaper);
  pilot.Tap("Play");
  pilot.Tap("LeaveTest");
  pilot.Wait(0.5f);
  pilot.Tap("Carry on");
  while (!pilot.CanTap("Submit")) pilot.Tap("Next");
  HandIn();
  pilot.Tap("Exit");
  pilot.WaitForScene("App/Loading");
}

}  // namespace
}  // namespace vorby::exams
