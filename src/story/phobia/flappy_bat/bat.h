// Vorby on bat's wings: he sinks, and each flap lifts him.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace vorby::phobia::flappy_bat {

class BatVorby : public Component {
 public:
  float yLimit = 0, yLimitLower = 0;  ///< the ceiling and the ground
  std::array<Ref<Node>, 2> wings;     ///< left and right
  /// Called when he bumps the ceiling or the ground.
  std::function<void()> onEdge;

  /// One flap.
  void MoveUp();
  /// Glides to that place, where he hovers and ignores flaps until `Resume`.
  Routine ResetVorbyPos(Vec2 place);
  void Resume() { stopped_ = false; }
  /// Whether a bump counts. One that does makes him safe, and faint, for a while.
  bool TakeBump();

  void PhysicsStep() override;
  void Update() override;

 private:
  Routine InvulnTimer();

  float vel_ = 0;  ///< units a second, upwards
  float wingBeat_ = 0;
  bool stopped_ = false, invulnerable_ = false;
};

}  // namespace vorby::phobia::flappy_bat
