#include "topics/exams/tables_check/controller.h"

#include "framework/kit/buttons.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "topics/exams/tables_check/lines.h"

namespace vorby::exams {
namespace {

constexpr int kLongestAnswer = 3;
constexpr int kCoinsForAnAnswer = 10;
constexpr int kYear3EventSeconds = 6;
constexpr float kSecondsBetweenQuestions = 3.05f;
/// Added to a question's time, so that the clock shows the full number for a moment.
constexpr float kGraceSeconds = 0.1f;

/// Words and keys have the first colour; the background and the keys' digits have the second.
struct Scheme {
  Colour colour1, colour2;
};
constexpr Scheme kSchemes[] = {
    {kit::kInk, kit::kPaper},  {kit::kInk, kit::kCalm},   {kBlack, Hex(0xFFF08A)},
    {kWhite, kit::kSpaceDark}, {kit::kAttention, kBlack},
};

std::string Shown(const MTCQuestions& question) { return fmt::format("{} × {} =", question.first, question.second); }

}  // namespace

std::optional<Introduction> MTCSettings::Load() {
  std::optional<std::string> homeworkType;
  if (const Ref<ZavadSave> save = ZavadSave::save) {
    save->currentApp = kTablesCheckApp;
    if (save->mtcy3) save->MTCTime = kYear3EventSeconds;
    choice_ = *save;
  }
  const std::shared_ptr<Homework> homework = CurrentHomework();
  if (homework) homeworkType = homework->assessment_type;
  // Homework with no time limit would otherwise leave no time at all.
  if (choice_.MTCTime < 1) choice_.MTCTime = GameChoice().MTCTime;
  leavesForHomework = homeworkType.has_value();
  canPlayAgain_ = !choice_.NETMTC && !(homework && IsClash(*homework));
  questions_ = PlanCheck(choice_, homeworkType, Random());
  record_ = AnswerRecord(AnswerRecord::Timing::MeanOfRight, HomeworkId());
  return Introduction{
      "Multiplication Tables Check",
      AppText(choice_.MTCDisableSubmit ? "Type each answer." : "Type each answer and tap the green tick.") + " " +
          AppCount("You have {} {one:second|other:seconds} for each question.", choice_.MTCTime)};
}

void MTCSettings::AddToStartPage(Ref<Object> page) {
  // Two lines of words, then the row of colours, with room between them and the Start key below.
  constexpr float kRowY = -1.4f, kPitch = 2.4f;
  const Ref<Label> message = page->Child("Message")->Get<Label>();
  message->box.y = 2.6f;
  message->SetLocalPosition({kWordsX, 1.6});
  AddLabel(page, AppText("Colours"), {-3, kRowY}, {.colour = kit::kSoftText});
  for (int i = 0; i < std::ssize(kSchemes); ++i) {
    const auto button =
        kit::Button(page, {0.4f + i * kPitch, kRowY}, "12",
                    {.size = {2, 1.8}, .colour = kSchemes[i].colour2, .name = fmt::format("Colours{}", i + 1)});
    button->label->colour = kSchemes[i].colour1;
    button->hotkey = std::to_string(i + 1);
    schemeButtons_.push_back(button->OnTap(this, &MTCSettings::ToggleColour, i));
  }
  ToggleColour(0);
}

void MTCSettings::ToggleColour(int scheme) {
  scheme_ = scheme;
  for (int i = 0; i < std::ssize(schemeButtons_); ++i) schemeButtons_[i]->SetToggled(i == scheme);
}

void MTCSettings::ApplyColours() {
  const Scheme& scheme = kSchemes[scheme_];
  background->colour = scheme.colour2;
  background->lipColour = kit::LipOf(scheme.colour2);
  sum_.card->SetEnabled(false);
  // The count and the clock are the bar's, white on their pills in every scheme.
  for (const Ref<Label>& label : {BigQuestionText, sum_.question}) {
    label->colour = scheme.colour1;
  }
  // The first scheme keeps the keys as every keypad shows them; the others colour them for a child who reads better
  // so. The green tick stays green in every scheme.
  if (scheme_ == 0) return;
  for (const Ref<GenericMenus>& button : desk->GetAllInChildren<GenericMenus>()) {
    if (button == sum_.keypad->submitKey) continue;
    button->SetColour(scheme.colour1);
    button->label->colour = scheme.colour2;
    if (button->icon) button->icon->colour = scheme.colour2;
  }
}

void MTCSettings::Begin() {
  sum_ = AddSumDesk(desk, kLongestAnswer, {.submitKey = !choice_.MTCDisableSubmit, .tray = false});
  // In the middle of the page, which leaves the land at its left to Vorby.
  constexpr float kSumWidth = 13.4f;
  sum_.card->size.x = kSumWidth;
  sum_.question->box.x = kSumWidth - 1;
  const Vec3 shift{background->position().x - sum_.card->position().x, 0, 0};
  sum_.card->Move(shift);
  sum_.answer->Move(shift);
  sum_.keypad->onSubmit = Call(this, &MTCSettings::Submit);
  ApplyColours();
  Announce();
}

void MTCSettings::SetWaiting(bool waiting) {
  waiting_ = waiting;
  sum_.root->SetActive(!waiting);
  TimeText->parent()->SetActive(!waiting);
  BigQuestionText->SetActive(waiting);
  nextquestionbutton->SetActive(waiting && choice_.MTCNextQuestion);
}

void MTCSettings::Announce() {
  SetWaiting(true);
  const int number = record_.answered() + 1;
  const bool practice = current_ < kPracticeQuestions;
  AnswersRemainingText->text = fmt::format("{}/{}", number, kCheckQuestions);
  BigQuestionText->text = practice ? AppText("Practice Question: {}", std::to_string(current_ + 1))
                                   : AppText("Question: {}", std::to_string(number));
  if (!choice_.MTCNextQuestion) After(kSecondsBetweenQuestions, Call(this, &MTCSettings::NewQuestion));
  // The Return that submitted one answer must not also call up the next question.
  nextquestionbutton->hotkey.clear();
  After(0, [this] { nextquestionbutton->hotkey = "return"; });
}

void MTCSettings::Ready() {
  nextquestionbutton->SetActive(false);
  After(0, Call(this, &MTCSettings::NewQuestion));
}

void MTCSettings::NewQuestion() {
  SetWaiting(false);
  timer_ = choice_.MTCTime + kGraceSeconds;
  sum_.question->text = Shown(questions_[current_]);
  sum_.answer->text.clear();
}

void MTCSettings::Tick() {
  if (waiting_) return;
  if (timer_ <= 0) return Submit();
  timer_ -= DeltaTime();
  TimeText->text = AppText("Time left: {} s", std::to_string(static_cast<int>(timer_)));
}

void MTCSettings::Submit() {
  const MTCQuestions& question = questions_[current_];
  const std::string& given = sum_.answer->text;
  if (current_ >= kPracticeQuestions) {
    const bool right = given == question.mtcAnswer();
    record_.Add(question.topicKey(), {question.recorded(), right, given}, std::max(0.f, choice_.MTCTime - timer_));
    const std::string listed = given.empty() ? AppText(TextManager::GetText(lines::kNoAnswer)) : given;
    if (!right) feedback.push_back({Shown(question), question.mtcAnswer(), listed});
  }
  ++current_ < std::ssize(questions_) ? Announce() : EndGame();
}

void MTCSettings::EndGame() {
  const int right = record_.right();
  Finish({.message = "Well done for finishing the check!",
          .score = fmt::format("{}/{}", right, kCheckQuestions),
          .coins = kCoinsForAnAnswer * right,
          .submission = Rated(record_.ToSubmission(), right),
          .playAgain = canPlayAgain_});
  if (ZavadSave::save) ZavadSave::save->mtcy3 = false;
}

}  // namespace vorby::exams
