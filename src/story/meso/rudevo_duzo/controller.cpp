/*
 * Runs one throw at a time, from the choice of a target to the next apple in hand. ShootAnswer
 * records and judges the answer at once and, if it is right, asks the next question. ThrowApple
 * then plays out the result and allows another throw at its end.
 */
#include "story/meso/rudevo_duzo/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/meso/rudevo_duzo/questions.h"

namespace vorby::meso::rudevo_duzo {
namespace {

using shooting_gallery::Target;

constexpr float kWindUpSeconds = 0.6f, kFallSeconds = 0.5f, kPickUpSeconds = 0.7f;
constexpr float kThrowArc = 2.5f;
constexpr Vec3 kFall{0, -2};

}  // namespace

void L5Settings::Start() {
  story::TaskGame::Start();
  NewQuestion();
  gallery->DealNumbers();
}

void L5Settings::NewQuestion() { gallery->Ask(hasTask() ? SpawnEasyMultQuestion() : GenQuestion(Random())); }

bool L5Settings::ShootAnswer(Ref<Target> target) {
  // Sets the flag and reads its old value in one go, so a shot during a throw is refused before it
  // is recorded.
  if (std::exchange(throwing_, true)) return false;
  RecordAnswer(target->number);
  // Judged before NewQuestion replaces the question, and kept for the throw, which shows the
  // result only when the apple lands.
  const bool right = gallery->Judge(*target);
  if (right) NewQuestion();
  StartRoutine(ThrowApple(right, target));
  return true;
}

Routine L5Settings::ThrowApple(bool correct, Ref<Target> target) {
  vorby->FaceTowards(target->position().x);
  vorby->Play(kit::Move::Wave);
  co_await Seconds(kWindUpSeconds);

  const Ref<Sprite> thrown = InstantiateAt(apple, heldApple->position());
  heldApple->SetActive(false);
  PlayEffect("whoosh");
  co_await shooting_gallery::Fly(thrown, target, kThrowArc);

  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  if (correct) {
    PlayEffect("eat");
    kit::Sparkles(target->position());
    StartRoutine(HopTo(target->figure, target->figure->localPosition(), 1, kFallSeconds));
    StartRoutine(gallery->ChangeNumbers());
  } else {
    PlayEffect("drop");
    target->missMark->SetActive(true);
    StartRoutine(FadeTo(thrown, 0, kFallSeconds));
    // Awaited, unlike the hop, so that the apple isn't destroyed before its fall ends. A miss thus
    // holds up the next throw 0.5 seconds longer.
    co_await MoveTo(thrown, thrown->localPosition() + kFall, kFallSeconds, Ease::In);
  }
  Destroy(thrown);

  co_await Seconds(kPickUpSeconds);
  heldApple->SetActive(true);
  throwing_ = false;
}

}  // namespace vorby::meso::rudevo_duzo
