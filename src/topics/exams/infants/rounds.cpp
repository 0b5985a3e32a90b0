// Arithmetic for infants: a test of up to five rounds of five sums, or practice of the rounds that the pupil chose.
#include "framework/kit/hud.h"
#include "framework/kit/palette.h"
#include "framework/kit/whole_scenery.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/common/question.h"
#include "topics/exams/common/desks.h"
#include "topics/exams/common/exam.h"
#include "topics/exams/infants/questions.h"

namespace vorby::exams {
namespace {

// In the order of the rounds. The number of names also sets kRounds, so five places of five
// questions make a test of 25, and a name added here needs questions for its round too.
constexpr std::string_view kRoundPlaces[] = {"Radazoz", "Reravezud", "Zudezodez", "Vevuzi", "Space"};
constexpr int kRounds = std::size(kRoundPlaces), kQuestionsInRound = 5, kRightToPass = 3;
constexpr int kCoinsForARound = 15;
/// Counting things on the tables, whichever round's place they stand in.
constexpr kit::SubjectProps kProps{.aloft = {"stock/parrot", "stock/dove"},
                                   .onTables = {"stock/red-apple", "stock/abacus"},
                                   .aside = {"stock/basket", "stock/game-die"}};
/// For the pupil's answer, and then again for the right one.
constexpr float kCorrectionSeconds = 1.5f;
constexpr Vec2 kMarkPlace{18, 3.6};

// An answer goes from SubmitAnswer to NextQuestion, at once when right and after the correction
// when wrong, and NextQuestion picks a new sum, the screen between rounds or the end. How far the
// pupil has come is read from record_.answered(), so each answer must be recorded exactly once.
class KS1Settings : public Exam {
 public:
  SumDesk sum;
  Ref<Label> questionCount;
  Tally tally;

  void SubmitAnswer() {
    const bool right = RecordAnswer();
    tally.Show(record_.right(), record_.wrong());
    kit::FeedbackMark(desk, kMarkPlace, right);
    if (right) {
      ++correctInRound_;
      return NextQuestion();
    }
    sum.answer->colour = kit::kStopText;
    After(kCorrectionSeconds, [this] { ShowRightAnswer(); });
  }

 private:
  bool practice() const { return !practiceRounds_.empty(); }

  // In practice SpellingSatYears holds the chosen rounds, counted from 0, and the total is kept
  // from 1 to 25: a saved 40 becomes 25 and a 0 becomes 1. The rounds must be copied before
  // practice() is asked. With no candidate for the first question there is no introduction.
  std::optional<Introduction> Load() override {
    if (const Ref<ZavadSave> save = ZavadSave::save) {
      save->currentApp = kKeyStage1App;
      practiceRounds_ = save->SpellingSatYears;
      if (practice()) total_ = std::clamp(save->SpellingSatQuestionsTotal, 1, total_);
    }
    questions_ = KS1Questions();
    if (Candidates().empty()) return std::nullopt;
    const std::string aim = practice() ? AppCount("You have {} {one:sum|other:sums} to practise.", total_)
                                       : AppCount("Get {} of {} right to go on.", {kRightToPass, kQuestionsInRound});
    return Introduction{"Arithmetic", AppText("Type the missing number and tap the green tick.") + " " + aim};
  }

  void Begin() override { GenerateQuestion(); }

  void Tick() override {
    timer_ += DeltaTime();
    if (timer_ >= kInfantSeconds) TimeUp();
  }

  void TimeUp() {
    // The keypad stops accepting once an answer is recorded, so running out of time during a
    // correction does not count that question twice. A half-typed answer is marked as it stands,
    // and an empty box is not counted.
    if (sum.keypad->accepting && !sum.answer->text.empty()) RecordAnswer();
    EndGame("Time is up. Thanks for playing!");
  }

  /// Marks what is in the box, and takes no more keys until the next question. True when it is right.
  bool RecordAnswer() {
    sum.keypad->accepting = false;
    // A reference to the box itself, so the box must keep the pupil's text until both the record
    // and the feedback have taken it. The comparison is of text, so "07" is not "7".
    const std::string& given = sum.answer->text;
    const bool right = given == question_.Answer;
    record_.Add("ks1_" + question_.Subtopic, {question_.Question, right, given}, 0);
    if (!right) feedback.push_back({topics::StackFractions(question_.Question), question_.Answer, given});
    return right;
  }

