// Frank, the clumsy monster, and the barricade that he thumps.
#pragma once

#include <array>

#include "framework/widgets/health.h"

namespace vorby::phobia::chase {

/// Frank's limbs: he plods with his arms out, or thumps with them.
class Monster : public Component {
 public:
  std::array<Ref<Node>, 2> legs;
  Ref<Node> arms;
  float speed = 1;  ///< of his movements
  bool isAttacking = false;

  void Update() override;

 private:
  float stride_ = 0;
};

/// A stack of planks that loses its top ones as it is damaged.
class BarrierScript : public Component {
 public:
  Ref<HealthSystem> HealthScript;
  /// The planks that fall below three quarters of its health, below half, and at the end.
  std::array<Ref<Node>, 3> layers;

  void Strike(int damage);
  bool fallen() const { return HealthScript->health < 1; }
};

}  // namespace vorby::phobia::chase
