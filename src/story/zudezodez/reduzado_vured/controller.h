// Reduzado Vured: Vorby tests the catapults. The pupil slings six rocks of three weights along a field marked in
// metres, then says on a keypad how far each went, in millimetres, centimetres or metres. Each rock has a challenge
// card whose goals (the hoop, far or short enough, a given unit) win bonus points.
#pragma once

#include <array>
#include <string>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/keypad.h"
#include "story/common/sling.h"
#include "story/zudezodez/reduzado_vured/field.h"

namespace vorby::zudezodez::reduzado_vured {

class W2L2S1Settings;

/// A rock of the field, beside its `SlingRock`: whether it has been measured, and the sand that slows it.
class FieldRock : public Component {
 public:
  float restHeight = 0;  ///< its centre when it lies on the sand
  Ref<Object> shadow;    ///< on the sand below it, smaller the higher it is
  float home = 0;        ///< where it was dealt, along the pile, to which it goes back unmeasured
  bool landed = false;

  /// On the sand, a sliding rock is slowed by so many units a second, each second, and by this share of its speed.
  static constexpr float kSandDrag = 6, kSandDragPerSpeed = 1.6f;

  bool onSand() const;
  void PhysicsStep() override;
  void LateUpdate() override;
};

/// The main camera: it follows a flying rock within margins, and glides back to where it started otherwise.
class FlightCamera : public Component {
 public:
  Vec2 margin{3, 2.5f};  ///< how far the rock may stray from the middle before the camera moves
  Vec2 smooth{4, 3};     ///< the share of the way the camera goes in a second
  Vec2 lowest, highest;  ///< where its middle may go
  Vec3 home;
  /// How far ahead of the rock it keeps its middle, to show where the rock is going, and room for the keypad.
  float lead = 5;
  /// The share of the way home that it goes each frame.
  static constexpr float kHomeShare = 0.2f;

  void Follow(Ref<Node> rock) { rock_ = rock; }
  void StopFollowing() { rock_ = {}; }
  Ref<Node> followed() const { return rock_; }

  void LateUpdate() override;

 private:
  Ref<Node> rock_;
};

/// The hoop: a rock that has passed through wins the card's hoop goal. One that stays in it is sent back.
class Hoop : public Component {
 public:
  Ref<W2L2S1Settings> settings;
  static constexpr float kStuckSeconds = 3;

  void OnEnable() override { inside_ = 0; }
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  float inside_ = 0;
};

/// A trap on the sand. Oil halves a rock's speed; a bomb turns its fall into speed forwards and throws it on, once.
class FieldTrap : public Component {
 public:
  Trap trap = Trap::Oil;
  /// What a bomb gives a rock, shared by its mass, so that a light rock goes further.
  static constexpr Vec3 kBombThrow{9, 9, 0};

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool exploded_ = false;
};

/// The distance typed so far, in the unit that the unit key shows: "37m", "3700cm".
class LengthEntry : public Component {
 public:
  Ref<Label> display;
  Ref<Label> unitKey;                    ///< its words, the unit's symbol and name
  std::array<std::string, 3> unitWords;  ///< by `Unit`
  Unit unit = Unit::Metres;
  /// Enough for 1000 m in millimetres.
  int limit = 7;
  std::string value;

  void Connect(Ref<Keypad> keypad, Ref<W2L2S1Settings> settings);
  void InputValue(const std::string& digit);
  void DeleteLast();
  void ResetValue();
  void CentimetresMetres();
  void UpdateDisplay();
};

class W2L2S1Settings : public GenericSettings {
 public:
  Ref<story::Sling> sling;
  std::array<Ref<story::SlingRock>, 3> rockKinds;  ///< light, medium and heavy
  std::array<Ref<Node>, 6> spawnPoints;            ///< "one" to "six"
  Ref<Object> rocks;                               ///< "Rocks", the rocks still to answer
  Ref<Node> respawn;  ///< the height from which a rock sent back drops onto its place in the pile
  Ref<FlightCamera> view;
  float zero = 0;     ///< the ruler's 0
  float pileEnd = 0;  ///< a rock can be loaded from here leftwards
  float ground = 0;

  /// The challenge card: its two goals' words and ticks.
  Ref<Object> card;
  std::array<Ref<Label>, 2> captions;
  std::array<Ref<Object>, 2> ticks;
  Ref<Object> hoop;
  /// A flag on the sand at the card's distance goal, with its distance, shown while the card has one.
  Ref<Object> distanceFlag;
  Ref<Label> distanceWords;
  /// The question, the typed distance, its unit key and the keypad, shown while an answer is due.
  Ref<Object> answerPanel;
  Ref<Keypad> keypad;
  Ref<LengthEntry> entry;
  Ref<Label> correct, tryAgain, outOfBounds;
  /// The sign that goes up where the rock rests.
  Ref<Object> marker;
  Ref<Label> markerLabel;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;

  /// The first steps: load a rock, pull and let go, nothing while it flies, the keypad, the challenges, then nothing.
  enum Stage { kLoadStage, kPullStage, kFlightStage, kKeypadStage, kChallengeStage, kDoneStage };

  void Start() override;
  void update() override;
  void ListMessages(Messages& messages) const override;

  /// Whether a tap may put this rock in the sling.
  bool MayLoad(const story::SlingRock& rock) const;
  void Launched(Ref<story::SlingRock> rock);
  /// The enter key.
  void Go();
  void PassedHoop(Ref<FieldRock> rock);
  /// Puts a rock back by the pile, unmeasured.
  void Respawn(Ref<FieldRock> rock);
  /// From an out-of-bounds volume, once it has put the rock back.
  void RockOutOfBounds();
  void AdvanceTutorial(int stage);

  int rocksLeft() const;
  bool answerDue() const { return answerDue_; }

 private:
  Routine DealRocks();
  void SpawnRocks();
  void SpawnChallenge();
  void Land(int metres);
  void EndFlight();
  void CorrectValue(Unit unit);
  void IncorrectValue();
  Routine HideCalc();
  /// The tick of the current card's goal of that kind, if it has one.
  void ShowTick(Goal goal, bool shown);

  int cardIndex_ = -1;
  Ref<FieldRock> flying_;
  bool answerDue_ = false, checking_ = false, throughHoop_ = false;
  int answer_ = 0;
  int tutorialStage_ = 0;
};

}  // namespace vorby::zudezodez::reduzado_vured
