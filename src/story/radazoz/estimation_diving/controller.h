// Estimation Diving: Vorby dives down to Vezizodav's sunken treasure. A sum is shown, and bubbles rise past him, each
// with a number; the pupil steers him with the stick into the bubble that carries the answer to the nearest ten.
// Every bubble gives oxygen, a wrong one half as much; fish cost oxygen. A right estimate holds the dive, and the
// pupil tests it by turning the sum round: dragging one number box onto another swaps them, until a + b = c reads
// c − b = a (or a − b = c reads c + b = a). Then the dive goes on with a sum of the other kind. It ends at the
// treasure, when the oxygen runs out, or when the clock does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/radazoz/estimation_diving/estimates.h"

namespace vorby::radazoz::estimation_diving {

/// The stick's see-through ring, and a bubble, each as far as it reaches from its middle.
inline constexpr float kStickRingRadius = 2.5f, kBubbleRadius = 1.25f;

/// A bubble with a number, or a fish, rising with the sea past the diver.
class DivingEntity : public Component {
 public:
  enum class Kind { Bubble, Creature };
  Kind kind = Kind::Bubble;
  Ref<Label> number;    ///< a bubble's
  Ref<Object> looks;    ///< what is drawn, mirrored as a fish turns
  int value = 0;        ///< a bubble's number
  int wave = 0;         ///< that it came with
  float direction = 1;  ///< a fish's, along x
  bool Hit = false;     ///< has touched the diver since it last turned

  void Update() override;
};

class L3AltSettings : public GenericSettings {
 public:
  // Set by the scene.
  Ref<Object> Background;  ///< the sea, moved up as the diver goes down
  Ref<Object> Player;      ///< the diver
  Ref<kit::Character> vorby;
  Ref<Joystick> stick;
  Ref<Object> bubbleTemplate;
  std::vector<Ref<Object>> creatureTemplates;  ///< deeper waves bring the later ones
  Ref<Object> treasure, lid;
  /// The question while diving: the two numbers and the sign.
  Ref<Object> questionCard;
  Ref<Label> firstNumber, secondNumber, questionOperator, TaskText, Selection;
  /// The board of the test: three boxes reading x op y = z.
  Ref<Object> board;
  std::array<Ref<GenericAnswerBoxes>, 3> boxes;
  std::array<Ref<Label>, 3> boxLabels;
  Ref<Label> boardOperator;
  Ref<Object> ResetButton;
  Ref<kit::ProgressBar> OxygenBar, ReductionBar, depthGauge;
  Ref<GennericTutorial> tutorial;
  /// The dive-phase instruction, the test-phase instruction.
  std::string diveInstruction, tangleInstruction;

  // Tuning.
  float ScrollSpeed = 2;          ///< units a second of normal descent
  float WaveSpacing = 7.5f;       ///< units of descent between waves
  float FloorDepth = 110;         ///< units down to the treasure
  float UpwardsAllowance = 4.5f;  ///< how far the diver may rise again after each second wave
  float MovementSpeed = 7.5f;     ///< units a second sideways
  float LeftLimit = 4, RightLimit = 28;
  float DiverY = 10.5f;
  float SeaBedY = 2.6f;  ///< where the sea bed lies on the screen once the diver is all the way down
  float OxygenMax = 100, OxygenMin = 2, ReducePerSecond = 4;
  float GoodEntitiesModifier = 24, BadEntitiesModifier = -20;
  int AnswerPoints = 50;
  float Difficulty = 2, MinDifficulty = 2, MaxDifficulty = 6;
  int MaxDifficultyNumber = 100;
  float Reach = 1.5f;  ///< how close a bubble or fish must come to touch the diver

  void Start() override;
  void StartGame() override;
  void update() override;
  /// A dropped box has been let go: swaps it with the box it lies on.
  void Dropped(Ref<GenericAnswerBoxes> box);
  /// The Reset button: the board shows the sum as it was.
  void ResetInvert();

  float oxygen() const { return OxygenAmount_; }
  const DivingSum& sum() const { return sum_; }

 private:
  void SetQuestion();
  void MovementUpdate(float seconds);
  void SpawningUpdate(float seconds);
  void OxygenUpdate(float seconds);
  void Touches();
  void Spawn(Ref<Object> original, Vec2 place, bool lastOfWave = false);
  std::string GetAnswerString(bool lastOfWave);
  /// Gives the bubbles still rising numbers for the new question, one right estimate a wave.
  void ChangeAnswers();
  void Mark(Ref<DivingEntity> bubble, int value);
  void ReciveAnswer(Ref<DivingEntity> bubble);
  void ChangeOxygenAmmount(float amount);
  void TangleEvent(bool status);
  Routine DelayTangleEvent(float delay);
  void CheckInvertAnswer();
  void ShowBoard(int x, int y, int z);
  void EndGameDisplay(bool reachedTreasure);
  Routine Ending(bool reachedTreasure);

  DivingSum sum_;
  bool QuestionIsPositive = true;
  bool Paused = false, ending_ = false;
  bool _answerSpawned = false;
  int Iteration = 0, WrongAnswerCount = 0;
  float depth_ = 0, sinceWave_ = 0, upwardsLimit_ = 0;
  float deepest_ = 0;  ///< that the diver has been down to
  /// Something has risen into the hints along the foot of the sea, which now give way for the rest of the dive.
  bool gaveWay_ = false;
  /// Set at the pupil's first steer: until then a bubble that rises into the sinking diver answers nothing.
  bool steered_ = false;
  float OxygenAmount_ = 100, reduction_ = 0;
  std::vector<Ref<DivingEntity>> active_;
};

}  // namespace vorby::radazoz::estimation_diving
