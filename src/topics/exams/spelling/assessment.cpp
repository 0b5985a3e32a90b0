// The spelling assessment: a fixed list of words to hear and type, with no clock and no corrections until the end.
#include "engine/core/strings.h"
#include "service/current_game.h"
#include "texts/app_words.h"
#include "topics/exams/common/desks.h"
#include "topics/exams/common/exam.h"
#include "topics/exams/spelling/questions.h"
#include "topics/hosts/question_checks.h"

namespace vorby::exams {
namespace {

constexpr int kCoins = 50;
/// Where the word goes in its sentence: as long as a word, so that a child sees a word is missing.
constexpr char kGap[] = "_____";

// Shows one word at a time, and the keypad's submit key moves it on. There is no separate counter:
// the number of answers in record_ is also the index of the current question, so adding an answer
// is what leads to the next word.
class NewSpellingAssessments : public Exam {
 public:
  WordDesk word;
  Ref<Label> progressText;

  void SubmitAnswer() {
    // Fetched before the answer is added, because answered() then points to the next question.
    const SpellingAssessmentQuestion& question = questions_[record_.answered()];
    // A reference to the label's own text, which ShowQuestion clears; everything that needs the
    // answer must come before that call.
    const std::string& given = word.answer->text;
    const bool right = EqualIgnoringCase(given, question.Word);
    // The time is given as 0, since this assessment does not measure any.
    record_.Add(question.SpecificTopicKey, {question.ExampleSentence, right, given}, 0);
    if (!right) {
      // The mistake is shown in its sentence: "The $ sat" with "kat" typed becomes "The kat sat",
      // and with nothing typed the gap stays.
      feedback.push_back({Replace(question.ExampleSentence, "$", given.empty() ? kGap : given), question.Word, given});
    }
    ShowQuestion();
  }

 private:
  std::optional<Introduction> Load() override {
    questions_ = SpellingPaper(ChosenPaper("FirstHundredSightWords-25 Words__PaperD"));
    // With no words there is nothing to introduce, and the record is left untouched.
    if (questions_.empty()) return std::nullopt;
    record_ = AnswerRecord(AnswerRecord::Timing::Mean, HomeworkId());
    return Introduction{
        AppText("Spelling Assessment"),
        AppCount("There are {} {one:word|other:words}. Listen to each one, type it and tap the green tick.",
                 static_cast<int>(questions_.size()))};
  }

  void Begin() override { ShowQuestion(); }

  void ShowQuestion() {
    // Must come before the lookup below: after the last of 25 words answered() is 25, one past the
    // final index.
    if (record_.answered() == std::ssize(questions_)) return EndGame();
    const SpellingAssessmentQuestion& question = questions_[record_.answered()];
    progressText->text = fmt::format("{} / {}", record_.answered() + 1, questions_.size());
    word.sentence->text = Replace(question.ExampleSentence, "$", kGap);
    word.answer->text.clear();
    word.voice->Say(question.AudioRef);
  }

  void EndGame() {
    // The coins are the same whatever the score.
    Finish({.message = kCompletedMessage,
            .score =
                AppText("{}/{} answers correct", {std::to_string(record_.right()), std::to_string(record_.answered())}),
            .coins = kCoins,
            .submission = record_.ToSubmission()});
  }

  // Filled in Load and not changed afterwards, so the references taken into it while marking stay
  // valid.
  std::vector<SpellingAssessmentQuestion> questions_;
  AnswerRecord record_;
};

// The submit key is connected last, once the desk that holds the keyboard has been stored in the
// exam.
void Build(Scene& scene) {
  const auto exam = AddExam<NewSpellingAssessments>(scene, "Heim", kWordDeskProps);
  exam->progressText = StripLabel(exam->desk, "Counter", 16, 6);
  exam->word = AddWordDesk(exam->desk);
  exam->word.keyboard->onSubmit = Call(exam, &NewSpellingAssessments::SubmitAnswer);
}

constexpr char kPath[] = "Levels/NewAssessment/NewSpelling/SpellingAssessments";
const SceneEntry kScene(kPath, Build);
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  return !SpellingPaper(choice.MathsAssessmentBackendID).empty();
});

}  // namespace
}  // namespace vorby::exams
