// Vuvazoro Razudo: the volcano throws solids down five lanes towards Vorby's stranded rocket, a wave every eight
// seconds. The order at the bottom left names one by colour and solid ("Shoot the blue cylinder"); a tap fires the
// laser at a solid: the one named scores, any other costs points.
#pragma once

#include <functional>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/vuvazoro_razudo/solids.h"

namespace vorby::reravezud::vuvazoro_razudo {

class W1L4S1Settings;

/// A solid of a wave. A tap on it fires the laser and is judged, once.
class W1L4S1Selection : public Component {
 public:
  int target = 0;  ///< which solid in which colour it is
  Ref<W1L4S1Settings> settings;

  bool judged() const { return judged_; }
  void OnPress() override;

 private:
  bool judged_ = false;
};

/// The laser from Vorby's blaster to where the pupil tapped, for a tenth of a second.
class PewPew : public Component {
 public:
  Vec3 gun;
  void Shot(Vec3 at);
};

/// A solid thrown out of the crater along its lane, growing as it comes nearer; still while the game is. Until its
/// turn comes it is out of sight in the crater, and cannot be tapped.
class W1L4S1RockFalling : public Component {
 public:
  Vec3 from, to;
  float delay = 0, seconds = 4;  ///< before it sets off, and on its way
  /// Its scale as it leaves the crater, large enough to be tapped; 1 at the end of its lane.
  float fromSize = 0.5f;

  void Update() override;

 private:
  void Show(bool shown);

  float time_ = 0;
  bool shown_ = true;
};

/// A rock thrown up out of the crater, which falls back down the mountain well below the bar, gone after three
/// seconds.
class W1L4S1RockFlying : public Component {
 public:
  Vec3 velocity{0, 2.75f, 0};
  void Start() override { Destroy(object(), kLife); }
  void Update() override;

 private:
  static constexpr float kLife = 3;
  static constexpr float kGravity = 4;
};

/// Blows a bubble of lava at random, every three to fifteen seconds of play.
class LavaBubble : public Component {
 public:
  Ref<Object> lavabubble;  ///< template
  void Start() override { StartRoutine(delaySpawn()); }

 private:
  Routine delaySpawn();
};

class W1L4S1Settings : public GenericSettings {
 public:
  static constexpr int kRightScore = 50, kWrongCost = 25;

  // Set by the scene.
  float spawnTimer = 8;  ///< seconds a wave lasts
  /// Where each lane leaves the crater, and where it ends, nearest the pupil.
  Vec3 laneStarts[kLanes], laneEnds[kLanes];
  float solidSize = 3;  ///< at the end of its lane, in units
  /// Makes the picture of a solid, with a collider, as a child of the wave.
  std::function<Ref<Object>(int target, Ref<Node> wave)> makeSolid;
  Ref<Label> order;  ///< the shoot order
  Ref<PewPew> lineShot;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;
  Ref<Object> flyingRock;  ///< thrown up out of the crater as each wave comes

  int randomNumber = 0;  ///< the wave's target
  Wave wave;
  Ref<Object> q;  ///< the wave's solids

  void Start() override;
  void RandomQuestion();
  /// The pupil shot a solid.
  void Judge(Ref<W1L4S1Selection> solid);

 private:
  Routine Countdown();
};

}  // namespace vorby::reravezud::vuvazoro_razudo
