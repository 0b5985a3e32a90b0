// What flies in Bursting Blimps: the blimps, the steam tank and its shots.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/minigame/tutorial.h"
#include "story/common/projectile.h"

namespace vorby::mechanus::bursting_blimps {

/// Of the X gun and the Y gun.
inline constexpr Colour kGunColours[] = {kit::kAttention, kit::kGo};
/// The stage above the desk.
inline constexpr Rect kSky{{0, 2.9}, {32, 18}};
enum TutorialStep { kDrive, kShootX, kShootY };

/// It drifts slantwise, and comes round again when it has left the stage.
class Blimp : public Component {
 public:
  Ref<Label> label;
  int myValue = 0;
  Vec2 velocity;
  /// Where it may not drift just now, such as under the words of advice that a child is reading: it turns back at
  /// their edges as from a wall.
  std::vector<Rect> keepOut;

  void SetNumber(int number);
  /// Whether the point is on it, or within `margin` units. One that is out of sight is touched by nothing.
  bool Touches(Vec3 point, float margin) const;
  /// It is gone at once.
  void Explode();
  void Update() override;
};

/// A shot from the X gun or the Y gun.
class TankShot : public story::Projectile {
 public:
  int x_or_y = 0;
};

/// The tank drives towards a finger that is held on the field, and shoots the way that it points.
class TankMovement : public Component {
 public:
  Ref<Node> field;
  Ref<Node> body;  ///< drawn pointing right
  Ref<Node> jet, background;
  Ref<TankShot> proj;  ///< the template
  Ref<Node> shots;
  Ref<GennericTutorial> tutorial;

  void Fire(int gun);
  void Update() override;

 private:
  Vec2 WantedWay() const;

  float cooldown_ = 0;
  bool moving_ = false;
};

}  // namespace vorby::mechanus::bursting_blimps
