#pragma once

#include "story/learn/facts/fact_game.h"

namespace vorby::learn::addition {

/// The addition learn game. Its last round is a cannon duel with Vezizodav's pirate ships.
class FourRoundsRadazozSettings : public FactGame {
 public:
  Ref<Object> sea;   ///< the parent of the ships
  Ref<Object> ship;  ///< the pupil's
  /// Hidden; each hit shows the next.
  std::vector<Ref<Node>> damageMarks;
  Ref<Object> vezling, cannonball;  ///< templates: a pirate ship and a shot

  FourRoundsRadazozSettings();
  void update() override;

 private:
  std::vector<Fact> FactsToLearn() const override;
  Routine Approach() override;
  Routine Strike(bool correct) override;
  Routine ShootVorby();
  Routine Shoot(Ref<Node> from, Ref<Node> at);

  Ref<Object> activeVezling_;
  float enemyFire_ = 0;  ///< seconds until the pirates fire
  size_t damageTaken_ = 0;
};

}  // namespace vorby::learn::addition
