/*
 * Runs the question cycle of a round on a bank of places in the fact list. SetLearnQuestions fills
 * the bank, NewQuestion takes one place out and opens the keypad, and Submit marks what was typed.
 * CheckForQuestions then asks again, refills the bank with the missed questions or ends the round.
 * Against the clock, update also submits by itself at zero, and FinishAgainstTheClock comes
 * between Submit and CheckForQuestions.
 */
#include "story/learn/facts/fact_game.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/kit/palette.h"
#include "framework/widgets/generic_menus.h"
#include "texts/text_reader.h"
#include "texts/wording.h"

namespace vorby::learn {
namespace {

constexpr Stakes kPractising{50, -25}, kTimed{100, -50};
constexpr int kTimesPractised = 2;
constexpr int kMostRetries = 5;
constexpr size_t kLongestAnswer = 3;
constexpr size_t kShortList = 6;
constexpr float kShortListSpacing = 1.3f;
constexpr float kListSeconds = 2;
constexpr float kSecondsToAnswer = 12.5f;

}  // namespace

void FactGame::SetLearnQuestions() {
  allQuestions_ = FactsToLearn();
  questionBank_.clear();
  incorrectQuestions_.clear();
  const int times = round == kAgainstTheClock ? rules_.timesAgainstTheClock : kTimesPractised;
  const int facts = static_cast<int>(allQuestions_.size());
  questionTotal_ = times * facts;
  // With 11 facts practised twice this gives 0 to 10 and then 0 to 10 again, so taking from the
  // front asks the whole list in order, two times over.
  for (int i = 0; i < questionTotal_; ++i) questionBank_.push_back(i % facts);
  attempts_ = count_ = 0;

  factList->SetActive(round < kWithoutHelp);
  countdown->parent()->SetActive(round == kAgainstTheClock);
  ShowProgress();
  StartRoutine(NewQuestion());
}

Routine FactGame::NewQuestion() {
  // The bank must hold something here: LoadTopic turns away a topic without facts, and
  // CheckForQuestions ends the round once nothing is left.
  const auto next = questionBank_.begin() + (round == kInOrder ? 0 : Random().Index(questionBank_));
  asked_ = *next;
  questionBank_.erase(next);
  Clear();
  questionbox->text.clear();
  countdown->text = std::to_string(static_cast<int>(kSecondsToAnswer));
  SetCanAnswer(false);

  if (round == kAgainstTheClock) {
    co_await Approach();
  } else {
    ShowQuestion();
    if (round < kWithoutHelp) co_await Round12Delay();
  }
  // Both clocks start only after the list or the approach is over, so that waiting costs the pupil
  // neither time nor points.
  round4Timer_ = kSecondsToAnswer;
  StartAnswerClock();
  SetCanAnswer(true);
}

Routine FactGame::Round12Delay() {
  ShowList(true);
  co_await Seconds(kListSeconds);
  ShowList(false);
}

void FactGame::ShowList(bool withAnswer) {
  std::vector<std::string> lines;
  for (const Fact& fact : allQuestions_) lines.push_back(fact.solvedLine);
  const std::string& askedLine = withAnswer ? lines[asked_] : allQuestions_[asked_].hiddenLine;
  lines[asked_] = Coloured("<b>" + askedLine + "</b>", kit::kSpaceLight);
  factList->text = Join(lines, "\n");
  factList->lineSpacing = lines.size() <= kShortList ? kShortListSpacing : 1;
}

void FactGame::ShowProgress() {
  answeredtext->text = fmt::format(fmt::runtime(OwnText(rules_.progress)), count_, questionTotal_);
  // A count of nothing says nothing: the line shows from the first fact done.
  answeredtext->SetActive(count_ > 0);
}

void FactGame::SetCanAnswer(bool can) {
  keypad->accepting = can;
  for (const Ref<GenericMenus>& key : keypad->GetAllInChildren<GenericMenus>()) key->SetPressable(can);
}

void FactGame::TypeDigit(const std::string& digit) {
  std::string& typed = answerbox->text;
  // A lone zero gives way to the next digit, so 0 and then 7 becomes "7". Submit compares text,
  // and "07" would not match.
  if (typed == "0") typed.clear();
  if (typed.empty() && digit == "0" && !rules_.zeroCanLead) return;
  if (typed.size() < kLongestAnswer) typed += digit;
}

void FactGame::update() {
  LearnmodeSettings::update();
  if (!canAnswer()) return;
  if (input::KeyPressed("backspace")) answerbox->text = WithoutLastCharacter(answerbox->text);
  if (!clockIsRunning()) return;
  round4Timer_ -= DeltaTime();
  countdown->text = std::to_string(static_cast<int>(round4Timer_));
  if (round4Timer_ <= 0) Submit();
}

void FactGame::Submit() {
  const bool correct = answerbox->text == std::to_string(allQuestions_[asked_].Answer);
  const bool timed = round == kAgainstTheClock;
  Mark(correct, timed ? kTimed : kPractising);
  if (correct || (timed && rules_.countsWrongAgainstTheClock)) ++count_;
  ShowProgress();
  if (timed) {
    StartRoutine(FinishAgainstTheClock(correct));
  } else {
    if (!correct) incorrectQuestions_.push_back(asked_);
    CheckForQuestions();
  }
}

void FactGame::CheckForQuestions() {
  // attempts_ goes up only when the bank has run out. Up to five times the missed questions refill
  // it; with none missed, or at the sixth time, it stays empty and the round ends.
  if (allAsked() && ++attempts_ <= kMostRetries) questionBank_ = std::exchange(incorrectQuestions_, {});
  if (allAsked()) return NewRound();
  StartRoutine(NewQuestion());
}

Routine FactGame::FinishAgainstTheClock(bool correct) {
  // Closing the keypad also halts the countdown in update, which would otherwise submit again
  // while Strike runs.
  SetCanAnswer(false);
  if (answerbox->text.empty()) answerbox->text = "ran out of time";
  // Recorded before Strike, because answerTime_ goes on growing while that runs.
  Record({allQuestions_[asked_].Question, correct, answerbox->text});
  co_await Strike(correct);
  CheckForQuestions();
}

}  // namespace vorby::learn
