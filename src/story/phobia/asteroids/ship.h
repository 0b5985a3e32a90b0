// The pupil's rocket, its shots, and the gems that fly to it.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/projectile.h"
#include "story/common/touch_surface.h"

namespace vorby::phobia::asteroids {

using story::Projectile;

/// Flies towards a held finger, and shoots the way that it faces.
class AsteroidPhonicsShip : public Component {
 public:
  float speed = 4;       ///< units a second
  Ref<Projectile> proj;  ///< the template
  Rect steeringArea;     ///< it follows a finger only in here
  Ref<Node> jets;
  Ref<Node> background;  ///< slides a little with the ship
  Ref<story::TouchSurface> clickable;
  Ref<GennericTutorial> tutorial;

  void Fire();
  void Update() override;
  /// Whether the pupil has flown or fired it yet; until then a rock that drifts into it answers nothing.
  bool flown() const { return flown_; }

 private:
  bool Steer();

  float cooldown_ = 0;
  bool flown_ = false;
};

/// What a right meteor leaves behind: it grows, flies to the ship and pays a bonus.
class AsteroidPhonicsHealGem : public Component {
 public:
  Ref<GenericSettings> settings;
  Ref<Node> ship;

  void Start() override { StartRoutine(FlyToShip()); }

 private:
  Routine FlyToShip();
};

}  // namespace vorby::phobia::asteroids
