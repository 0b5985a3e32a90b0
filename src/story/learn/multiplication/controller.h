#pragma once

#include "engine/render/sprite.h"
#include "story/learn/facts/fact_game.h"

namespace vorby::learn::multiplication {

/// The times-table learn game. In its last round each question comes with a bat that flies at the temple's relics.
class FourRoundsMesoSettings : public FactGame {
 public:
  /// Attacked in this order.
  std::vector<Ref<Sprite>> relics;
  /// A relic's looks after its first, second and third hit.
  std::vector<Picture> RelicSprites;
  Ref<Object> bat, spear;  ///< templates, each where its flight starts

  FourRoundsMesoSettings();

 private:
  std::vector<Fact> FactsToLearn() const override;
  Routine Approach() override;
  Routine Strike(bool correct) override;
  Routine ThrowSpear();
  Ref<Sprite> RelicUnderAttack() const { return relics[hits_ / RelicSprites.size()]; }

  Ref<Object> batSpawned_;
  size_t hits_ = 0;  ///< taken by all the relics
};

}  // namespace vorby::learn::multiplication
