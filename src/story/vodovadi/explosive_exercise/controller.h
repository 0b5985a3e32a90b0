// Explosive Exercise: Vorby pilots his robot through Vezizodav's gem store, a grid seen from above. Crates, barrels and
// waste barrels block the way, each with a fraction of a whole number on it; only a bomb whose value is that sum's
// answer destroys one. The pupil walks the robot by pressing where it should go and drops bombs with four answer
// buttons; a bomb bursts after a few seconds in a cross, and hurts the robot if it stands in it. The seventh gem ends
// the level, and the time left is paid as points.
#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/touch_surface.h"
#include "story/vodovadi/explosive_exercise/store.h"

namespace vorby {
class HealthSystem;
class Label;
}  // namespace vorby
namespace vorby::kit {
class Character;
}  // namespace vorby::kit

namespace vorby::vodovadi::explosive_exercise {

inline constexpr int kGemPoints = 50, kBlockPoints = 20;
inline constexpr int kBlastDamage = 25, kAcidDamage = 5, kGemHealing = 20;
inline constexpr float kFuseSeconds = 3;

class LevelEightSettings_Vodovadi : public GenericSettings {
 public:
  /// Where the middle of cell (0, 0) lies, and the units from one cell to the next, which is one step.
  Vec3 bottomLeft;
  float distanceBetween = 4;
  /// Everything laid on the cells goes under it.
  Ref<Node> storeRoot;
  /// Templates. A block's sum goes on its label "Sum"; a gem stand's gem is its child "Gem"; a bomb's value on its
  /// label "Value" and its colour on its "Ring".
  Ref<Object> wall, gemContainer, crate, barrel, waste, ooze, bomb, explosion, speedBoost, radBoost;
  /// One for each bomb value, in the order of `kAnswers`.
  std::array<Colour, 4> exploColors;
  Ref<Node> robot;
  Ref<kit::Character> driver;
  GridCell startCell{1, 1};
  Ref<HealthSystem> health;
  /// How many upgrades of each kind the robot has, shown beside their pictures.
  Ref<Label> speedDisp, radDisp, gemsDisp;
  Ref<story::TouchSurface> surface;
  /// The store's cells, outer walls and all, in the world: the camera never shows past them.
  Rect floorArea;
  /// On the stage, the top right corner of what the bar and the bomb buttons leave free; it follows the screen's top
  /// and right edges. The store shows only there, so nothing of it runs under a pill or a button.
  Vec2 clearOfHud{32, 18};
  /// On the stage, how far above the screen's foot the store begins: the strip below it is space, where the
  /// first-steps hints and the upgrade badges lie over nothing of the store.
  float clearAtFoot = 0;
  /// What is seen through that window: the floor and all that stands on it.
  std::vector<Ref<Node>> windowed;
  /// The rim round the window, on the stage, which the window's size and place are given to.
  Ref<Panel> frame;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// Drops a bomb of value `kAnswers[which]` where the robot stands, if that is plain floor.
  void Fire(int which);
  /// One step that way, unless a step is under way or the cell is blocked.
  void Step(GridCell direction);
  void TakeDamage(int amount);

  int blastRadius() const { return blastRadius_; }

 private:
  void CreateMap();
  Ref<Object> Place(Ref<Object> original, GridCell cell, float depth);
  Vec3 CellCentre(GridCell cell, float depth = 0) const;
  void FollowWithCamera(float share);
  Routine MoveRobot(GridCell to);
  void Arrive(GridCell cell);
  Routine Explode(Ref<Object> lit, GridCell cell, int oldValue, int value);
  bool DamageTile(GridCell cell, int value);
  void DropUpgrade(GridCell cell);

  Store map_{};
  std::array<std::array<Ref<Object>, kSize>, kSize> mapGO_;
  GridCell roboGridPos_;
  bool running_ = false;
  int walkSpeed_ = 1, blastRadius_ = 1;
  int gemsPicked_ = 0, speedPicked_ = 0, radiusPicked_ = 0;
  bool inAcid_ = false;
  float acidTimer_ = 0;
};

}  // namespace vorby::vodovadi::explosive_exercise
