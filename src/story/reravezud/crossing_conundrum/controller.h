// Crossing Conundrum: Vorby walks, climbs and jumps along a map of platforms over water to collect ten gems. The
// pupil drags the word "Vertical" onto a ladder's spot to build a ladder up to a high platform, and "Horizontal" onto
// a gap to bridge it. Robots patrol the platforms: walking into one costs health, landing on one breaks it and frees
// the gem that it may carry. The seconds left and the health left are added to the score at the end.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/reravezud/crossing_conundrum/map.h"

namespace vorby::reravezud::crossing_conundrum {

class CrossingConundrumSettings;

/// A control button that acts for as long as it is held, as the arrows do.
class Controls : public GenericMenus {
 public:
  bool held = false;
  void OnPress() override;
  void OnRelease() override;
  void OnPressCancelled() override;
};

/// One of the two words, dragged from its place at the foot of the screen onto the map; it glides back when let go.
class CCdragButtons : public Component {
 public:
  Ref<CrossingConundrumSettings> settings;
  bool isGrabbed = false, transition = false;

  void Start() override;
  void Update() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

 private:
  Vec3 boxPos_, offset_;
};

/// A robot as it patrols, lies broken or rebuilds itself.
struct CCVezling {
  Ref<kit::Character> body;
  Ref<Object> gem;  ///< the gem that it is seen to carry, or none
  float minX = 0, maxX = 0;
  bool right = true, walk = true, touching = false;
  float brokenFor = 0;  ///< seconds since it broke
};

class CrossingConundrumSettings : public GenericSettings {
 public:
  static constexpr int kGemScore = 60, kPushCost = 5, kWaterCost = 10;
  static constexpr float kWalkSpeed = 3, kClimbSpeed = 2, kRobotSpeed = 1.2f, kGravity = 9.81f;
  static constexpr Vec2 kJump{4, 7};
  /// A robot lies scattered for this long, then glides together for as long again less a second.
  static constexpr float kBrokenSeconds = 5, kRebuildSeconds = 4;

  // Set by the scene.
  Map map;
  Ref<kit::Character> vorby;
  Ref<Camera> camera;
  Ref<Controls> left, right, up, down, jump;
  Ref<Object> gems;     ///< "Gems": the gems lying on platforms
  Ref<Object> bridges;  ///< "Bridges"
  Ref<Object> ladders;  ///< under which built ladders go
  Ref<Object> gemdar;   ///< the radar, with a blip for each gem still to find
  Ref<kit::ProgressBar> health;
  Ref<GennericTutorial> tutorial;
  std::vector<Ref<Object>> spotMarks;  ///< the picture of each spot, in the map's order
  std::vector<CCVezling> robots;
  /// A bridge is not built this close, along the ground, to one already built: units across, and units up or down.
  float bridgeRange = 6;
  static constexpr float kBridgeRise = 2;
  /// Builds the look of a ladder or a bridge on a spot.
  std::function<Ref<Object>(const Spot&)> build;

  // The play.
  int hp = 100;
  int GemsPickedUp = 0;
  bool facingLeft = false, facingRight = false;
  bool canJump = true;  ///< he stands on something
  bool pushed = false, walking = false, onLadder = false;
  int ladder = -1;  ///< the built ladder spot that he is at, or -1
  Vec2 feet, velocity;
  Vec2 jumpPoint;
  bool gameEnded = false;
  std::vector<bool> built;  ///< for each spot
  int pressCount = 0;       ///< releases of the down arrow towards a double tap
  bool dropdown = false;    ///< falling through an upper platform

  void Start() override;
  void StartGame() override;
  void update() override;

  /// A word let go at a point of the stage: on a spot of its kind it builds there.
  void Dropped(const std::string& word, Vec2 stagePoint);
  void Left();
  void Right();
  void Up();
  void Down();
  void Jump();
  /// The down arrow let go: two within a second drop him through the platform that he stands on.
  void DownReleased();

  /// Where a point of the stage lies on the map, as the camera now shows it.
  Vec2 MapPoint(Vec2 stagePoint) const;
  /// The spot whose area holds a point of the map, or -1.
  int SpotAt(Vec2 point) const;

 private:
  /// Whether any ladder or bridge has been built.
  bool BuiltAny() const;
  /// Whether a bridge already built stands within `bridgeRange` of that spot.
  bool BridgeNear(const Spot& spot) const;
  void Walk(float direction);
  void Fall(float dt);
  bool Landed(Vec2 from);
  bool StandingOn() const;
  void Robots(float dt);
  void Break(CCVezling& robot);
  void PickUpGems();
  void TakeGem();
  void ShowRadar();
  void Follow(float dt);
  /// Shows each spot's red line while the screen holds it whole, and hides it while the screen's edge would cut it.
  void ShowWholeSpots();
  void ShowVorby();

  Vec3 cameraStart_;
  float pushedFor_ = 0, downFor_ = 0, dropFor_ = 0;
  bool wasOnDown_ = false;
};

}  // namespace vorby::reravezud::crossing_conundrum
