// Vuru Ri Zev: Vorby is lost among five islands, A to E. The pupil holds a finger on the sea to sail his ship to an
// island, which asks its question on a panel: in the first stage a two-step chain (island B is island A + 7), in the
// second two blanks filled with calculation buttons, in the third a calculation of four numbers made up by the pupil,
// and in the fourth a chain heard as spoken numbers. A right answer plants a flag and drops a bottle, worth a few
// points when the ship picks it up; whirlpools pull the ship home and damage it. When a set is complete, fog rolls
// over and a harder set is dealt. The level ends with the clock, or when the ship's health runs out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/health.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/curved_line.h"
#include "story/common/touch_surface.h"
#include "story/radazoz/vuru_ri_zev/route.h"

namespace vorby::radazoz::vuru_ri_zev {

/// The blank that the keypad or the next calculation fills, marked as a cursor would be: a thicker purple ring, and a
/// blinking bar while it is empty.
class SlotCursor : public Component {
 public:
  Ref<Label> slot;
  Ref<Node> bar;
  bool selected = false;

  void Update() override;

 private:
  float shownFor_ = 0;
};

class L4Settings;

/// An island: its value and question, the board that shows its letter and, once answered, its value, and the flag
/// planted on it.
class IslandQuestion : public Component {
 public:
  Ref<Label> Text;           ///< on the island's board
  Ref<Object> FlagLocation;  ///< where the flag goes
  Ref<GenericMenus> Button;  ///< tries the island again once it is answered
  std::string letter;
  int Answer = 0;
  std::string Question;
  bool IsAnswered = false;
  Split split;
  Ref<L4Settings> Player;

  /// A new split for the blank sections, and an empty list of free calculations.
  void SetVariables(RandomSource& random);
  /// Accepts four numbers unless they are, in any order, a calculation already accepted here.
  bool AddVariables(const std::array<int, 4>& numbers);
  void Correct();
  /// The retry button: the island asks again and counts one answer fewer.
  void NewQuestion();
  void SetTextDisplay();

 private:
  std::vector<std::array<int, 4>> _variables;
  Ref<Object> _flag;
  bool _flagSpawned = false;
};

/// Sails the ship toward the held finger, or after a tap on the sea to the tapped place until it arrives or the
/// stop button is tapped. It leaves a fading wake, draws its course behind it as a smooth line that fades towards its
/// tail, and keeps inside the sea.
class ShipMovement : public Component {
 public:
  Ref<story::TouchSurface> sea;
  Ref<Object> Ship;  ///< the picture, mirrored to face the way it sails
  Ref<Object> wakeTemplate;
  /// The course line, whose markers are its children in order from the tail to the ship.
  Ref<CurvedLineRenderer> courseLine;
  Ref<GenericMenus> stopButton;               ///< shown while the ship sails to a tapped place
  float movementSpeed = 6;                    ///< units a second; 0 while a whirlpool holds it
  Rect limits{{1.5f, 1.5f}, {18.5f, 13.5f}};  ///< the archipelago, left of the panel's place
  Vec3 _startVector;

  void OnCreate() override { _startVector = object()->position(); }
  void Update() override;
  void Reset();
  /// The stop button: the ship stays where it is.
  void StopMoving();
  bool sailingToATap() const { return course_.has_value(); }
  /// Brings the ship to lie beside an island it has reached; the finger that steered it there steers no more until
  /// it is lifted, so the ship does not run on over the sand.
  void Moor(Vec2 place);
  /// Where the finger or the tapped course takes the ship, if anywhere.
  std::optional<Vec2> heading() const;

 private:
  void SetCourse(std::optional<Vec2> course);
  void PlotCourse(Vec3 here);

