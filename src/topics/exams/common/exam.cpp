/*
 * Takes a test from its start page through its questions to a single end page, leaving the paper
 * and the questions to the subclass. Start hides the desk and calls Load, StartGame brings the
 * desk back and calls Begin, and from then on Update hands each frame to Tick until Finish. The
 * flag running_ divides these stages: Tick is called only while it is set, and Finish acts only if
 * it is. PrepareDesk must have made the desk before Start runs, since Start's first step uses it.
 */
#include "topics/exams/common/exam.h"

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/message_box.h"
#include "framework/scene_change.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::exams {

void Exam::Start() {
  desk->SetActive(false);
  const std::optional<Introduction> introduction = Load();
  // With no paper, running_ stays false and the desk stays hidden, so neither Begin nor Tick is
  // ever called.
  if (!introduction) return ShowNotAvailable();

  startPage_ = MessagePage({}, "MainMenu", introduction->title, introduction->howTo);
  KeepToEdges(kit::BackButton(startPage_), {-1, 1})->OnTap(this, &Exam::ExitGame)->SetPosition({1.5, kStripY});
  kit::ListenButton(startPage_, {-8.8, kButtonRowY}, startPage_->Child("Message")->Get<Label>());
  const Ref<GenericMenus> start = PageButton(startPage_, {kWordsX, kButtonRowY}, "Start", kit::kGo);
  start->SetName("Play");
  start->OnTap(this, &Exam::StartGame)->hotkey = "return";
  AddToStartPage(startPage_);
}

void Exam::StartGame() {
  startPage_->SetActive(false);
  // A frame later, or the Return that started the test would answer its first question too.
  After(0, [this] {
    // Set before Begin, because a Begin that ends the test at once calls Finish, which does
    // nothing while running_ is false.
    running_ = true;
    desk->SetActive(true);
    Begin();
  });
}

void Exam::Update() {
  if (running_) Tick();
}

void Exam::ShowNotAvailable() {
  log::Warning("{} has no paper \"{}\"", CurrentScenePath(), ChosenPaper(""));
  const Ref<Object> page =
      MessagePage({}, "NotAvailable", "This test is not available", "It is not your fault.\nPlease tell your teacher.");
  PageButton(page, {kWordsX, kButtonRowY}, "Exit", kit::kGo)->OnTap(this, &Exam::ExitGame)->hotkey = "escape";
}

// Leaves running_ as it is, so Tick goes on being called while the question is on the screen.
void Exam::AskToLeave() {
  const kit::MessageBoxOptions words{.name = "LeaveDialog",
                                     .title = AppText("Leave the test?"),
                                     .message = AppText("Your answers will not be saved."),
                                     .size = {17, 8.6},
                                     .buttons = {.size = kPageButtonSize, .fontSize = kPageButtonFontSize},
                                     .pitch = kButtonPitch};
  kit::ShowMessageBox(desk, words,
                      {{AppText("Leave"), kit::kStop, Call(this, &Exam::ExitGame), {}, "Leave"},
                       {AppText("Carry on"), kit::kGo, {}, {}, "Carry on"}});
}

// Hands in nothing: the result is kept only by Finish, so leaving half way through drops the
// answers.
void Exam::ExitGame() {
  LoadingScreen::doesSave = false;
  QuitToMenu();
  if (ZavadSave::save && !leavesForHomework) ZavadSave::save->forcedCamPos = {};
}

void Exam::Finish(Ending ending) {
  // Reads and clears the flag in one step, so a second call returns here before it can pay or hand
  // in again.
  if (!std::exchange(running_, false)) return;
  // A next question already booked with After, as in the grammar test, would otherwise come up
  // behind the end page.
  CancelCalls();
  desk->SetActive(false);
  ShowEndPage(ending);
  // With no save the end page is still shown, but nothing is paid or kept. Coins and submission
  // are both set before DoSave, so that one save covers them.
  if (const Ref<ZavadSave> save = ZavadSave::save) {
    if (ending.coins > 0) save->ChangeCoins(ending.coins);
    save->aSub = std::move(ending.submission);
    save->DoSave();
  }
}

void Exam::ShowEndPage(const Ending& ending) {
  const std::string coins =
      ending.coins > 0 ? "\n" + AppCount("You earned {} {one:coin|other:coins}.", ending.coins) : "";
  const Ref<Object> page =
      MessagePage({}, "EndScreen", ending.score.empty() ? "All done!" : ending.score, AppText(ending.message) + coins);
  // Buttons are laid from right to left. One alone goes at x 3, two at 6.6 and -0.6. Three would
  // put the last at 10.2, so it is held at 7.2 and the others go at 0 and -7.2. Feedback is
  // counted only when it is not empty, as AddReviewButton adds no button otherwise.
  Vec2 place = LastButtonPlace(1 + ending.playAgain + !feedback.empty());
  PageButton(page, place, "Exit", kit::kGo)->OnTap(this, &Exam::ExitGame)->hotkey = "escape";
  if (ending.playAgain) {
    place.x -= kButtonPitch;
    PageButton(page, place, "Play again", kit::kAttention)->OnTap([] { LoadScene(CurrentScenePath()); });
  }
  AddReviewButton(page, place - Vec2{kButtonPitch, 0}, feedback);
  PlayOneShot("audio/effects/chime");
}

void PrepareDesk(Scene& scene, Ref<Exam> exam, std::string_view planet, const kit::SubjectProps& props) {
  Backdrop(scene, planet, props);
  // The way out is put on the desk, so it comes and goes with the questions; the start and end
  // pages have Exit or back buttons of their own.
  exam->desk = NewObject(scene, "Desk");
  // In the strip's left corner, which keeps to the screen's top left corner as the strip's pills keep to its top.
  KeepToEdges(kit::IconButton(exam->desk, {1.5, kStripY}, "LeaveTest", "exit"), {-1, 1})
      ->OnTap(exam, &Exam::AskToLeave);
}

// When useHWID is filled but the paper's id is empty, the empty id is returned and not
// `otherwise`. The grammar and infant readers find nothing for it, so the pupil gets the page that
// says the test is not available.
std::string ChosenPaper(std::string_view otherwise) {
  const Ref<ZavadSave> save = ZavadSave::save;
  // Homework that names no paper must not be given one that its teacher did not set.
  const bool named = save && !(save->MathsAssessmentBackendID.empty() && save->useHWID.empty());
  return named ? save->MathsAssessmentBackendID : std::string(otherwise);
}

// The caller's `asked` need not match the number of answers: a test stopped by its clock can pass
// the whole paper's length, so that questions never reached still count as asked.
Submission WholePaper(int asked, int right, std::vector<QuestionAnswered> answers) {
  const TopicInfoHolder topic{
      .topic_key = "mathsassessmentsub", .num_asked = asked, .num_correct = right, .homework_id = HomeworkId()};
  return {HomeworkId(), {topic}, std::move(answers)};
}

Submission Rated(Submission submission, int marks) {
  submission.rating = submission.level_achieved = marks;
  return submission;
}

std::string WithBoxes(std::string_view question) { return Replace(question, "?", "□"); }

}  // namespace vorby::exams
