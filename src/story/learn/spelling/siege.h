#pragma once

#include "engine/render/sprite.h"
#include "framework/kit/characters.h"
#include "framework/widgets/health.h"

namespace vorby::learn::spelling {

/// The last round's fight: one Vezling at a time walks up to the statue and knocks bits off it until lightning strikes.
class Siege : public Component {
 public:
  Ref<kit::Character> vezling;  ///< the template, where it starts to walk
  Vec2 targetLocation;          ///< where it stops to attack
  Ref<Node> hammer;             ///< where the lightning starts
  Ref<Sprite> statue;
  /// From whole to nearly gone.
  std::vector<Picture> statueSprites;
  Ref<HealthSystem> health;
  std::function<void()> onFallen;

  void Start() override { SendVezling(); }
  /// For a right answer: strikes the Vezling a moment later. The more of them, the faster the next ones are.
  void Strike();

 private:
  void SendVezling();
  Routine Attack(Ref<kit::Character> attacker, float walkSpeed);
  void UpdateHealth();
  Routine DestroyVezling();

  Ref<kit::Character> activeVezling_;
  int rightAnswers_ = 0;
};

}  // namespace vorby::learn::spelling
