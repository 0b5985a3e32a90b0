// Vezling Invasion: a formation of Vezlings in flying saucers marches from side to side above Vorby's cannon cart,
// stepping down at each edge and dropping goo. A question about highest common factors, simplifying or common
// denominators stands above them, and each Vezling carries an answer. The pupil holds a finger beside the cart to
// drive it and taps the cart to fire: the right Vezling scores and brings the next question, a wrong one costs points.
// The game ends when the cart's health runs out, when the formation comes down too far, or when the time is up.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/touch_surface.h"
#include "story/vodovadi/vezling_invasion/questions.h"

namespace vorby::vodovadi::vezling_invasion {

class Invaders;

class InvasionSettings : public GenericSettings {
 public:
  Ref<Node> turret;  ///< the cart; its hit box is its child "Stick"
  std::vector<Ref<Node>> wheels;
  Ref<AudioSource> moveAudio;  ///< while the cart drives
  Ref<kit::Character> vorby;
  float turretSpeed = 9;  ///< units a second
  float wheelSpeed = 1;   ///< turns for each unit driven
  Vec2 limits{2, 30};     ///< the cart's lowest and highest x
  float fireDelay = 1;    ///< seconds between shots while a finger is held on the cart
  Ref<story::TouchSurface> field;
  Ref<Object> projectile;  ///< the cart's shot
  Ref<Node> shots;         ///< where shots fly, the cart's and the Vezlings'

  /// The formation, whose children are the Vezlings, and where it stands once it has come in. It comes in again,
  /// whole, when fewer than two Vezlings are left.
  Ref<Node> invaders;
  Vec3 formationHome;
  float entryHeight = 3.5f;  ///< above its home: it comes in from behind the question

  /// The wording of the question of each kind, with "{0}" and "{1}" for its numbers or fractions.
  std::vector<std::string> questions;
  Ref<Label> question;
  Ref<GennericTutorial> tut;
  Ref<HealthSystem> health;

  void Start() override;
  void StartGame() override;
  void update() override;
  /// Points won also mend the cart a little.
  void IncreaseScore(int newPoints) override;

  void Fire();
  /// Labels the Vezlings that are left with a new question's answers, and brings a new formation when fewer than two
  /// are left.
  void GenerateQuestion();
  /// A shot has struck a Vezling.
  void Struck(Ref<Invaders> drone);
  /// How fast the formation marches: 1 at the start, up to 5 from 1,000 points.
  float droneSpeed() const { return droneSpeed_; }
  const Question& current() const { return question_; }

 private:
  Routine InvaderDecend();
  std::vector<Ref<Invaders>> Drones(bool activeOnly) const;
  /// The cart, driven towards a held finger; whether it moved.
  bool Drive(float towards);

  Question question_;
  float droneSpeed_ = 1;
  bool mouseDown_ = false;  ///< the present press has driven the cart, so it does not fire
  float fireTimer_ = 0;
  float distance_ = 0;  ///< driven in all
};

/// One Vezling in its saucer, with the answer that it carries on a sign.
class Invaders : public Component {
 public:
  Vec2 limits{2, 30};  ///< the x range of the march
  /// Together they give the march's speed in units a second: this times the game's `droneSpeed`, shared out among
  /// the formation's Vezlings.
  float speedMulti = 1.8f;
  bool direction = false;  ///< towards -x
  bool changingDirection = false;
  float yPos = 0;  ///< the local height at which a step down ends
  bool correct = false;
  float lowest = -4;  ///< a Vezling that steps below this local height has landed, and the game is over
  Ref<InvasionSettings> sett;
  Ref<Label> answer;
  Ref<kit::Character> rider;
  Ref<Object> projectile;  ///< its goo
  /// Seconds between drops of goo, from and to: at 0 points, and from 1,000.
  Vec2 projectileMinTime{12, 20}, projectileMaxTime{7, 12};

  void Start() override;
  void Update() override;
  void ChangeDirection(bool towardsLeft);
  void ResetPos();
  /// The area that a shot must enter, around its origin.
  Rect area() const;

 private:
  void DrawNextShot();
  void Drop();

  Vec3 startPos_;
  float projectileTime_ = 0;
};

/// The cart's shot: it flies up and strikes the first Vezling or goo on its way.
class PlayerShot : public Component {
 public:
  float speed = 50;  ///< units a second
  Ref<InvasionSettings> sett;

  void Update() override;
};

/// Goo dropped by a Vezling: it falls, harms the cart the first time that it meets it, and splats on the ground.
class InvaderProjectile : public Component {
 public:
  float speed = 3.2f;  ///< units a second, down
  float ground = 0;
  int damage = 20;
  Ref<HealthSystem> system;
  Ref<InvasionSettings> sett;

  void Update() override;

 private:
  bool spent_ = false;
};

}  // namespace vorby::vodovadi::vezling_invasion
