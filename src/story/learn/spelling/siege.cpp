/*
 * Runs a loop of Vezlings: each walks to the statue and hits it, until a strike destroys the
 * active one and sends the next. Attack and DestroyVezling run as separate routines, and
 * activeVezling_ tells the second which one to hit, while rightAnswers_ sets the pace of later
 * arrivals. While animations are off, no new blow is started.
 */
#include "story/learn/spelling/siege.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "story/learn/shell.h"

namespace vorby::learn::spelling {
namespace {

struct Pace {
  int fromRightAnswers;
  float walkSpeed, animationSpeed;
};
// Thresholds run downwards because the first match wins, and the 0 row catches the rest: 15 right
// answers pick the row of 11.
constexpr Pace kPaces[] = {{31, 3, 1.75f}, {21, 2, 1.5f}, {11, 1.5f, 1.25f}, {0, 1, 1}};

constexpr float kSecondsABlow = 1;
constexpr float kChargeSeconds = 1.5f, kBoltSeconds = 0.2f;
constexpr int kHealthALook = 20;
constexpr Vec2 kChest{0, 1.4};

}  // namespace

void Siege::SendVezling() {
  const Pace& pace = *std::find_if(std::begin(kPaces), std::end(kPaces), [&](const Pace& each) {
    return each.fromRightAnswers <= (AnimationsOff() ? 0 : rightAnswers_);
  });
  activeVezling_ = Instantiate(vezling, this);
  activeVezling_->speed = AnimationsOff() ? 0 : pace.animationSpeed;
  activeVezling_->StartRoutine(Attack(activeVezling_, pace.walkSpeed));
}

Routine Siege::Attack(Ref<kit::Character> attacker, float walkSpeed) {
  co_await WalkTo(attacker, targetLocation, Distance(attacker->localPosition(), targetLocation) / walkSpeed);
  while (!AnimationsOff()) {
    attacker->Play(kit::Move::Wave);
    co_await HopTo(attacker, targetLocation, 0.6f, kSecondsABlow / attacker->speed);
    UpdateHealth();
  }
}

void Siege::UpdateHealth() {
  PlayEffect("clang", 0.4f);
  kit::Puff(statue->position() + kChest, {.size = 0.6f});
  health->SetCurrentHealth(health->health - 1);
  if (health->health <= 0) return onFallen();
  // With a maxHealth of 60, the first blow gives 0 / 20, picture 0, and the 21st gives 20 / 20,
  // picture 1.
  statue->picture = statueSprites[(health->maxHealth - health->health - 1) / kHealthALook];
}

void Siege::Strike() {
  ++rightAnswers_;
  StartRoutine(DestroyVezling());
}

Routine Siege::DestroyVezling() {
  co_await Seconds(kChargeSeconds);
  // Read after the wait, since the Vezling may have walked on meanwhile.
  const Vec2 target = activeVezling_->position().xy() + kChest;
  if (!AnimationsOff()) {
    Lightning(hammer->position().xy(), target, kit::kAttention, kBoltSeconds);
    kit::Puff(target);
  }
  PlayEffect("zap", 0.5f);
  DestroyNow(activeVezling_);
  SendVezling();
}

}  // namespace vorby::learn::spelling
