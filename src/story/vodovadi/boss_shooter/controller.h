// The boss shooter: Vezizodav's ship sweeps left and right at the top, shows a decimal sum and fires answers down at
// Vorby's rocket. The pupil flies the rocket by holding a finger down, which also switches on its tractor beam; the
// first answer that the beam takes is pulled above the rocket, and letting go shoots it back up. The right answer
// damages the ship, a wrong one costs points, and a wrong one that rams the rocket damages it.
#pragma once

#include <vector>

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/touch_surface.h"
#include "story/vodovadi/boss_shooter/decimals.h"

namespace vorby {
class HealthSystem;
class Label;
}  // namespace vorby

namespace vorby::vodovadi::boss_shooter {

inline constexpr int kRightPoints = 50, kWrongPoints = -20;
inline constexpr int kBossDamage = 5, kRamDamage = 10;

class GalagaShip;

/// One answer: it flies at the rocket, is pulled by the beam, or, once shot, flies up.
class GalagaAnswer : public Component {
 public:
  Thousandths answer = 0;
  bool correctAnswer = false;
  float speed = 2;  ///< units a second
  /// Held by the beam.
  bool pause = false;
  /// False once it has been shot.
  bool canBeGrabbed = true;
  /// Grows while it is held, and speeds up the shot.
  float multiplier = 1;

  /// Sends it at `newSpeed` towards a point, leaning `lean` units across for each unit on the way.
  void Setup(float newSpeed, Vec2 towards, float lean);
  /// The beam takes it, if it can still be taken and lies above the rocket. Returns whether it did.
  bool Tractor(Vec2 rocket);
  /// Let go: it flies up, away from a point below it and on the side of the finger.
  void ShootMe(float fingerX);
  void Update() override;

 private:
  Vec2 direction_;
};

/// Vezizodav's ship: it moves, asks, launches the answers and takes the hits.
class GalagaBoss : public Component {
 public:
  Ref<HealthSystem> hp;
  Ref<Label> questionText;
  Ref<Node> questionCard;
  Ref<GalagaAnswer> answerPrefab;
  Ref<Node> answers;
  Ref<Node> rocket;
  /// The first steps, whose box of advice the ship keeps out of while it shows: it turns back at the box's edge.
  Ref<GennericTutorial> tutorial;
  /// Where answers leave from, on the ship; one answer each.
  std::vector<Vec3> spawnPoints;
  float speed = 3;  ///< units a second
  float directionDuration = 3;
  float projectileSpeed = 2;
  /// The ship turns back at these.
  float leftmost = 5, rightmost = 27;
  /// The half size of the part of the ship that a shot hits.
  Vec2 reach{3, 1.6};

  void Start() override;
  void Update() override;
  const DecimalQuestion& question() const { return question_; }

 private:
  Routine MoveLeftRight();
  Routine FireQuestions();
  void LaunchProjectiles();
  void NewQuestion();
  void Hit(Ref<GalagaAnswer> shot);
  /// Turns back where its next step would take it into the advice, or away from the advice's middle when the box has
  /// come over it.
  void KeepOutOfTheAdvice();

  DecimalQuestion question_;
  bool generatedQuestion_ = false;
  std::vector<Ref<GalagaAnswer>> answersFired_;
  int direction_ = 1;
};

/// Vorby's rocket: it follows a held finger, and its beam catches and lets go.
class GalagaShip : public Component {
 public:
  Ref<HealthSystem> hp;
  Ref<story::TouchSurface> surface;
  Ref<Node> beam;
  Ref<Node> answers;
  /// First steps: fly to an answer, then let go to fire it.
  Ref<GennericTutorial> tut;
  float speed = 8;  ///< units a second
  Rect limits{{3, 1.5}, {29, 7}};
  /// The beam reaches from this far above the rocket's middle, and this wide and high.
  float beamFoot = 1;
  Vec2 beamSize{2.4, 7};
  /// Closer than this, a wrong answer rams the rocket.
  float ramReach = 1.3f;

  void Update() override;

 private:
  void Catch();
  void Rams();

  Ref<GalagaAnswer> grabbedObject_;
  float fingerX_ = 0;
};

}  // namespace vorby::vodovadi::boss_shooter
