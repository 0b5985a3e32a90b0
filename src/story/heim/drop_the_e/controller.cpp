/*
 * Runs the turns of the game: it sends out a cart with a word sum, passes the pupil's choice to
 * it, and marks the answer that the cart reports. The cart then commits the turn, which brings the
 * next cart or, after ten answers, a faded change of level. Hearts and the building's damage are
 * kept in step, since both are updated together on a loss and on a new level.
 */
#include "story/heim/drop_the_e/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "service/current_game.h"
#include "story/heim/drop_the_e/cart.h"

namespace vorby::heim::drop_the_e {
namespace {

constexpr int kQuestionsPerLevel = 10, kLastLevel = 20;
constexpr float kBridgeSlideSpeed = 12;
constexpr float kFadeSeconds = 0.5f, kBlackSeconds = 0.4f;

}  // namespace

void DropTheESettings::StartGame() {
  WordSumSettings::StartGame();
  SpawnNextCart();
}

void DropTheESettings::SpawnNextCart() {
  if (reachedEndGame || !levelHasQuestions()) return;
  AnimateBridgeState(false);
  NextQuestion();
  currentActiveCart_ = InstantiateAt(cartPrefab, spawnPoint);
  currentActiveCart_->Initialize(question(), this, startingMoveSpeed + speedIncrementPerQuestion * answeredThisLevel());
  kit::Puff(spawnPoint, {.size = 2});
  vezizodav->Play(kit::Move::Wave);
}

void DropTheESettings::Choose(bool drop) {
  if (!currentActiveCart_ || !playing()) return;
  tutorial->Finish();
  currentActiveCart_->HandleInput(drop);
}

void DropTheESettings::AnimateBridgeState(bool open) {
  if (std::exchange(bridgeOpen_, open) == open) return;
  const Vec3 target{open ? bridgeOpenLeftOffset : 0, 0};
  // Timed from where the bridge is now, so one turned back halfway keeps the same pace. A full
  // slide of 5.8 units takes about 0.48 seconds.
  const float seconds = Distance(bridge->localPosition(), target) / kBridgeSlideSpeed;
  PlayEffect("door");
  bridgeSlide_.Stop();
  bridgeSlide_ = StartRoutine(MoveTo(bridge, target, seconds, Ease::Linear));
}

void DropTheESettings::RegisterAnswerResult(bool wasCorrect) {
  // Marked first, so that an answer that ends the game is still in its result.
  Mark(wasCorrect, wasCorrect ? question().correctWord : question().incorrectWord);
  wasCorrect ? vorby->Play(kit::Move::Cheer) : TakeDamage();
}

void DropTheESettings::TakeDamage() {
  // Homework at difficulty 1 forgives mistakes: the answer is already marked, but no heart is
  // lost.
  if (!HomeworkId().empty() && currentDifficulty() == 1) return;
  vorby->Play(kit::Move::Sad);
  hearts->RemoveLife();
  UpdateBuildingVisuals();
}

void DropTheESettings::UpdateBuildingVisuals() {
  const int lost = kHearts - hearts->currentLives();
  // With one heart lost only state 0 shows; with two, states 0 and 1 show together.
  for (int i = 0; i < std::ssize(buildingDamageStates); ++i) buildingDamageStates[i]->SetActive(i < lost);
}

void DropTheESettings::CommitTurnAndCheckLevelAdvance() {
  if (answeredThisLevel() < kQuestionsPerLevel) return SpawnNextCart();
  StartRoutine(LevelTransitionSequenceRoutine());
}

Routine DropTheESettings::LevelTransitionSequenceRoutine() {
  co_await FadeTo(fadeOverlay, 1, kFadeSeconds);
  co_await Seconds(kBlackSeconds);
  // Runs while the screen is black, so the building is mended out of sight.
  AdvanceLevel();
  co_await FadeTo(fadeOverlay, 0, kFadeSeconds);
  SpawnNextCart();
}

void DropTheESettings::AdvanceLevel() {
  PlayEffect("level-up");
  if (currentDifficulty() == kLastLevel) return EndGame();
  NextLevel();
  ResetBuildingHealth();
}

void DropTheESettings::ResetBuildingHealth() {
  hearts->SetLives(kHearts);
  UpdateBuildingVisuals();
}

}  // namespace vorby::heim::drop_the_e