  // Practice takes any question of the chosen rounds, asked before or not. The test wants the one
  // place that comes next: after five answers, question 6 of round 2, as questnumber runs on
  // through the rounds.
  std::vector<KS1Question> Candidates() const {
    std::vector<KS1Question> candidates;
    std::copy_if(questions_.begin(), questions_.end(), std::back_inserter(candidates), [&](const KS1Question& each) {
      if (practice()) return std::count(practiceRounds_.begin(), practiceRounds_.end(), each.Round - 1) > 0;
      return each.Round == round_ && each.questnumber == record_.answered() + 1;
    });
    return candidates;
  }

  void GenerateQuestion() {
    const std::vector<KS1Question> candidates = Candidates();
    if (candidates.empty()) {
      log::Error("Round {} has no question {}", round_, record_.answered() + 1);
      return EndGame();
    }
    question_ = Random().Pick(candidates);
    questionCount->text =
        practice() ? fmt::format("{}/{}", record_.answered() + 1, total_) : AppText("Round {}", std::to_string(round_));
    sum.question->text = topics::StackFractions(question_.Question);
    sum.answer->text.clear();
    sum.answer->colour = kit::kInk;
    sum.keypad->accepting = true;
  }

  void ShowRightAnswer() {
    sum.answer->text = question_.Answer;
    sum.answer->colour = kit::kGoText;
    After(kCorrectionSeconds, [this] { NextQuestion(); });
  }

  void NextQuestion() {
    // This check must come first. After 25 answers the remainder by five is also 0, and a passed
    // last round would lead to NextRound, which would read a sixth place.
    if (record_.answered() == total_) return EndGame();
    if (practice() || record_.answered() % kQuestionsInRound != 0) return GenerateQuestion();
    // Three right of the five open the next round, and two end the test.
    correctInRound_ >= kRightToPass ? ShowInbetweenScreen() : EndGame();
  }

  void ShowInbetweenScreen() {
    sum.root->SetActive(false);
    inbetweenScreen_ = MessagePage(desk, "BetweenRounds", "Well done!", RoundPassedMessage(round_));
    AddNextRoundButton(inbetweenScreen_, Call(this, &KS1Settings::NextRound));
  }

  void NextRound() {
    Destroy(inbetweenScreen_);
    Destroy(Find("Backdrop"));
    // round_ counts from 1 and the places from 0, so its old value is already the index of the
    // next place: leaving round 1 reads place 1 and makes round_ 2. GenerateQuestion needs the new
    // value to find its candidates.
    Backdrop({}, kRoundPlaces[round_++], kProps);
    correctInRound_ = 0;
    sum.root->SetActive(true);
    GenerateQuestion();
  }

  // The score is out of the questions answered, not of the total. Coins follow the round reached,
  // passed or not: ending in round 3 gives 45, and practice, which stays in round 1, gives 15.
  void EndGame(std::string message = "Thanks for playing!") {
    Submission submission = record_.ToSubmission();
    submission.homework_id = HomeworkId();
    Finish({.message = std::move(message),
            .score = fmt::format("{}/{}", record_.right(), record_.answered()),
            .coins = round_ * kCoinsForARound,
            .submission = std::move(submission)});
  }

  std::vector<KS1Question> questions_;
  std::vector<int> practiceRounds_;  ///< from 0; none in the test
  int total_ = kRounds * kQuestionsInRound;
  KS1Question question_;
  int round_ = 1, correctInRound_ = 0;
  float timer_ = 0;  ///< seconds used
  AnswerRecord record_;
  Ref<Object> inbetweenScreen_;
};

void Build(Scene& scene) {
  const auto exam = AddExam<KS1Settings>(scene, kRoundPlaces[0], kProps);
  exam->tally = AddTally(exam->desk, {24.5, kStripY}, {29.3, kStripY});
  exam->questionCount = StripLabel(exam->desk, "Counter", 16, 6);
  exam->sum = AddSumDesk(exam->desk, kLongestInfantAnswer);
  exam->sum.keypad->onSubmit = Call(exam, &KS1Settings::SubmitAnswer);
  // Under the sum's root, so that the character is hidden and shown together with the sum between
  // rounds.
  kit::StandInFrontOfScenery(AddSprite(exam->sum.root, "art/characters/vorby", {3.4, 3.2}, 5));
}

const SceneEntry kScene("Levels/Vadoriraru/KS1/ArithmeticLevel", Build);

}  // namespace
}  // namespace vorby::exams
