/*
 * Two components pull against each other: the villain walks towards the hammer, and the hammer
 * gathers charge from spelling and loses it with time. ChargingScript checks for a full charge in
 * its own Update and then calls HammerCharged, which knocks the villain back and takes health.
 * Both act only while the player is playing, and either the walk or the last zap can end the game.
 */
#include "story/heim/mjolnir/hammer.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::heim::mjolnir {
namespace {

// Without the leak, "snow" is worth 3 × 5 + 20 = 35, so three such words fill the bar.
constexpr int kFullCharge = 100, kLetterCharge = 5, kWordCharge = 20, kMistakeCharge = 20;
constexpr int kStrikePoints = 100, kVictoryPoints = 100;
constexpr int kZapDamage = 20;
/// Vezizodav has won when he gets this far.
constexpr float kGoalX = 16;
constexpr float kPushBack = 4.5f, kPushSeconds = 10 * kFrameSeconds;
constexpr float kBoltSeconds = 0.5f;
constexpr Vec3 kChest{0, 2.6};

}  // namespace

void VezizodavScript::Start() {
  startPos_ = position();
  bolt->SetOpacity(0);
}

void VezizodavScript::Update() {
  if (player->playing()) MoveVezizodav();
}

void VezizodavScript::MoveVezizodav() {
  // Waits for Idle, so that the walk does not cut off a fall.
  if (figure->move() == kit::Move::Idle) figure->Play(kit::Move::Walk);
  Move({-vezizodavSpeed * DeltaTime(), 0});
  if (position().x <= kGoalX) player->EndGame();
}

void VezizodavScript::HammerCharged() {
  vorby->Play(kit::Move::Cheer);
  StartRoutine(ZapVezizodav());
  healthBar->SetCurrentHealth(healthBar->health - kZapDamage);
  if (healthBar->health > 0) return;
  // The points come before EndGame, so that they count in the final score.
  player->IncreaseScore(kVictoryPoints);
  player->EndGame();
}

Routine VezizodavScript::ZapVezizodav() {
  PlayEffect("zap");
  figure->Play(kit::Move::Fall);
  kit::Sparkles(position() + kChest, {.size = 2.5f});
  // MoveTowards stops at startPos_, so a strike near the start cannot push him beyond it.
  co_await MoveTo(this, MoveTowards(position(), startPos_, kPushBack), kPushSeconds, Ease::In);
  // Aimed after the push, or the bolt would point at the place he has left.
  AimBolt();
  bolt->SetOpacity(1);
  co_await Shake(figure);
  co_await FadeTo(bolt, 0, kBoltSeconds);
  figure->Play(kit::Move::Walk);
}

void VezizodavScript::AimBolt() {
  const Vec3 reach = position() + kChest - bolt->position();
  bolt->size.x = Length(reach);
  bolt->SetAngle(AngleOf(reach.xy()));
}

void ChargingScript::Start() {
  Every(1, 1, [this] { SlowChargeLoss(); });
}

void ChargingScript::SlowChargeLoss() { charge_ = std::max(charge_ - 1, 0); }

void ChargingScript::Update() {
  if (charge_ >= kFullCharge && player->playing()) {
    // Charge above 100 is not carried over: 95 and a word's 20 make 115, and still leave 0.
    charge_ = 0;
    player->IncreaseScore(kStrikePoints);
    vezizodav->HammerCharged();
  }
  const float share = InverseLerp(0, kFullCharge, charge_);
  chargeBar->SetShare(share);
  glow->SetOpacity(share);
}

void ChargingScript::SmallChargeBoost() { Boost(kLetterCharge); }

void ChargingScript::ChargeBoost() { Boost(kWordCharge); }

void ChargingScript::LoseCharge() {
  charge_ -= kMistakeCharge;
  kit::Puff(glow->position());
}

void ChargingScript::Boost(int charge) {
  charge_ += charge;
  kit::Sparkles(glow->position());
  PlayEffect("sparkle", 0.6f, 1 + InverseLerp(0, kFullCharge, charge_) / 2);
}

}  // namespace vorby::heim::mjolnir
