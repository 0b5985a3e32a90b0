// Desolate Defender's field: asteroids fall on Vodovadi's town and Vezizodav's robots walk over it dropping bombs; the
// pupil taps the sky to fire rockets from the turret, whose blasts destroy what they reach and earn credits. The
// merchant's first sale, then three rounds of 30 seconds, each followed by the merchant, and a final defence.
#pragma once

#include <set>
#include <vector>

#include "framework/minigame/generic_settings.h"
#include "story/common/touch_surface.h"
#include "story/vodovadi/desolate_defender/credits.h"

namespace vorby {
class GennericTutorial;
class HealthSystem;
class Label;
}  // namespace vorby

namespace vorby::vodovadi::desolate_defender {

class MCMerchant;
class MissileCommand;

inline constexpr float kGround = 1.58f, kSkyTop = 18.38f, kRobotHeight = 13.77f;
/// Where the first rock of a round starts, already in sight.
inline constexpr float kFirstRockHeight = 11;

/// A building of the town, hit by asteroids and bombs: three hits bring it down, an upgrade doubles what it can take.
class MCBuilding : public Component {
 public:
  int hp = 3;
  Ref<HealthSystem> health;
  /// Shown as it is hit: cracks, then smoke; the rubble once it falls.
  Ref<Node> damaged1, damaged2;
  Ref<Object> rubble;
  /// Half its width and its height, for what falls on it.
  Vec2 size{1.6, 3.5};

  void MinusHP();
  void Upgrade();
  bool Covers(Vec2 point) const;
};

/// A rock falling on a slant towards the middle; larger ones are worth more and take more hits.
class MCAsteroid : public Component {
 public:
  float fallspeed = 0;  ///< units a second; 0 once it has landed or burst
  float HP = 2;
  float modifier = 1;
  Hundredths creditsWorth = 100;
  Ref<MissileCommand> mc;

  void Setup(float speed);
  /// Hit by a blast.
  void ShotDown(float damage);
  void Update() override;
  float reach() const { return 0.8f * modifier; }

 private:
  void Burst(bool onTown);
};

/// Walks along the top, stops over its target building and drops a bomb on it every few seconds.
class MCEnemyRobot : public Component {
 public:
  float HP = 3;
  Hundredths credits = kRobotWorth;
  float originalSpeed = 2, speed = 2;
  Vec3 destination;
  Ref<Node> hand;
  Ref<Node> damaged1, damaged2;
  Ref<Object> bomb;
  Ref<MissileCommand> mc;

  void ActivateRobot(float withSpeed);
  void TakeDamage(float damage);
  void Update() override;

 private:
  Routine DropBomb();
  Ref<MCBuilding> target_;
  bool dropping_ = false;
};

/// Falls on its building; a blast on the way destroys it.
class MCBomb : public Component {
 public:
  float speed = 3;
  Ref<MCBuilding> buildingTarget;
  void Update() override;
};

/// A rocket's burst, which hits each thing that it reaches once, for as long as it lasts.
class MCExplosion : public Component {
 public:
  float radius = 1.6f;
  float damage = 1;
  Ref<MissileCommand> mc;
  void Update() override;

 private:
  std::set<Node*> hit_;
};

/// The turret, which fires a rocket at each new tap on the sky.
class MCTurret : public Component {
 public:
  float damage = 1;
  float projectileSpeed = 12;  ///< units a second
  float firingCoolDown = 0.75f;
  float explosionSize = 1;
  float minHeight = 4.1f, maxHeight = 15;
  Ref<Object> projectile, explosion;
  Ref<Node> barrel;
  Vec3 firingPoint;
  Ref<story::TouchSurface> surface;
  Ref<MissileCommand> mc;

  void Update() override;
  void FireTurret(Vec3 target);

 private:
  Routine FiringRocket(Ref<Object> rocket, Vec3 target);
  float currentCoolDown_ = 0;
};

/// The rounds, the spawning and the credits.
class MissileCommand : public Component {
 public:
  int amountOfRounds = 3;
  float basetime = 30;
  float minX = 0, maxX = 33;
  Vec2 minmaxSpeed{1.2, 2.2};
  Ref<MCAsteroid> asteroid;
  Ref<MCEnemyRobot> robot;
  Ref<MCTurret> turret;
  std::vector<Ref<MCBuilding>> buildings;
  /// What is falling and walking, and what the turret has fired; each emptied at a round's end.
  Ref<Node> enemies, rockets;
  Ref<Label> roundText;
  std::string roundWord = "Round", finalWord = "Final Defence!";
  /// The merchant's coming question while a round runs: the credits before it plus those earnt so far, in the card
  /// under the town. The final defence has no merchant after it, so no question.
  Ref<Label> creditsSum;
  std::string creditsWord = "Credits:";
  /// The blast doors, which close over the field while the merchant is shown.
  Ref<Node> leftDoor, rightDoor;
  Ref<MCMerchant> merchant;
  /// Its hint waits for the first round, behind the merchant's first sale.
  Ref<GennericTutorial> tutorial;

  Hundredths credits = kStartCredits, startCredits = 0;
  bool isAsteroidPhase = false;
  int currentRound = 0;

  void Start() override;
  void Update() override;
  void StartAsteroidPhase();
  void AddCredits(Hundredths amount);
  /// Whether the buildings are all gone or the last round is over.
  bool ended() const { return ended_; }
  Routine CloseDoors();

 private:
  Routine AsteroidPhase();
  /// The round pill names the round that comes next, or the one being played.
  void ShowComingRound();
  Routine OpenDoors();
  void RollForRobot();
  void SpawnAsteroid(float height);
  void EndRound();
  Routine StartMerchantPhase();
  void End();
  float Speed() const;

  RoutineHandle phase_;
  bool ended_ = false;
  bool clockRunning_ = false;
};

}  // namespace vorby::vodovadi::desolate_defender
