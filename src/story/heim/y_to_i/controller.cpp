/*
 * Runs a loop of typing and throwing. A batch asks word sums one at a time; each right answer is
 * hammered into the weapon head on the anvil and counts as one throw, while a wrong one costs a
 * life. CarryOn joins the steps: it shows the next question, or after the fifth hides the forge
 * and starts the weapon's minigame. When that ends, CompleteMinigameAndReturnToTyping moves up a
 * level and opens a new batch.
 */
#include "story/heim/y_to_i/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::heim::y_to_i {
namespace {

constexpr int kQuestionsPerBatch = 5;
constexpr Vec3 kFeedbackBesideAnswer{7.6, 0};
constexpr float kHammerSwing = 62;  ///< degrees
constexpr float kDownSeconds = 0.2f, kUpSeconds = 0.4f;
constexpr Vec3 kStruckSpot{-2.6, 0.4};  ///< on the head, clear of its word
constexpr float kOffStage = 20, kSlideSeconds = 0.6f;

}  // namespace

void YToISettings::StartGame() {
  WordSumSettings::StartGame();
  StartBatch();
}

void YToISettings::StartBatch() {
  if (!levelHasQuestions()) return EndGame();
  correctAnswersInBatch_ = 0;
  for (const Weapon& each : weapons) {
    // The weapon follows from the difficulty: with two in the list, difficulty 1 gives index 0, 2
    // gives index 1 and 3 gives index 0 again.
    each.background->SetActive(&each == &weapon());
    each.head->SetActive(&each == &weapon());
  }
  ShowQuestion();
}

void YToISettings::ShowQuestion() {
  NextQuestion();
  promptText->text = question().wordSum;
  progressText->text = fmt::format("{} / {}", answeredThisLevel() + 1, kQuestionsPerBatch);
  answerDisplayText->text.clear();
  SetTypingPhaseActive(true);
}

void YToISettings::SetTypingPhaseActive(bool active) {
  keyboard->accepting = active;
  keyboard->SetActive(active);
}

void YToISettings::SubmitAnswer() {
  if (!playing()) return;
  tutorial->Finish();
  SetTypingPhaseActive(false);
  const std::string answer = Trim(answerDisplayText->text);
  const bool right = EqualIgnoringCase(answer, question().correctWord);
  Mark(right, answer);
  GiveFeedback(answerDisplayText->position() + kFeedbackBesideAnswer, right);
  if (right) {
    ++correctAnswersInBatch_;
    StartRoutine(CorrectAnswerAnimationRoutine(answer));
    return;
  }
  vorby->Play(kit::Move::Sad);
  hearts->RemoveLife();
  // Losing the life may have ended the game, and then no further question may appear.
  if (!reachedEndGame) CarryOn();
}

void YToISettings::CarryOn() { answeredThisLevel() < kQuestionsPerBatch ? ShowQuestion() : TriggerMinigamePhase(); }

Routine YToISettings::CorrectAnswerAnimationRoutine(std::string typedWord) {
  const Weapon forged = weapon();
  vorby->Play(kit::Move::Idle);
  co_await Strike();
  forged.headText->text = typedWord;
  co_await Strike();
  co_await MoveTo(forged.head, {kOffStage, 0}, kSlideSeconds, Ease::In);
  forged.headText->text.clear();
  // The finished head leaves on the right at x 20, jumps unseen to -20 without its word, and
  // slides in to the origin as the next blank.
  forged.head->SetLocalPosition({-kOffStage, 0});
  co_await MoveTo(forged.head, {}, kSlideSeconds, Ease::Out);
  CarryOn();
}

Routine YToISettings::Strike() {
  // Both turns are relative and of equal size, so the hammer ends at the angle it began with.
  co_await TurnBy(hammer, -kHammerSwing, kDownSeconds, Ease::In);
  PlayEffect("clang");
  kit::Sparkles(weapon().head->position() + kStruckSpot, {.colour = kit::kOrange});
  co_await TurnBy(hammer, kHammerSwing, kUpSeconds, Ease::Out);
}

void YToISettings::TriggerMinigamePhase() {
  forge->SetActive(false);
  typingGameObjects->SetActive(false);
  weapon().minigame->StartMinigame(correctAnswersInBatch_);
}

void YToISettings::CompleteMinigameAndReturnToTyping() {
  forge->SetActive(true);
  typingGameObjects->SetActive(true);
  NextLevel();
  StartBatch();
}

}  // namespace vorby::heim::y_to_i
