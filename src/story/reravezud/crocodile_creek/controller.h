// Crocodile Creek: crocodiles rise from the creek, each thinking of two lines that are parallel or perpendicular. The
// pupil loads the cannon with the fish of that kind, watches the power bar rise and fall, and fires. A crocodile fed
// the fish that it wants scores, the sooner the more; the wrong fish costs points and flies on.
#pragma once

#include <functional>
#include <vector>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/crocodile_creek/lines.h"

namespace vorby::reravezud::crocodile_creek {

class CrocodileCreekSettings;

/// A thrown fish: it flies under gravity from the muzzle, and crocodiles notice it by its name.
class ThrownFish : public Component {
 public:
  Vec3 velocity;
  float gravity = 9.81f;  ///< units a second, downwards
  void Update() override;
};

/// Shows the power: its object, the marker, rises and falls beside `bar`, whose height follows it.
class CrocodileCreekDrag : public Component {
 public:
  Ref<CrocodileCreekSettings> settings;
  Ref<Node> bar;
  bool scaleUp = true;
  float speed = 4;

  void Start() override;
  void Update() override;

  static constexpr float kLowest = -1, kHighest = 1.5f;

 private:
  bool MoveTowards(float target);
};

/// A fish box: a tap sends a fish of its kind from `A` into the cannon.
class W1L6S1Selection : public Component {
 public:
  bool isPerpendicular = false, isParallel = false;
  Ref<Object> Fish;
  Ref<Node> A;
  Ref<CrocodileCreekSettings> settings;

  void Start() override;
  void Load();
};

/// The fish on its way from a box to the cannon, in an arc of `height`; a picture only.
class FishReload : public Component {
 public:
  Vec3 startPos, endPos;
  Ref<Node> A, B;
  float height = 2;
  float incrementor = 0;

  void Start() override;
  void Update() override;
};

/// A crocodile's mouth: what it wants, and what it does with a fish.
class W1L6S1EatFish : public Component {
 public:
  Ref<CrocodileCreekSettings> settings;
  bool wantParallel = false, wantPerpendicular = false;
  Ref<Node> dreamPos;
  int spot = 0;
  float bonus = 20;
  Ref<kit::Character> Vorby;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  Routine done();
};

/// Drifts along x while the game runs, and comes round again from the right.
class W1L6S1MovingBackground : public Component {
 public:
  float step = -0.5f;
  void Update() override;
};

/// A picture in a bubble, drawn from its two lines.
class LinesPicture : public Component {
 public:
  LinePair lines;
};

class CrocodileCreekSettings : public GenericSettings {
 public:
  float vorbyAngle = 5;
  float initialVelocity = 16;
  float velX = 0, velY = 0;
  bool para = false, perp = false;
  Ref<Object> paraFish, perpFish;
  bool loaded = false;
  int availableSpots = 0;
  std::vector<Ref<Object>> spots;
  std::vector<bool> spotAvailable;
  std::vector<Ref<Object>> spotPoints;
  Ref<Object> decidedSpot;
  float crocSpawn = 5;
  int randomQ = 0;
  std::vector<LinePair> paraDreams, perpDreams;
  Ref<Object> croc;
  Ref<kit::Character> Vorby;
  bool randomPower = false;
  /// Says what the bubble asks until the first fish flies.
  Ref<GennericTutorial> tutorial;
  /// Draws a bubble picture under its parent.
  std::function<Ref<Object>(Ref<Node> parent, const LinePair& lines)> drawDream;

  void Start() override;
  void update() override;
  void Fire();
  void UpdateVelocity();
  void FindAPosition();
  void RandomOrder();
};

}  // namespace vorby::reravezud::crocodile_creek
