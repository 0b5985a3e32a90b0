// The hammer, and the villain whom it keeps at bay.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"

namespace vorby::heim::mjolnir {

/// Vezizodav trudges towards the hammer. The game ends when he reaches it, or has been zapped five times.
class VezizodavScript : public Component {
 public:
  Ref<GenericSettings> player;
  Ref<kit::Character> figure, vorby;
  Ref<HealthSystem> healthBar;
  Ref<Sprite> bolt;          ///< its origin is on the hammer's head
  float vezizodavSpeed = 0;  ///< units a second

  void HammerCharged();

  void Start() override;
  void Update() override;

 private:
  void MoveVezizodav();
  Routine ZapVezizodav();
  void AimBolt();

  Vec3 startPos_;
};

/// Mjolnir's charge, which leaks away. When it is full the hammer strikes.
class ChargingScript : public Component {
 public:
  Ref<GenericSettings> player;
  Ref<VezizodavScript> vezizodav;
  Ref<kit::ProgressBar> chargeBar;
  Ref<Node> glow;

  void SmallChargeBoost();
  void ChargeBoost();
  void LoseCharge();

  void Start() override;
  void Update() override;

 private:
  void SlowChargeLoss();
  void Boost(int charge);

  int charge_ = 0;
};

}  // namespace vorby::heim::mjolnir
