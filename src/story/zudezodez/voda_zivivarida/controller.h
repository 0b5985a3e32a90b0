// Voda Zivivarida: Vezizodav has broken time. Yunna scans for the nearest gem and says how far away in time it lies,
// in one unit; the pupil types that time in its paired unit on the time machine and travels forwards or backwards.
// A right journey puts a gem outside, and Vorby goes out to fetch it, over the obstacles, and back into the machine.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/zudezodez/voda_zivivarida/conversions.h"

namespace vorby::zudezodez::voda_zivivarida {

class FatherTime;
class TimeMachine;

/// The sun that crosses the sky as time passes, and jumps when the machine travels. Scenes call it "Bug".
class SkyClock : public Component {
 public:
  Vec2 centre;  ///< of its arc
  float radius = 10;
  float speed = 0.02f;  ///< turns a second
  bool running = false;

  void Update() override;
  /// Moves the day on or back by a share of a turn.
  void Shift(float turns);
  float phase() const { return phase_; }

 private:
  void Place();
  float phase_ = 0.3f;
};

/// Vorby outside the machine: he walks, jumps, goes in and comes out, and is sent back by what he runs into.
class Traveller : public Component {
 public:
  Ref<kit::Character> figure;
  Ref<TimeMachine> machine;
  Ref<FatherTime> father;
  Ref<Object> insidePanel, outsidePanel;
  float movementSpeed = 5;  ///< units a second
  float jumpHeight = 2.6f;  ///< units
  float xLimit = 31, xLimitLower = 1;
  float machineX = 4, doorX = 6;
  bool insideTimemachine = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  /// The walking buttons: -1, 0 or 1, for as long as one is held.
  void Walk(int direction) { walking_ = direction; }
  void Jump();
  /// Next to the machine, goes in.
  void EnterMachine();
  void ExitMachine();
  void SendBack();
  bool airborne() const { return airborne_; }

 private:
  Routine Jumping();
  Routine Teleport();
  int walking_ = 0;
  bool airborne_ = false;
  float ground_ = 0;
};

/// What stands in Vorby's way: it rises and sinks while it is out.
class Obstacle : public Component {
 public:
  float upperLimit = 0;  ///< local height, above its resting height
  float speed = 2;       ///< units a second

  void OnEnable() override;

 private:
  Routine Moving();
  float lowerLimit_ = 0;
  bool measured_ = false;
};

/// A gem that a right journey leaves outside. Vorby picks it up once.
class TimeGem : public Component {
 public:
  Ref<FatherTime> father;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine Animating();
  bool picked_ = false;
};

/// Makes the questions, judges the journeys, and sets out gems and obstacles.
class FatherTime : public Component {
 public:
  Ref<TimeGem> gem;                ///< the template
  std::vector<Vec2> gemPositions;  ///< in the world
  std::vector<Ref<Obstacle>> obstacles;
  int maxObstacles = 3;
  int rightPoints = 15;
  int gemScore = 60;
  Ref<Traveller> vorby;
  /// Advice, while the first gem is fetched.
  Ref<Object> collectHint, returnHint;
  bool tutorial = true;

  const GemQuestion& question() const { return question_; }

  void Start() override;
  void GenerateGemPositions();
  void PlaceGem(bool correct);
  void ClearAll();
  void PickupGem();
  void HideHints();

 private:
  Routine VorbyExit();
  GemQuestion question_;
  Ref<TimeGem> currentGem_;
  std::vector<Ref<Obstacle>> currentObstacles_;
};

/// The machine's controls: Yunna's scan, the units, the keypad and the two ways through time.
class TimeMachine : public Component {
 public:
  Ref<FatherTime> father;
  Ref<Traveller> vorby;
  Ref<SkyClock> sky;
  Ref<Object> body;  ///< shakes as it travels
  Ref<Label> counter, yunnaText;
  Ref<kit::Character> yunna;
  std::array<Ref<GenericMenus>, kTimeTypes> buttons;
  Ref<GenericMenus> exitButton, forwardButton, backwardsButton;
  Ref<GennericTutorial> tutorial;
  bool hasScanned = false;

  void Start() override;
  void Update() override;
  void ScanForNextGem();
  void ChangeCurrentType(TimeType type);
  void InputValue(int digit);
  void ClearValue();
  void DeleteValue();
  void TimeTravel(bool forwards);
  /// No unit chosen and nothing typed.
  void ResetEntry();

 private:
  /// Whether the display has asked its first question, which it does as play begins.
  bool scannedOnce_ = false;
  void UpdateDisplay();
  Routine Travelling(bool correct, bool forwards);
  std::optional<TimeType> currentType_;
  std::string typed_;
  bool travelling_ = false;
};

/// The controller on "Player": the machine's world comes to a stop as the game begins, and time then runs on.
class TimeMachineSettings : public GenericSettings {
 public:
  Ref<SkyClock> sky;
  Ref<Object> bubble;     ///< grows from the machine as time stops
  float bubbleSize = 44;  ///< units across, at the most

  void StartGame() override;

 private:
  Routine StopTime();
};

/// The words of a unit for an amount, as the table has them: singular for exactly 1.
std::string UnitWord(TimeType type, int amount);
/// The game's text table.
inline constexpr char kTable[] = "Zudezodez/TimeTurbulence";
/// What the scan says of the closest gem, from `table`: "The closest gem is\nfour days ahead".
std::string ScanSentence(std::string_view table, const GemQuestion& question);
/// A unit's name on its button, "Hours".
std::string UnitsWord(std::string_view table, TimeType type);

}  // namespace vorby::zudezodez::voda_zivivarida
