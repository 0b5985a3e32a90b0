/*
 * Runs one shot at a time: update keeps the crossbow turned towards the reticle, ShootAnswer
 * judges the chosen target at once, and the FireArrow routine then plays out the result. The
 * throwing_ flag joins the two, set when a shot is accepted and cleared when the routine ends.
 */
#include "story/mechanus/duck_demonstration/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/mechanus/duck_demonstration/equations.h"

namespace vorby::mechanus::duck_demonstration {
namespace {

using shooting_gallery::Target;

constexpr float kSteamUpSeconds = 0.25f, kLightSeconds = 0.5f;

}  // namespace

void Algo_Crossbow::Start() {
  GenericSettings::Start();
  gallery->Ask(GenQuestion(Random()));
  gallery->DealNumbers();
}

void Algo_Crossbow::update() { crossbow->SetAngle(AngleOf((reticle->position() - crossbow->position()).xy())); }

bool Algo_Crossbow::ShootAnswer(Ref<Target> target) {
  // The exchange sets the flag and reads its old value in one step, so a second shot gets false
  // before anything is judged.
  if (std::exchange(throwing_, true)) return false;
  const bool right = gallery->Judge(*target);
  if (right) gallery->Ask(GenQuestion(Random()));
  StartRoutine(FireArrow(right, target));
  return true;
}

Routine Algo_Crossbow::FireArrow(bool correct, Ref<Target> target) {
  kit::Puff(crossbow->position());
  co_await Seconds(kSteamUpSeconds);

  const Ref<Node> flying = InstantiateAt(bolt, bolt->position());
  flying->SetAngle(crossbow->angle());
  bolt->SetActive(false);
  PlayEffect("shoot");
  co_await shooting_gallery::Fly(flying, target, 0);
  Destroy(flying);
  bolt->SetActive(true);

  PlayEffect(correct ? "chime" : "clang");
  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  if (correct) {
    kit::Sparkles(target->position(), {.size = 1.5, .colour = kit::kGo});
    StartRoutine(gallery->ChangeNumbers());
  }
  // A right hit also hides any mark that an earlier miss left on this target.
  target->missMark->SetActive(!correct);
  co_await Shake(target->figure, 0.3f, kLightSeconds);
  throwing_ = false;
}

}  // namespace vorby::mechanus::duck_demonstration
