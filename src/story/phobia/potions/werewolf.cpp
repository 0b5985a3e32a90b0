/*
 * Raises a werewolf's rage by one each second and shows it in his bar. At 30 he howls, which costs
 * the pupil 25 points, and starts again from 0; a potion takes off 10, but never below 0.
 */
#include "story/phobia/potions/werewolf.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::phobia::potions {
namespace {

constexpr int kFullRage = 30, kRagePerPotion = 10, kHowlPoints = -25;
constexpr float kHowlSeconds = 1.2f;

}  // namespace

void WerewolfScript::Start() {
  rageBar->SetHealth(kFullRage);
  rageBar->SetCurrentHealth(0);
  Every(0, 1, Call(this, &WerewolfScript::RageIncrease));
  StartRoutine(PopIn(this));
}

void WerewolfScript::RageIncrease() {
  if (++rage_ == kFullRage) {
    rage_ = 0;
    StartRoutine(Howl());
  }
  rageBar->SetCurrentHealth(rage_);
}

Routine WerewolfScript::Howl() {
  player->IncreaseScore(kHowlPoints);
  PlayEffect("howl");
  // The calm picture is kept across the wait. A howl takes 1.2 seconds and the next is 30 counts
  // away, so a second one cannot mistake the howling picture for the calm one.
  const Picture calm = std::exchange(head->picture, "art/phobia/werewolf-howl");
  co_await Shake(head, 0.15f, kHowlSeconds);
  head->picture = calm;
}

void WerewolfScript::PotionHit() {
  rage_ = std::max(rage_ - kRagePerPotion, 0);
  rageBar->SetCurrentHealth(rage_);
  PlayEffect("power-up", 0.6f);
  kit::Sparkles(head->position(), {.size = 2});
}

}  // namespace vorby::phobia::potions
