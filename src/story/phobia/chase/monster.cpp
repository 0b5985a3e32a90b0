/*
 * Swings the monster's limbs from one running phase, and takes planks off the barricade as its
 * health drops. Attacking stills the legs and widens the swing of the arms.
 */
#include "story/phobia/chase/monster.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::phobia::chase {
namespace {

constexpr float kStrideRate = 4.5f;  ///< radians a second, at speed 1
constexpr float kLegDegrees = 16, kArmDegrees = 4, kThumpDegrees = 32;

}  // namespace

void Monster::Update() {
  stride_ += speed * kStrideRate * DeltaTime();
  const float swing = std::sin(stride_);
  legs[0]->SetLocalAngle(isAttacking ? 0 : kLegDegrees * swing);
  legs[1]->SetLocalAngle(isAttacking ? 0 : -kLegDegrees * swing);
  arms->SetLocalAngle((isAttacking ? kThumpDegrees : kArmDegrees) * swing);
}

void BarrierScript::Strike(int damage) {
  HealthScript->TakeDamage(damage);
  PlayEffect("hit", 1, Decor().Real(0.7f, 1));
  StartRoutine(Shake(this));
  const float share = static_cast<float>(HealthScript->health) / HealthScript->maxHealth;
  const bool broken[] = {share < 0.75f, share < 0.5f, fallen()};
  for (size_t i = 0; i < layers.size(); ++i) {
    // A plank that is already gone is skipped, so its puff shows once; one heavy blow can still
    // take several.
    if (!broken[i] || !layers[i]->activeSelf()) continue;
    kit::Puff(layers[i]->position(), {.size = 2});
    layers[i]->SetActive(false);
  }
}

}  // namespace vorby::phobia::chase
