/*
 * Walks Frank left from spawnX to strikingX, where he thumps the barricade, while right answers
 * push him back. PutFrankAt sets isAttacking, which decides whether update walks him or
 * FrankAttack has him strike. Choose scores the tap, may knock him back and raise the level, then
 * deals the next question. The game ends here once the last level is passed, or once the barricade
 * has fallen and Vorby has run.
 */
#include "story/phobia/chase/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"

namespace vorby::phobia::chase {
namespace {

constexpr int kRightPoints = 5, kWrongPoints = -25, kLevelPoints = 75;
constexpr int kMaxLevel = 10;
constexpr int kFirstHealth = 20;
/// What Frank gains with each level.
constexpr int kMoreDamage = 2, kMoreHealth = 20;
constexpr float kMoreSpeed = 0.05f;
constexpr float kKnockback = 5;
constexpr float kStrikeSeconds = 3, kGrowlSeconds = 5, kWarningSeconds = 2;
constexpr Vec3 kToChest{0, 3.5};

void FrankSFX() { PlayEffect("roar", 0.15f, Decor().Real(0.7f, 1)); }

}  // namespace

void FrankensteinMainGame::StartGame() {
  PhonicsGame::StartGame();
  f_HealthBar->SetHealth(kFirstHealth);
  Every(kGrowlSeconds, kGrowlSeconds, FrankSFX);
}

void FrankensteinMainGame::NewQuestion() {
  diffLevelText->text = std::to_string(std::min(currentDifLevel_ + 1, kMaxLevel));
  Ask(LevelQuestion(currentDifLevel_, kFirstPictureLevel, Random()), options);
}

void FrankensteinMainGame::update() {
  if (playing() && !Frank->isAttacking) MoveFrank();
}

void FrankensteinMainGame::MoveFrank() {
  const float from = Frank->position().x, to = MoveTowards(from, strikingX, frankSpeed * DeltaTime());
  const float halfway = (spawnX + strikingX) / 2;
  Frank->speed = frankSpeed;
  PutFrankAt(to);
  // Compares the places before and after the step, so the warning starts once per crossing, at
  // 19.35 with ends of 27.5 and 11.2.
  if (from > halfway && to <= halfway) StartRoutine(SetAttention());
  if (Frank->isAttacking) attack_ = StartRoutine(FrankAttack());
}

void FrankensteinMainGame::PutFrankAt(float x) {
  // A knock past frankMaxDistance lands him on spawnX, not at the limit: with 29.5 and 27.5, a
  // push from 25 to 30 puts him at 27.5.
  Frank->SetPosition({x > frankMaxDistance ? spawnX : x, Frank->position().y});
  Frank->isAttacking = x <= strikingX;
  if (!Frank->isAttacking) attack_.Stop();
}

Routine FrankensteinMainGame::SetAttention() {
  Attention->SetActive(true);
  PlayEffect("beep", 0.5f);
  co_await Seconds(kWarningSeconds);
  Attention->SetActive(false);
}

Routine FrankensteinMainGame::FrankAttack() {
  barricade->Strike(frankDamage);
  while (!barricade->fallen()) {
    vorby->Play(kit::Move::Jump);
    co_await Seconds(kStrikeSeconds);
    barricade->Strike(frankDamage);
  }
  co_await VorbyRun();
}

void FrankensteinMainGame::Choose(Ref<Option> option) {
  // Once the barricade has fallen, a right answer must not reach PutFrankAt, which would stop
  // attack_ while it still has VorbyRun and the end of the game to get through.
  if (!playing() || barricade->fallen() || wordIsToCome()) return;
  tutorial->Finish();
  Mark(option->correct, option->correct ? kRightPoints : kWrongPoints, option->position() + Vec3{0, 2.6});
  vorby->Play(option->correct ? kit::Move::Cheer : kit::Move::Sad);
  if (option->correct) KnockbackFrank();
  // The level starts at 1 and rises with each beaten Frank, so the tenth defeat makes it 11 and
  // ends the game.
  if (currentDifLevel_ > kMaxLevel) return EndGame();
  NewQuestion();
  for (const Ref<Option>& card : options) StartRoutine(PopIn(card));
}

void FrankensteinMainGame::KnockbackFrank() {
  kit::Puff(Frank->position() + kToChest, {.size = 2.5f});
  PlayEffect("boing", 0.6f);
  PutFrankAt(Frank->position().x + kKnockback);
  f_HealthBar->TakeDamage(PlayerDamage);
  if (f_HealthBar->health < 1) ResetFrank();
  kit::Sparkles(Frank->position() + kToChest, {.size = 2});
}

void FrankensteinMainGame::IncreaseLevel() {
  ++currentDifLevel_;
  IncreaseScore(kLevelPoints);
  frankDamage += kMoreDamage;
  frankHealth += kMoreHealth;
  frankSpeed += kMoreSpeed;
}

void FrankensteinMainGame::ResetFrank() {
  // Raises frankHealth before the bar is refilled: from 20 the second Frank gets 40, two right
  // answers' worth at 20 damage each.
  IncreaseLevel();
  f_HealthBar->SetHealth(frankHealth);
  PutFrankAt(spawnX);
  PlayEffect("teleport", 0.6f);
}

Routine FrankensteinMainGame::VorbyRun() {
  vorby->Face(kit::Facing::Left);
  co_await Seconds(0.5f);
  vorby->Play(kit::Move::Walk);
  co_await MoveTo(vorby, {-3, vorby->position().y}, 1, Ease::In);
  PlayEffect("sad");
  EndGame();
}

}  // namespace vorby::phobia::chase
