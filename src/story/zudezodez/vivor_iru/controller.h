// Vivo'r Iru: lions roam a 7 by 7 field beside a Roman villa. The pupil drags walls onto it (a shovel takes them away,
// meat lures a lion, a speaker scares it off) until every lion stands alone in a pen. The pens are coloured, and the
// pupil types each one's area in squares; then a new round brings more or faster lions.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/speech_handler.h"
#include "story/zudezodez/vivor_iru/pens.h"
#include "texts/plural.h"

namespace vorby::zudezodez::vivor_iru {

class Map_Lions;
class Part2_Lions;
class Tile_Lions;

/// One cell of the field: what stands on it, how its wall is drawn, and its pen's floor once counted.
class Block_Lions : public Component {
 public:
  CellType blockType = CellType::Empty;
  int row = 0, col = 0;
  bool indestructable = false;  ///< a wall of a counted pen
  bool highlighted = false;     ///< a floor square of a counted pen
  Ref<Map_Lions> map;
  Ref<Panel> floor;
  Ref<Object> wall;
  /// The wall's arms towards its neighbours: up, down, left, right.
  std::array<Ref<Panel>, 4> arms;
  Ref<Sprite> meat, speaker;

  /// A tool dropped here; what it does depends on what stands here.
  void PlaceBlock(const std::string& tool);
  void SetupSprite();
  void ShowWall(WallShape shape);
  /// Stops its timers and the speaker's pulse, and leaves it empty.
  void EmptyBlock();
  /// A lion has arrived: whatever lay here is gone, and so is its timer.
  void TakeLion();
  void Highlight(Colour colour);
  void Clear();

  void Update() override;

 private:
  RoutineHandle emptying_;
  float pulse_ = 0;
  bool growing_ = true;
};

/// A tile of the inventory, dragged onto the field and home again.
class Tile_Lions : public Component {
 public:
  enum class Type { Meat, Speaker, Build, Remove };
  Type tileType = Type::Build;
  bool limited = false;
  float amount = 3, max = 9;
  Ref<Label> amountNumber;
  /// Where it is dropped: on the pens' field, or on the villa's plan.
  Ref<Map_Lions> map;
  Ref<Part2_Lions> part2;
  Ref<Sprite> look;
  Vec3 defaultLocation;

  static const char* ToolName(Type type);
  void ReduceAmount();
  void AddAmount(float a);
  void ReturnToStart();

  void Start() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }

 private:
  void Refresh();
  bool held_ = false;
};

/// A lion, which wanders a cell at a time, runs to meat and away from speakers.
class Lion : public Component {
 public:
  enum class LionState { Idle, Moving };
  int row = 0, column = 0;
  float lionspeed = 1;  ///< cells a second
  Ref<Map_Lions> map;
  Ref<Sprite> look;
  LionState state = LionState::Idle;
  bool goingTowardsMeat = false;
  bool trapped = false;
  int area = 0;

  Cell cell() const { return {row, column}; }
  void TrapLion(Colour colour);
  void Update() override;

 private:
  void Idle();
  void StartMove(Cell to, bool running);
  void Move();
  void FaceTarget();
  float pause_ = 0;
  Cell destination_;
  float slowFor_ = 0;  ///< seconds of eating left
  bool frozen_ = false;
};

class AnswerPart_Lions;

/// The field and its rounds.
class Map_Lions : public Component {
 public:
  std::vector<std::vector<Ref<Block_Lions>>> rows;
  Ref<Object> inventory;
  Ref<Lion> lionPrefab;
  Ref<Node> lionParent;
  std::vector<Ref<Lion>> lions;
  std::vector<Ref<Tile_Lions>> tiles;
  Ref<AnswerPart_Lions> answerPart;
  Ref<GennericTutorial> tutorial;
  /// The pens' colours, in the order of the questions.
  std::vector<Colour> penColours;
  Vec2 topLeft;                   ///< the field's top left corner
  float cellSize = 2;             ///< units
  float lionDefaultSpeed = 0.5f;  ///< cells a second
  float speedStep = 0.5f;
  int lionsFrozen = 0;
  bool lionPart = false;
  static constexpr int kRoundPoints = 20;

  /// The stage's centre of a cell.
  Vec3 CellCentre(Cell cell) const;
  Ref<Block_Lions> At(Cell cell) const { return rows[cell.row][cell.col]; }
  Field field() const;

  /// A tile let go at a point of the world.
  void Drop(Ref<Tile_Lions> tile, Vec3 point);
  void CheckGrid();
  /// The next round.
  void Setup();
  void Advance(int stage);

  void Start() override;
  void Update() override;

 private:
  void ClearMap();
  void SummonLions();
  int round_ = 0;
  int tutorialStage_ = 0;
};

/// The words for a square that follow a number in the lions' table.
inline constexpr NounForms kSquareForms{.singular = 126, .plural = 127, .more = 260};
/// The game's text table.
inline constexpr char kTable[] = "Zudezodez/Lions";
/// An answer box's area in words, from `table`: "twelve squares", "one square".
std::string AreaInWords(std::string_view table, int area);
/// What a listening box says, in the pupil's language: "The area is twelve squares.".
std::string SpokenArea(int area);
/// "1 square", "7 squares" beside a typed number: an empty box is followed by the plural.
void ShowSquares(Ref<Label> unit, Ref<Label> typed);

/// A box that stands for one area: in words, or as "?" with a button that says its area aloud.
struct AnswerBox_Lions {
  Ref<GenericMenus> box;
  Ref<GenericSpeechHandler> listen;
  int numberValue = 0;
};

/// The questions on the pens' areas: typed on the keypad, or picked from answer boxes.
class AnswerPart_Lions : public Component {
 public:
  /// How the pupil answers: `Stage1` types it; `Stage2` picks the box that gives it in words; `Stage3` listens to the
  /// boxes and picks the one that says it.
  enum class Stage { Stage1, Stage2, Stage3 };
  Stage stage = Stage::Stage1;
  Ref<Map_Lions> map;
  Ref<Object> answerBox;  ///< the panel
  Ref<Label> question, display;
  Ref<Object> typing;  ///< the answer, its unit and the keypad
  Ref<Label> unit;     ///< the word for squares beside the typed number, in the form that follows it
  Ref<Keypad> keypad;
  std::vector<AnswerBox_Lions> answerBoxes;
  Ref<kit::Character> vorby;  ///< cheers each right area
  int scoreIncrease = 30;
  static constexpr int kWrongPoints = -5, kWrongBoxPoints = -30;
  static constexpr int kLongest = 5;
  /// How far a wrong box's area may lie from the right one.
  static constexpr int kFurthestWrong = 14;

  void SetupAnswer(int are, int maxAnswers);
  void InputAnswerNumber();
  void InputAnswerStage2(int box);
  void ShowUnit() { ShowSquares(unit, display); }
  /// A wrong area near the right one, never below 1.
  int RandomNumberFromArea() const;

 private:
  void NextQuestion();
  void FillBoxes();
  Routine DelayNextQuestion();
  Routine ShowFeedback(Ref<GenericMenus> box, bool right);
  int area_ = 0, numberOfQuestions_ = 0, currentQuestion_ = 0;
  bool waiting_ = false;
};

}  // namespace vorby::zudezodez::vivor_iru
