// The grammar assessment: a paper of questions with one or more right options, against one clock.
#include "engine/core/strings.h"
#include "framework/kit/characters.h"
#include "framework/kit/whole_scenery.h"
#include "service/current_game.h"
#include "texts/app_words.h"
#include "topics/common/choice_pad.h"
#include "topics/common/question_view.h"
#include "topics/exams/common/exam.h"
#include "topics/exams/grammar/questions.h"
#include "topics/hosts/question_checks.h"

namespace vorby::exams {
namespace {

constexpr int kMinutes = 20;
constexpr int kCoins = 50;
// How long a marked answer stays before the next question. A wrong one stays longer, as the view
// then reveals the answer.
constexpr float kSecondsAfterRight = 0.5f, kSecondsAfterWrong = 1.5f;

// Marks an option as right when its text equals one of the correct answers. The mark travels with
// the option, so the shuffle cannot part them.
topics::Question Asked(const GrammarQuestion& question) {
  std::vector<topics::Option> options;
  for (const std::string& option : question.Options) {
    const auto& right = question.CorrectAnswers;
    options.push_back({.text = option, .right = std::find(right.begin(), right.end(), option) != right.end()});
  }
  Random().Shuffle(options);
  return {.text = question.Instruction,
          .secondLine = WithBoxes(question.Sentence),
          .answer = topics::Choice{options, topics::Choice::Picking::PickAll}};
}

class GrammarAssessmentSettings : public Exam {
 public:
  Ref<topics::QuestionView> view;
  Ref<Label> questionCount, questionTimerDisplay;
  Tally tally;

  // Reached through the view's onAnswer. The number of recorded answers is also the index of the
  // current question, so the question must be looked up before Add moves that number on. Until
  // SetCurrentQuestion runs, the index is already one ahead of what is on the screen.
  void SubmitAnswerEvaluation(const topics::Answer& answer) {
    const GrammarQuestion& question = questions_[record_.answered()];
    const std::string chosen = answer.recorded.value_or("");
    record_.Add("grammarassessment", {question.Instruction + "\n" + question.Sentence, answer.right, chosen}, 0);
    tally.Show(record_.right(), record_.wrong());
    if (!answer.right) {
      // The pupil sees boxes for the gaps, while the record above keeps the sheet's "?". Trim
      // removes the line break that is left over when the instruction or the sentence is empty.
      // Several right answers are run together, as in "cat|dog".
      feedback.push_back({Trim(question.Instruction + "\n" + WithBoxes(question.Sentence)),
                          Join(question.CorrectAnswers, "|"), chosen});
      view->Reveal();
    }
    After(answer.right ? kSecondsAfterRight : kSecondsAfterWrong, [this] { SetCurrentQuestion(); });
  }

 private:
  std::optional<Introduction> Load() override {
    questions_ = GrammarPaper(ChosenPaper("grammar_2_Baseline_PaperA"));
    if (questions_.empty()) return std::nullopt;
    record_ = AnswerRecord(AnswerRecord::Timing::Mean, HomeworkId());
    return Introduction{"Grammar Assessment",
                        AppCount("{} {one:question|other:questions}, {} {one:minute|other:minutes}. Tap your answers, "
                                 "then tap Submit.",
                                 {static_cast<int>(questions_.size()), kMinutes})};
  }

  void Begin() override { SetCurrentQuestion(); }

  void SetCurrentQuestion() {
    // Both the first question and each later one come through here, so this is the one place where
    // a finished paper is noticed.
    if (record_.answered() == std::ssize(questions_)) return EndGame(kCompletedMessage);
    questionCount->text = fmt::format("{}/{}", record_.answered() + 1, questions_.size());
    view->Show(Asked(questions_[record_.answered()]), TextType::Literacy);
    int place = 0;
    // Runs after Show, so that the keys go to the new question's buttons. They follow the shuffled
    // order: 1 is the first button, whichever option it holds.
    for (const Ref<topics::GeometrySelect>& option : pad()->buttons()) option->hotkey = std::to_string(++place);
  }

  // The cast holds because Asked makes each question a Choice.
  Ref<topics::ChoicePad> pad() const { return view->pad().As<topics::ChoicePad>(); }

  /// The clock stands still while an answer is being shown.
  void Tick() override {
    if (!view->asking()) return;
    if (timeRemaining_ <= 0) return TimeUp();
    timeRemaining_ -= DeltaTime();
    // Drops the fraction: 754.6 seconds left becomes 754 and is shown as 12:34.
    const int seconds = static_cast<int>(timeRemaining_);
    questionTimerDisplay->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  }

  void TimeUp() {
    // Options that are picked but not yet submitted still count, so they go in before EndGame
    // reads the score. The next question that this answer books is dropped by Finish.
    if (pad()->chosen()) pad()->Submit();
    EndGame(kTimeOverMessage);
  }

  // The score is out of the whole paper, not of the questions reached: 12 right in a paper of 20
  // is 12/20 even if only 15 were answered. The coins are the same for any score and for either
  // way of ending.
  void EndGame(std::string message) {
    Finish({.message = std::move(message),
            .score = fmt::format("{}/{}", record_.right(), questions_.size()),
            .coins = kCoins,
            .submission = record_.ToSubmission()});
  }

  std::vector<GrammarQuestion> questions_;
  AnswerRecord record_;
  float timeRemaining_ = kMinutes * 60;  ///< seconds
};

void Build(Scene& scene) {
  // Comes first because it makes the desk that the rest is put on, and the scenery that the loop
  // below looks for.
  const auto exam = AddExam<GrammarAssessmentSettings>(scene, "Heim");
  // Submit ends the row of answers at the right, where a pine would stand on it.
  for (const Ref<kit::WholeScenery>& whole : FindAll<kit::WholeScenery>()) whole->nothingStandsOnThem = true;
  exam->questionCount = StripLabel(exam->desk, "Counter", 16, 5);
  exam->questionTimerDisplay = ClockLabel(exam->desk);
  exam->tally = AddTally(exam->desk, {3, 14.2}, {3, 12.2});
  kit::StandInFrontOfScenery(kit::Vorby(exam->desk, {3, 0.8}, 6));
  exam->view = topics::AddQuestionView(exam->desk);
  exam->view->onAnswer = [exam](const topics::Answer& answer) { exam->SubmitAnswerEvaluation(answer); };
}

constexpr char kPath[] = "Levels/Vadoriraru/Grammar/GrammarAssessments";
const SceneEntry kScene(kPath, Build);
// Uses the same reader as Load, so a choice passes only if its id leads to at least one question.
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  return !GrammarPaper(choice.MathsAssessmentBackendID).empty();
});

}  // namespace
}  // namespace vorby::exams
