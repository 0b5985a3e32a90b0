// Vovoro Zedezevorir: Vezizodav's birds fly in a formation towards Vorby's treasure, each carrying a number, and
// step down and speed up at every turn. The pupil aims the cannon by touching the sea and fires a net at the bird
// that carries the answer; a netted bird drops its number. A right one sends the flock away and brings a new question;
// if the flock gets down to the beach, the bird with the answer steals the chest and the game ends. The questions are
// number bonds that grow with the score, the planet's additions sheet at the pupil's level, or the topic that a
// homework or a topic card sets.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/task_game.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/common/number_tag.h"
#include "story/radazoz/vovoro_zedezevorir/bonds.h"

namespace vorby::radazoz::vovoro_zedezevorir {

/// The usual distance between the birds' slots in the formation, the widest that a sign grows to for a long number,
/// and the gap that the slots keep between the widest signs of a flock.
inline constexpr float kSlotSpacing = 3.6f, kWidestSign = 4.2f, kGapBetweenSigns = 0.4f;
/// Where the slot of the bird `i` from the left lies in the formation, at that spacing.
inline float SlotX(int i, float spacing) { return (static_cast<float>(i) - (kBirds - 1) / 2.f) * spacing; }

/// One of the flock. It flies to `target` and then keeps to its slot in the formation.
class BirdAi : public Component {
 public:
  enum class Flight { None, ToSlot, Away, ToChest, OffWithTheChest };

  NumberTag sign;
  std::string answer;  ///< its number as the answer is recorded; the sign writes it in the pupil's marks
  Ref<Object> board;   ///< that the number hangs on
  Ref<Object> slot;
  bool Active = false;  ///< in its slot with a number to catch
  Flight flight = Flight::None;
  Vec3 target;
};

class L1S1Settings : public story::TaskGame {
 public:
  // Set by the scene.
  Ref<Object> Crosshair, CannonBarrel, BirdMovement, _treasureChest;
  std::vector<Ref<BirdAi>> birds;
  Ref<Object> netTemplate;
  /// The bond question's places, and its operator.
  std::vector<Ref<Label>> _questionDisplays;
  Ref<Label> _operatorText, _equalsText;
  /// The question of a topic or the sheet; the bond places are hidden then.
  Ref<Label> question;
  Ref<GenericSpeechHandler> speaker;  ///< reads the question aloud
  Ref<GennericTutorial> tutorial;
  Ref<kit::Character> vorby;
  /// Without a task, whether the level asks from the additions sheet rather than its own bonds.
  bool storedText = false;
  float _xLeftLimit = 3, _xRightLimit = 29;
  float Speed = 1.6f;       ///< of the flock sideways, units a second, as it comes in
  float Multiplier = 1.2f;  ///< at each turn
  float Height = 1.2f;      ///< of each step down
  float EndHeight = 5;      ///< the beach: a flock that steps below it takes the treasure
  float StartHeight = 11.2f;
  int _points[2] = {50, -20};

  void Start() override;
  void Begin() override;
  void update() override;
  /// The Fire button.
  void FireNet();
  /// Aims at a point of the sea that the pupil touched.
  void AimAt(float x);
  /// A net has caught that bird.
  void Catch(Ref<BirdAi> bird);

 private:
  void NewQuestion();
  void SpawnBirds(float delay);
  Routine WaitToSpawnBirds(float delay);
  void CheckAnswer(const std::string& label);
  void MoveFormation(float seconds);
  void FlyBirds(float seconds);
  void EndGameEvent();
  void Arrived(Ref<BirdAi> bird);
  /// Out of sight straight above `place`: a flock that flies off there keeps its spacing, and no two signs cross.
  Vec3 ExitAbove(Vec3 place);

  QuestionSource source_ = QuestionSource::OwnRules;
  AdditionsAsker additions_;
  BondSum bond_;
  AdditionQuestion asked_;
  std::string right_;  ///< the right label, as the birds write it
  std::vector<std::string> labels_;
  float speed_ = 0;
  int direction_ = 0;
  float currentY_ = 0, stepTarget_ = 0;
  bool stepping_ = false, spawning_ = false, ending_ = false;
  float fireCoolDown_ = 0;
};

/// A net, flying from the cannon the way that it was fired. It catches the first bird with a number that it meets.
class NetMovement : public Component {
 public:
  Ref<L1S1Settings> settings;
  Vec3 velocity;
  float life = 1;  ///< seconds

  void Update() override;
};

/// A number that a caught bird let go of, falling into the sea.
class Signs : public Component {
 public:
  void Update() override;
};

/// The sea, where a touch aims the cannon.
class AimArea : public Component {
 public:
  Ref<L1S1Settings> settings;

  void OnPress() override { Aim(); }
  void OnDrag() override { Aim(); }

 private:
  void Aim();
};

}  // namespace vorby::radazoz::vovoro_zedezevorir