  float sinceWake_ = 0, sinceMarker_ = 0, heldFor_ = 0;
  Vec2 lastHeld_;
  bool mooring_ = false;
  std::optional<Vec2> course_;
  std::vector<Ref<Object>> wake_;
};

class L4Settings : public GenericSettings {
 public:
  // Set by the scene.
  Stage MyStage = Stage::Chains;
  Ref<ShipMovement> Ship;
  Ref<HealthSystem> health;
  Ref<kit::Character> vorby;
  std::vector<Ref<IslandQuestion>> Islands;  ///< A to E
  std::vector<Vec3> corners;                 ///< the four places that B to E are dealt to
  std::vector<Ref<Object>> Whirlpools;
  Ref<Object> Pickup, FlagPrefab;  ///< templates
  Ref<Object> Fog;
  /// The panel that shows the question of the island the ship is at, with what the stage needs on it.
  Ref<Object> Keypad;
  Ref<Label> questionText;
  Ref<vorby::Keypad> keys;
  std::vector<Ref<SlotCursor>> cursors;   ///< one for each answer slot
  std::vector<Ref<Label>> SelectionText;  ///< the answer slots: one, two for the blanks, four for a calculation
  std::vector<Ref<GenericMenus>> slotButtons;
  std::array<Ref<GenericMenus>, 3> OperatorButtons;
  std::array<Ref<Label>, 3> operatorLabels;
  Ref<Label> CalculationText;                   ///< the sign between the two blanks
  Ref<Label> blanksTarget;                      ///< what the two blanks must make, after them: "= 15"
  std::vector<Ref<GenericMenus>> calculations;  ///< the calculation buttons of the blank sections
  Ref<GenericMenus> listenButton;
  Ref<GennericTutorial> tutorial;
  /// Says, for a while, to visit the islands in order, when the ship reaches one whose question needs an earlier one.
  Ref<Label> notice;
  std::string inOrderText, listenText;
  IslandWords words;
  int StartingValueMin = 5, StartingValueMax = 10;
  std::array<int, 2> ScoreModifiers{kRightPoints, kWrongPoints};
  int PickupScore = kBottlePoints;
  int whirlpoolDamage = 10;
  float MovementDelay = 14;  ///< seconds between the whirlpools' moves
  float landingReach = 2.4f, whirlpoolReach = 1.3f, bottleReach = 1.4f;

  void Start() override;
  void update() override;
  void CheckAnswer();
  void AddCalculationToAnswer(int button);
  void SelectSlot(int slot);
  void ToggleSign(int sign);
  /// Island A's number, spoken.
  void PlayNumber();
  /// How far the island the ship is at lies from the one before, spoken.
  void Listen();
  void ResetQuestionInputs();
  Ref<Object> SpawnFlag(Vec3 position);
  /// A place on the sea at least `clearance` from every island, 2 from every whirlpool and the ship, and, with
  /// `berths`, clear of the ship's home and of the berths by the whirlpool's reach. On a sea too crowded for that,
  /// the place that keeps clearest of the ship, its home and the berths.
  Vec3 GetNewVector3(float clearance = 2, bool berths = false);

  Ref<IslandQuestion> CurrentIsland() const { return CurrentIsland_; }
  int difficulty() const { return Difficulty; }
  int CorrectCounter = 0;

 private:
  void SetQuestions();
  void SetIslands();
  void Arrive(Ref<IslandQuestion> island);
  void Leave();
  void DisplayQuestion();
  /// The listening stage's step from the island before, written for where nothing can be heard: "Island B − 5".
  std::string WrittenStep() const;
  void DisplayStage2Question();
  bool Judge();
  void SpawnPickup();
  void Touches();
  Routine StopShip(Ref<Object> whirlpool);
  Routine DelayChange();
  Routine MoveWhirlpool(Ref<Object> whirlpool);
  Routine ShowNotice(std::string text);
  int SetSize() const;

  void MoorBeside(const IslandQuestion& island);

  Ref<IslandQuestion> CurrentIsland_;
  int Difficulty = 1;
  int selected_ = 0;
  std::array<bool, 3> minus_{};
  std::array<int, 2> chosen_{};
  std::vector<Ref<Object>> bottles_;
  bool pulled_ = false, changing_ = false;
  bool waiting_ = false;  ///< at an island that must wait for an earlier one
  float sinceWhirlpoolsMoved_ = 0;
};

}  // namespace vorby::radazoz::vuru_ri_zev
