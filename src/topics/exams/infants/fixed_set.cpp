// A fixed set of sums for infants, each against its own clock.
#include <cmath>
#include "engine/core/numbers.h"
#include "framework/kit/whole_scenery.h"

#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/exams/common/desks.h"
#include "topics/exams/common/exam.h"
#include "topics/exams/infants/questions.h"
#include "topics/hosts/question_checks.h"

namespace vorby::exams {
namespace {

constexpr int kCoins = 15;

class KS1FixedSettings : public Exam {
 public:
  SumDesk sum;
  Ref<Label> questionCount, questionTimerDisplay;
  Tally tally;

  // Called by the keypad and also by Tick when the question's time is up, so an empty box can be
  // recorded here, as a wrong answer. The tally is read after the answer is recorded, and the box
  // is cleared last.
  void SubmitAnswer() {
    RecordAnswer();
    tally.Show(record_.right(), record_.wrong());
    SetCurrentQuestion();
  }

 private:
  std::optional<Introduction> Load() override {
    questions_ = InfantSet(ChosenPaper("ks1fixed_nb20_2_autumn_1"));
    // The introduction below reads the first question, so an empty set must leave here.
    if (questions_.empty()) return std::nullopt;
    return Introduction{"Number Test",
                        AppCount("{} {one:sum|other:sums}, {} {one:second|other:seconds} each. Type the missing number "
                                 "and tap the green tick.",
                                 {static_cast<int>(questions_.size()), questions_.front().Time_limit_per_Quest})};
  }

  void Begin() override { SetCurrentQuestion(); }

  void SetCurrentQuestion() {
    if (record_.answered() == std::ssize(questions_)) return EndGame(kCompletedMessage);
    const CSVQuestion& question = questions_[record_.answered()];
    // Each question starts its clock from its own limit; time left over from the one before is not
    // carried on.
    questionTimer_ = question.Time_limit_per_Quest;
    questionCount->text = fmt::format("{}/{}", record_.answered() + 1, questions_.size());
    sum.question->text = WithBoxes(question.Question);
    // Besides making room for the next answer, this keeps TimeUp from recording the last one a
    // second time.
    sum.answer->text.clear();
  }

  // Must run before SetCurrentQuestion, which empties the box that is read here. Adding the answer
  // also moves answered() on to the next question.
  void RecordAnswer() {
    const CSVQuestion& question = questions_[record_.answered()];
    const std::string& given = sum.answer->text;
    // Compares the text and not the number, so "07" is wrong where the sheet has "7".
    const bool right = given == question.Correct_answer;
    record_.Add("", {question.Question, right, given}, 0);
    if (!right) feedback.push_back({WithBoxes(question.Question), question.Correct_answer, given});
  }

  void Tick() override {
    sessionTimer_ += DeltaTime();
    // Looked at before the question's own clock. If both run out in one frame the test ends, and
    // an empty box is not recorded.
    if (sessionTimer_ >= kInfantSeconds) return TimeUp();
    questionTimer_ -= DeltaTime();
    // Written as every other clock is, 0:10, so that it reads as the time left.
    questionTimerDisplay->text = TimeParse(static_cast<int>(std::ceil(questionTimer_)));
    if (questionTimer_ <= 0) SubmitAnswer();
  }

  // An answer typed but not submitted still counts. An empty box is left out, unlike when a
  // question's own clock runs out. The tally is not brought up to date, as the desk is about to be
  // hidden.
  void TimeUp() {
    if (!sum.answer->text.empty()) RecordAnswer();
    EndGame(kTimeOverMessage);
  }

  // Score and submission both count the whole set: 9 right in a set of 20 is 9/20, however many
  // sums were reached.
  void EndGame(std::string message) {
    Finish({.message = std::move(message),
            .score = fmt::format("{}/{}", record_.right(), questions_.size()),
            .coins = kCoins,
            .submission = WholePaper(std::ssize(questions_), record_.right(), record_.qAnswers())});
    // From here on ChosenPaper no longer returns this set's id, until a paper is named again.
    if (ZavadSave::save) ZavadSave::save->MathsAssessmentBackendID.clear();
  }

  std::vector<CSVQuestion> questions_;
  AnswerRecord record_;
  float sessionTimer_ = 0;   ///< seconds used
  float questionTimer_ = 0;  ///< seconds left
};

void Build(Scene& scene) {
  const auto exam = AddExam<KS1FixedSettings>(scene, "Reravezud",
                                              {.aloft = {"stock/kite", "stock/honeybee"},
                                               .onTables = {"stock/red-apple", "stock/abacus"},
                                               .aside = {"stock/basket", "stock/game-die"}});
  exam->tally = AddTally(exam->desk, {5.4, kStripY}, {10.2, kStripY});
  exam->questionCount = StripLabel(exam->desk, "Counter", 16, 5);
  exam->questionTimerDisplay = ClockLabel(exam->desk);
  kit::StandInFrontOfScenery(AddSprite(exam->desk, "art/characters/vorby", {3.4, 3.2}, 5));
  // The keypad exists only once the desk has been added, so its submit handler is set after this.
  exam->sum = AddSumDesk(exam->desk, kLongestInfantAnswer);
  exam->sum.keypad->onSubmit = Call(exam, &KS1FixedSettings::SubmitAnswer);
}

constexpr char kPath[] = "Levels/Vadoriraru/KS1/KS1Assessments";
const SceneEntry kScene(kPath, Build);
// Reads the set just as Load does, so an id that is malformed or matches no row fails the check.
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  return !InfantSet(choice.MathsAssessmentBackendID).empty();
});

}  // namespace
}  // namespace vorby::exams
