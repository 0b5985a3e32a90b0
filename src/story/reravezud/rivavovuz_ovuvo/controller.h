// Rivavovuz Ovuvo: baby creatures wait on the near cliff, their parents on an island across the water. The pupil
// drags ramp pieces from the tray: the acute ones from the near start point, smallest angle first, the obtuse ones
// from the island's start point, largest angle first. Go opens the gate: the babies roll up the acute ramp, fly the
// gap and roll down the obtuse ramp to their parents; where a piece is wrong it falls, and they with it.
#pragma once

#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/reravezud/rivavovuz_ovuvo/ramps.h"

namespace vorby::reravezud::rivavovuz_ovuvo {

class RapidRampsSettings;

/// A ramp piece: in the tray, held, or attached at a connection point. Its object stands at the ramp's start; its
/// body "Ladder" is turned to the piece's angle.
class RampConnector : public Component {
 public:
  Ref<RapidRampsSettings> player;
  int number = 1;    ///< 1 to n, in the order of its set
  bool rev = false;  ///< an obtuse piece
  float angle = 0;   ///< degrees from the x axis
  bool correct = false, connected = false;
  int chain = -1;  ///< 0 the near chain, 1 the island's, -1 none
  int uses = 7;    ///< creatures it bears before it breaks
  bool grabable = true, isGrabbed = false, fallen = false;
  Vec3 boxPos;  ///< its tray slot
  Ref<Object> body, dot, orb, pillar, markers;
  Ref<Drawing> arc;  ///< the angle, drawn at its start

  /// Turns the ramp to its angle and draws that angle at its start: a dotted level line and the arc up to the ramp.
  void SetAngle(float degrees);

  /// Where its end point is: the next piece's start.
  Vec2 End() const;
  /// Green when it stands right, red when not; then a wrong one falls.
  void Indicate(bool right);
  /// Slides back to the tray.
  void Return();
  /// Drops into the water.
  void Fall();
  /// Enlarged in the tray with its markers, or at its size without them when held or attached.
  void Look(bool inTray);

  void Update() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

 private:
  Vec3 offset_;
  bool sliding_ = false;
  float fallSpeed_ = 0;
};

/// A baby creature, from the gate to its parents or the water.
class RollingFluff : public Component {
 public:
  enum class Phase { Waiting, ToStart, Acute, Flying, Obtuse, Island, Floating, Finished };
  Ref<RapidRampsSettings> settings;
  Phase phase = Phase::Waiting;
  float delay = 0;  ///< seconds after Go before it sets off
  Ref<Object> eyes;

  void Start() override;
  void Update() override;
  void OnTap() override;

 private:
  void Flinch();
  void Splash();
  int piece_ = 0;    ///< along the acute chain, or back along the obtuse one
  float along_ = 0;  ///< units along that piece
  Vec2 velocity_, direction_{1, 0};
  float blinkIn_ = 3, blinkFor_ = 0;
};

/// Bubbles that rise through the water and pop at its surface.
class BubbleGen : public Component {
 public:
  Vec2 genTime{0.5f, 1.4f};  ///< seconds between two new bubbles, least and most
  Vec2 xPos{7, 20};          ///< where they rise
  Vec2 size{0.16f, 0.34f};   ///< across
  Vec2 speed{0.5f, 1.1f};    ///< units a second upwards
  float bottom = 0, top = 2;

  void Update() override;

 private:
  struct Bubble {
    Ref<Object> object;
    float speed = 0;
  };
  std::vector<Bubble> bubbles_;
  float next_ = 0;
};

class RapidRampsSettings : public GenericSettings {
 public:
  static constexpr int kRightScore = 50;
  static constexpr int kFluffs = 4, kCountedFinishes = 3;
  static constexpr float kRunSeconds = 7, kRollSpeed = 6;
  static constexpr float kTrayY = 14.6f;
  /// Pieces lie larger in the tray than where they are built, so that their angles read from afar.
  static constexpr float kTrayScale = 1.15f;
  /// The stretch of the tray that its pieces share, in x.
  static constexpr float kTrayFrom = 0.9f, kTrayTo = 29.5f;
  static constexpr float kWaterTop = 2.2f;
  static constexpr float kDunkSeconds = 175;

  // Set by the scene.
  Ref<Object> angle;              ///< the piece template
  Ref<Object> fluffs;             ///< the creatures' template, one group
  Ref<Object> startSnap, cliffs;  ///< the near start point, and the island whose top left corner starts the other chain
  Ref<Object> gate, UIBox;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  float parentsX = 27;  ///< where the babies stop on the island
  int positions = kPieces;

  // The play.
  Ref<Object> angleParent, angleParentRev, currFluffs;
  std::vector<Ref<RampConnector>> chains[2];  ///< the pieces attached, in order from each start point
  int done = 0;
  bool resetting = false, setup = false;
  Puzzle puzzle;

  void Start() override;
  void update() override;

  /// The Go button.
  void Release();
  /// A creature has reached a finish: its parents, or the water.
  void Input(bool correct, Ref<RollingFluff> fluff);

  /// The start point of a chain, 0 near and 1 the island's.
  Vec2 StartOf(int chain) const;
  /// Where the next piece of a chain attaches.
  Vec2 FreePoint(int chain) const;
  /// A piece let go: it attaches at a free point within reach, or goes back to the tray.
  void Dropped(Ref<RampConnector> piece);
  /// A piece picked up: it and those after it come off their chain.
  void Lifted(Ref<RampConnector> piece);
  /// The pieces of a set, by their numbers.
  std::vector<Ref<RampConnector>> Set(bool rev) const;

 private:
  void Spawn();
  void Detach(int chain, int from);
  Routine ResetLevel();
  Routine MoveIsland(float y);

  float runFor_ = 0, played_ = 0;
  bool dunked_ = false;
};

}  // namespace vorby::reravezud::rivavovuz_ovuvo
