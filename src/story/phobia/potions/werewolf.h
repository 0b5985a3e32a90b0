// A werewolf who grows crosser every second, until he howls or is given a potion.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"

namespace vorby::phobia::potions {

class WerewolfScript : public Component {
 public:
  Ref<GenericSettings> player;
  Ref<HealthSystem> rageBar;
  Ref<Sprite> head;

  void PotionHit();
  void Start() override;

 private:
  void RageIncrease();
  Routine Howl();

  int rage_ = 0;
};

}  // namespace vorby::phobia::potions
