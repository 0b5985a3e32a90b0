// Ridoduzezizo Veredoviza: brainwashed potatoes have stopped the building work. Vorby walks and jumps along the site
// to each unfinished building, a triangle or a parallelogram with its base and height marked, and the pupil types its
// area to finish it. Potatoes attack from the side but can be landed on; rocks fall where Vorby stood.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/steering.h"
#include "story/zudezodez/ridoduzezizo_veredoviza/area.h"

namespace vorby::zudezodez::ridoduzezizo_veredoviza {

class BuildingSite;

/// Vorby the builder: he walks while an arrow is held, and jumps, landing where he took off.
class BuilderVorby : public Component {
 public:
  Ref<BuildingSite> site;
  Ref<kit::Character> figure;
  Ref<ArrowPad> arrows;
  float movementSpeed = 6;  ///< units a second
  float jumpHeight = 3.4f;
  float jumpXModifier = 0.75f, jumpYModifier = 0.75f, fallModifier = 0.75f;
  float xLimitLower = 1;
  static constexpr float kLanding = 0.5f, kStunSeconds = 1.5f;

  bool airborne() const { return airborne_; }
  bool falling() const { return falling_; }
  void Jump();
  void Stun();
  void Update() override;

 private:
  void Step(int direction, float speed);
  Routine Jumping();

  bool airborne_ = false, falling_ = false, stunned_ = false, jumping_ = false;
  int direction_ = 1;
};

/// An unfinished building: its base and height, and whether its area has been given.
class AreaBuilding : public Component {
 public:
  Building building;
  float left = 0, right = 0;  ///< where it stands, in units
  Ref<Object> unfinished, finished;
  bool answered = false;
};

/// A brainwashed potato that walks to and fro, attacks Vorby when he comes at it from the side, and is knocked out
/// for a while when he lands on it.
class BuildingPotato : public Component {
 public:
  Ref<BuildingSite> site;
  Ref<Sprite> look;  ///< its picture, brainwashed in negative colours
  float speed = 1.4f;
  float from = 0, to = 0;  ///< the stretch that it patrols
  int damageDealt = 10;
  static constexpr float kWindUp = 0.6f, kReach = 2, kResurrection = 4;

  bool alive() const { return alive_; }
  void Update() override;

 private:
  void Face(int direction);
  Routine Attack();
  Routine KnockedOut();

  int direction_ = 1;
  bool alive_ = true, attacking_ = false;
};

/// The site: it lays out the next stretch when Vorby reaches a new one, opens the keypad at an unfinished building,
/// and drops rocks where he stands.
class BuildingSite : public Component {
 public:
  Ref<GenericSettings> game;
  Ref<BuilderVorby> vorby;
  Ref<HealthSystem> health;
  /// Lays out a stretch of the site from `start`: a building, and on all but the first a potato.
  std::function<void(Ref<BuildingSite> site, float start, int index)> layStretch;
  float stretchWidth = 26;
  float ground = 3;
  Ref<Object> keypadPanel;
  Ref<Keypad> keypad;
  Ref<Label> display;
  Ref<Label> warningTemplate;
  Ref<Object> rockTemplate;
  Ref<GennericTutorial> tut;
  std::vector<Ref<AreaBuilding>> buildings;

  static constexpr int kRightPoints = 50, kWrongPoints = -20, kRockDamage = 10;
  /// How high above the ground the warning of a rock stands: above the tallest building drawn and the measures written
  /// on it, and below the first steps' strip, whose box would make way for it.
  static constexpr float kWarningAbove = 8.4f;
  static constexpr float kFallInterval = 9, kWarningSeconds = 1.6f, kRockSpeed = 12, kDropHeight = 15;
  static constexpr int kLongestAnswer = 4;
  /// The first steps: walk, type an area, jump onto a potato, then nothing.
  enum Stage { kWalkStage, kAreaStage, kJumpStage, kDoneStage };

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Enter();
  void AdvanceTutorial(int stage);
  /// After the hint that asks for it, a jump ends the first steps.
  void Jumped();

  Ref<AreaBuilding> open() const { return open_; }

 private:
  Routine Rockfall();
  void Correct();
  void Wrong();

  int laid_ = 0;
  Ref<AreaBuilding> open_;
  std::string typed_;
  int tutorialStage_ = 0;
};

}  // namespace vorby::zudezodez::ridoduzezizo_veredoviza
