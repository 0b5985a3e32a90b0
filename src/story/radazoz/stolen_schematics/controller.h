// Stolen Schematics: Vezizodav's big ship has Vorby's upgrade schematics. Vorby's ship, steered left and right by
// dragging on the sea, fires on its own up at the big ship and at the small Vezling ships that cross in waves; every
// five hits the big ship drops a schematic with a number. A question stands on the left: the pupil picks up the
// schematic that answers it and sails clear of the others, which explode. In the first stage the question is a sum of
// three-digit numbers to estimate to the nearest ten, and a right schematic opens a panel on which the pupil checks
// the exact sum by dragging its three numbers into the turned-round calculation; in the second stage the questions
// come from the additions sheet at the pupil's level, answered exactly. Each answer upgrades Vorby's ship. Tapping an
// enemy ship fires a homing torpedo. The level ends with the clock, or when the ship's health runs out.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/tutorial.h"
#include "story/common/task_game.h"
#include "story/common/touch_surface.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/common/number_tag.h"
#include "story/radazoz/stolen_schematics/schematics.h"

namespace vorby::radazoz::stolen_schematics {

class StolenSchematicSettings;

/// Vorby's side: health, the cannon that fires on its own, steering by dragging on the sea, and the torpedoes left.
/// It sits on the play area, whose collider takes the drags.
class StolenSPlayerMovement : public Component {
 public:
  Ref<Object> Player;  ///< the ship, with the controller
  Ref<StolenSchematicSettings> settings;
  Ref<story::TouchSurface> sea;
  Ref<kit::ProgressBar> healthBar;
  Ref<Label> tCount;  ///< "x" and the torpedoes left
  Ref<Object> garbage, cannon, fireStartPoint;
  float speed = 9;  ///< units a second of steering
  float health = 100, fireRate = 1, fire = 1;
  int torpedoCount = 3;
  Rect field{{9, 1}, {31, 15}};  ///< where the ship may be steered to

  void Update() override;
  void FireCannon();
  /// Whether the pupil has steered yet; until then a schematic that falls onto the ship answers nothing.
  bool steered() const { return steered_; }

 private:
  bool ended = false;
  bool steered_ = false;
};

/// A number box of the turned-round sum, dragged into a slot.
class StolenSInverseBoxes : public GenericAnswerBoxes {
 public:
  int value = 0;
};

/// A slot of the turned-round sum: holds one box, and reads 0 while empty.
class StolenSDragPoints : public Component {
 public:
  int value = 0;
  Ref<StolenSInverseBoxes> boxHeld;
  Vec2 size{4.4f, 2.4f};

  bool Covers(Vec3 point) const;
  void Take(Ref<StolenSInverseBoxes> box);
  void Clear();
};

/// A schematic falling from the big ship, with its number.
class StolenSSchematicDrop : public Component {
 public:
  int value = 0;
  NumberTag paper;  ///< whose number is the value, widened for a long one
  Ref<StolenSchematicSettings> settings;

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool taken_ = false;
};

/// A shell fired down by an enemy ship; it hurts only Vorby's ship.
class StolenSEnemyProjectile : public Component {
 public:
  float damage = 1;
  Ref<StolenSchematicSettings> settings;
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// What enemy ships share: their guns, a hit by a cannon ball or a torpedo, and a tap that sends a torpedo at them.
class EnemyShip : public Component {
 public:
  Ref<StolenSchematicSettings> settings;
  Ref<Object> firePoint;
  Ref<kit::Character> crew;
  float speed = 3;
  float fireRate = 3, fire = 3;
  float fireLow = 2.9f, fireHigh = 6.1f;  ///< the range of reload times
  float shellDamage = 5, shellScale = 0.5f, shellSpeed = 15;

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTap() override;

 protected:
  /// Counts down the guns and fires when they are ready.
  void Guns(bool triple);
  void Shell(Vec3 velocity);
  /// A hit by what the name says is Vorby's: removes it and reports it.
  virtual void Hit() = 0;
};

/// Vezizodav's ship: wanders or chases along the top, and every five hits drops a schematic.
class StolenSEnemyBoss : public EnemyShip {
 public:
  int health = 5;
  int movementPattern = 0;  ///< 0 wanders, 1 chases Vorby
  Ref<Object> schematic;    ///< template
  Ref<Object> upgradeLooks1, upgradeLooks2;
  float xLow = 14, xHigh = 26;

