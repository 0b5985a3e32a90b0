/*
 * Holds what the throwing games share: targets that drop in on ropes, and the round from the first
 * throw to the last. A touch starts a wind-up, after which one throw is used up and the subclass
 * releases its weapon. Update ends the round once no throws remain and the subclass reports that
 * everything has settled. A round with no throws therefore ends at its first update during play.
 */
#include "story/heim/y_to_i/throwing_minigame.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::heim::y_to_i {
namespace {

constexpr float kDropSpeed = 10;
constexpr float kSlowestBob = 2, kFastestBob = 4;  ///< radians a second
constexpr float kLeastBob = 0.6f, kMostBob = 1.2f;
constexpr float kDieSeconds = 0.5f, kDieTurn = -200;
constexpr float kThrowDelay = 0.25f;

}  // namespace

void AxeTarget::Setup(Vec2 landing, float startY, bool moveUpDown) {
  landing_ = landing;
  SetLocalPosition({landing.x, startY});
  StartRoutine(Hang(moveUpDown));
}

Routine AxeTarget::Hang(bool moveUpDown) {
  co_await FlyTo(this, landing_, kDropSpeed);
  if (!moveUpDown) co_return;
  const float speed = Random().Real(kSlowestBob, kFastestBob), amount = Random().Real(kLeastBob, kMostBob);
  // Time starts at 0, where the sine is 0, so the bobbing begins at the landing place without a
  // jump.
  for (float time = 0;; time += DeltaTime()) {
    SetLocalPosition(landing_ + Vec2{0, amount * std::sin(time * speed)});
    co_await NextFrame();
  }
}

void AxeTarget::OnHit() {
  // A second hit on a falling target finds the flag set and does nothing.
  if (std::exchange(isDying_, true)) return;
  rope->SetActive(false);
  // Ends the bobbing, which would go on setting the position. It has to come before the new
  // routines, or it would stop them too.
  StopAllRoutines();
  StartRoutine(TurnBy(this, kDieTurn, kDieSeconds));
  StartRoutine(ScaleTo(this, 0, kDieSeconds, Ease::In));
  Destroy(this, kDieSeconds);
}

void ThrowingMinigame::StartMinigame(int throws) {
  remainingThrows_ = throws;
  SetActive(true);
  UpdateDisplays();
  SetUp();
}

void ThrowingMinigame::OnPress() {
  if (game->playing() && !isThrowing_ && remainingThrows_ > 0) StartRoutine(ThrowSequenceRoutine());
}

Routine ThrowingMinigame::ThrowSequenceRoutine() {
  isThrowing_ = true;
  vorby->Play(kit::Move::Wave);
  Aim();
  co_await Seconds(kThrowDelay);
  isThrowing_ = false;
  // The count drops only here, with no wait before Release, so Update cannot find zero throws left
  // while the last one is still being wound up.
  --remainingThrows_;
  UpdateDisplays();
  PlayEffect("whoosh");
  Release();
}

void ThrowingMinigame::ScoreHit(int points, Vec3 place) {
  game->IncreaseScore(points);
  UpdateDisplays();
  PlayEffect("hit");
  kit::Sparkles(place);
  vorby->Play(kit::Move::Cheer);
}

void ThrowingMinigame::UpdateDisplays() {
  throwsText->text = Labelled(weaponsName, std::to_string(remainingThrows_));
  scoreDisplayText->text = fmt::format(fmt::runtime(OwnText("Score: {}")), game->scoreCount);
}

void ThrowingMinigame::Update() {
  if (game->playing() && remainingThrows_ == 0 && Settled()) EndMinigame();
}

void ThrowingMinigame::EndMinigame() {
  field->DestroyChildren();
  SetActive(false);
  onEnd();
}

}  // namespace vorby::heim::y_to_i
