// Dozuzadezur Idozu: baby pterodactyls glide down from their nests one at a time, and Vorby runs under them with his
// net. A caught bird asks for its number rounded to the nearest ten, hundred or thousand; the right answer flings it
// back into the sky and makes the birds quicker. A bird that reaches the ground is fetched by its mother.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/steering.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "story/vevuzi/prehistoric_panic/rounding.h"

namespace vorby {
class GenericSettings;
}

namespace vorby::vevuzi::prehistoric_panic {

class NetVorby;
class QuestionManager_Net;

/// A baby pterodactyl: in its nest, gliding, in the net, flying away, landed, carried by its mother, or dropping home.
class BabyBird : public Component {
 public:
  enum class State { Idle, Gliding, Caught, FlyingAway, Landed, Carried, Dropping };

  float speed = 5;      ///< units a second along a glide or a flight
  float arcHeight = 4;  ///< how far a glide's arc rises above the straight line
  /// The highest it glides, so that its tag keeps below the top bar, where the others stop while one is in the net.
  float ceiling = 1000;
  Vec3 targetPos;
  Vec3 flightDestination{20, 19, 0};
  float groundY = 2;
  BirdNumber number;
  Ref<Label> paperText;  ///< what its tag shows while it glides
  Ref<Node> paper;
  Ref<kit::Character> look;  ///< none: a picture that bobs
  Ref<Object> motherbird;
  /// Whether its tag shows its number; else a "?", as the card along the bottom asks the question that it brings.
  bool numbered = true;

  State state() const { return state_; }
  bool idle() const { return state_ == State::Idle; }
  /// Leaves the nest for a point on the ground between `fromX` and `toX`.
  void GlideDown(int score, bool wide, float fromX, float toX);
  /// After a right answer: out of the net and up into the sky.
  void ReleaseBird();
  /// Back into its nest, from just above it.
  void DropHome();

  void Start() override;
  void Update() override;

 private:
  /// One step along the arc from `startPos_` towards `to`; true once there.
  bool ArcTowards(Vec3 to, float height);
  Routine PickedUp();
  /// The nest is where the bird was put, even for the fourth bird, which joins before its first frame.
  void KeepNest();

  State state_ = State::Idle;
  Vec3 nest_, startPos_;
  bool nestKept_ = false;
  float flightArc_ = 0;
};

/// Sends the birds one at a time, every `spawnDelay` seconds, and holds them nearly still while one is in the net.
class EggManager : public Component {
 public:
  std::vector<Ref<BabyBird>> birds;
  int birdsAvailable = 3;
  float speed = 3, arcHeight = 3, maxSpeed = 7, maxArcHeight = 5;
  float spawnDelay = 15;
  /// Where the birds come down, along the ground.
  float fromX = 14, toX = 30;
  bool wideNumbers = true;
  /// From this score the fourth bird joins.
  int bigDifficultyScore = 401;
  bool frozen() const { return frozen_; }

  /// After a right answer: quicker, higher and more often, and a new bird as soon as the net is empty.
  void ReduceSpawnDelay();

  void Start() override;
  void Update() override;

 private:
  Routine BirdOverlord();
  void Release();
  bool frozen_ = false, bigDifficulty_ = false;
};

/// Vorby with his net, moved by the arrows and made to jump.
class NetVorby : public Component {
 public:
  float movementSpeed = 5;
  float jumpHeight = 2.5f;
  float xLimit = 31, xLimitLower = 1;
  Ref<ArrowPad> arrows;
  Ref<kit::Character> look;
  /// The point of the net where a caught bird is held, in the world.
  Ref<Node> dinoSpot;
  Ref<BabyBird> babyBird;
  /// A bird is in the net, or Vorby is in the air.
  bool birdInNet = false;
  bool canMove = true;

  void Jump();
  /// A right answer: Vorby throws the bird back into the air.
  void Fling();

  void Update() override;

 private:
  Routine Jumping();
  Routine Flinging();
};

/// The question of the bird in the net: its number to round, typed on the keypad. While the net is empty a card along
/// the bottom asks already the question of the lowest bird on its way down, and shows the answers to choose from
/// when they are tapped.
class QuestionManager_Net : public Component {
 public:
  Ref<Node> questionBox;
  Ref<Label> questionText;
  Ref<Label> nextQuestion;
  int scoreToAdd = 30;
  Ref<MorvikKeypad> inputBox;
  /// The controls hidden while a question is open.
  std::vector<Ref<Node>> ui;
  /// Questions from the place-value sheet, answered on `answerButtons`, instead of roundings typed on the keypad.
  bool fromSheet = false;
  std::vector<Ref<GenericMenus>> answerButtons;

  void OpenQuestion(Ref<BabyBird> bird);
  void Correct();
  void Wrong();

  void Update() override;
  void ListMessages(Messages& messages) const override;

 private:
  void SpawnEasyQuestion();
  /// Draws the sheet's next question and the answers that its buttons will show.
  void DrawNext();

  /// The sheet's next question, drawn while a bird comes down and asked when one is caught, and its answers.
  std::optional<SheetQuestion> next_;
  std::vector<std::string> nextShown_;
  Ref<BabyBird> bird_;
  int timesWrong_ = 0;
};

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kGoal = 4,
  kTen,
  kHundred,
  kThousand,
  kRule,
  kMoving,
  kCatching,
  kReading,
  kExample,
  kKeypad,
  kUnitsTitle,
  kRoundingTitle,
  kAskRounding,  ///< "Can you round {0} to the nearest {1}?", with the unit's word in the form that fits there
  kUnitWords = 26,
  kTapTheAnswer = 130,
  kCatchAndTap,   ///< the second stage's goal and its controls, for the start page
  kArrowHint,     ///< how to move, in short, for the crag's face above the arrows
  kCatchAndType,  ///< the first stage's goal and its controls, for the start page
};

/// The game's text table.
inline constexpr char kTable[] = "Vevuzi/PrehistoricPanic";
/// A bird's question in the words of `table`: "Can you round 87 to the nearest ten?".
std::string RoundingQuestion(std::string_view table, const BirdNumber& number);

}  // namespace vorby::vevuzi::prehistoric_panic