  void Update() override;
  void SpawnSchematic();

 private:
  void Hit() override;
  SchematicDraw draw_;
  bool firstDropped_ = false;  ///< the first schematic falls as play begins, so that an answer is in sight at once
  float randomX = 20;
  bool transitioning = false, upg1 = false, upg2 = false;
};

/// A small Vezling ship that crosses the sea in a wave and fires small shells.
class StolenSMiniEnemy : public EnemyShip {
 public:
  Vec3 endPoint;
  /// Left of this a ship is still in the harbour, behind its wall and the gauges on it, and is not seen; nor is it
  /// seen, or does it fire, until all of it is past the wall and inside the screen's sides.
  float shore = -INFINITY;
  float halfWidth = 1.2f;  ///< from its middle to the far end of its bowsprit
  void Update() override;

 private:
  void Hit() override;
};

/// A torpedo: launched sideways, then homing on the enemy ship it was sent at, or the nearest one if that is gone.
class StolenSTorpedo : public Component {
 public:
  Ref<Object> target;
  Ref<Object> Enemies;
  float speed = 6;  ///< the steering force for each unit of distance to the target
  float launch = 400;
  float life = 10;  ///< seconds

  void Start() override;
  void Update() override;
  void FindNewTarget();
  /// It has hit, or its time is up: it stops, and its ribbon closes and fades.
  void Spend();
  bool spent() const { return spent_; }

 private:
  /// Homes after a moment, and is spent when its time is up.
  Routine LockT();
  bool lockOn = false, spent_ = false;
};

/// The scenery: ripples and foam on the sea, drifting down as the ships sail on.
class StolenSchematicWave : public Component {
 public:
  Ref<StolenSchematicSettings> settings;
  float speed = 2;
  void Update() override;
};

class StolenSchematicSettings : public story::TaskGame {
 public:
  // Set by the scene.
  bool fromSheet = false;  ///< the second stage's questions
  Ref<StolenSPlayerMovement> playerSettings;
  Ref<Object> enemies, miniEnemies, dolphin, box, shell, torpedo;  ///< templates, but the container of enemies
  std::array<Vec3, 4> spawnPoints;
  std::array<Colour, 2> enemyShipColours;
  float waitTime = 9;  ///< seconds between waves
  Ref<Label> question, questionHeading;
  std::string estimateHeading, answerHeading;
  Ref<Object> inverseQ;
  Ref<Label> inverseQuestionText, PlusMinus;
  std::array<Ref<StolenSDragPoints>, 3> slots;
  std::array<Vec3, 3> boxPlaces;
  Ref<Object> looks;                      ///< Vorby's ship, which grows with the first upgrades
  std::vector<Ref<Object>> upgradeLooks;  ///< shown one by one with the first four upgrades
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;
  std::string inverseHeading;
  std::array<std::string, 6> upgradeNames;

  void Start() override;
  void SpawnInverseQuestion();
  void Submit();
  void Upgrade();
  /// A schematic with that value has reached Vorby's ship.
  void Collect(int value, Vec3 where);

  bool pause = false;
  int upgrades = 0;
  int roundedAnswer = 0;
  Ref<Object> garbage;
  /// The number that a decoy carries, for the question now asked.
  int DecoyValue();
  std::string Label(int value) const;
  void Damage(float amount);

 private:
  void NextQuestion();
  void Dropped(Ref<GenericAnswerBoxes> box);
  void EmptyBoxes();
  Routine RandomWave();
  Routine Event();

  QuestionSource source_ = QuestionSource::OwnRules;
  AdditionsAsker additions_;
  AdditionQuestion asked_;
  Decoys decoys_;
  EstimationSum sum_;
  int answer = 0;
  std::array<Ref<StolenSInverseBoxes>, 3> boxes_;
};

}  // namespace vorby::radazoz::stolen_schematics
