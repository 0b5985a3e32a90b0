// Vivo'r Iru's villa stage: two area tasks that take turns. First a Roman villa is drawn on a grid of 6 by 6 squares
// and the pupil types its area; then the pupil builds a plan of an area asked for, square by square, on a second grid
// while lions wander across its free squares. A right plan brings a new villa.
#pragma once

#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/widgets/keypad.h"
#include "story/zudezodez/vivor_iru/pens.h"

namespace vorby::zudezodez::vivor_iru {

/// Whether the level is being played: started, and not paused or over.
bool Playing();

/// The villa panel's question from its words in the table's order. A language that needs no word at a place holds ""
/// or "-" there, and a word that is only punctuation (Turkish keeps its colon apart) goes against the word before it.
std::string VillaCaption(const std::vector<std::string>& words);
/// The paragraphs of the lions' table that ask for a plan, "Create a plan that has an area of", and that hold the
/// villa's question word by word: "The", "Area", "of this", "Roman", "Villa", "is:".
inline constexpr int kMakePlan = 233, kVillaWords = 234, kVillaWordCount = 6;

class LionManager;
class MapGenerator_Lions;
class Part2_Lions;

/// One square of a villa's grid or of the plan's: a villa's room or a plan's square when it holds one.
class Square_Lions : public Component {
 public:
  bool containsBlock = false;
  bool containsLion = false;
  Ref<Panel> face;  ///< the room or the square, shown only when it holds one

  void Setup(bool block, Colour colour, bool lion);
};

using SquareRows = std::vector<std::vector<Ref<Square_Lions>>>;

/// Which of the two tasks is shown.
class PartManager_Lions : public Component {
 public:
  Ref<Object> part1, part2;
};

/// The villa: drawn anew for each task, and its area typed on the keypad.
class MapGenerator_Lions : public Component {
 public:
  SquareRows rows;
  /// The colours of the villa's rooms, picked at random for each.
  std::vector<Colour> buildingBlocks;
  int minArea = 4, maxArea = 11;
  int area = 0;
  Ref<Label> display, unit;
  Ref<Keypad> keypad;
  Ref<PartManager_Lions> parts;
  Ref<Part2_Lions> part2;
  Ref<kit::Character> vorby;
  static constexpr int kRightPoints = 25, kWrongPoints = -15;

  void GenerateMap();
  /// The keypad's green button.
  void AnswerArea();

  void Start() override;
};

/// The plan: the pupil drags squares onto the grid, joined side by side, until it has the area asked for.
class Part2_Lions : public Component {
 public:
  SquareRows rows;
  Ref<Label> questionText;
  std::string questionWords;  ///< "Create a plan that has an area of"
  Colour planColour;
  Vec2 topLeft;            ///< the grid's top left corner
  float squareSize = 2;    ///< units
  int maxAreaToMake = 16;  ///< the plan asked for is smaller
  int areaToMake = 0;
  int areaMade = 0;     ///< squares joined to the plan's first square
  bool allgone = true;  ///< the plan is empty: the next square starts it
  Ref<PartManager_Lions> parts;
  Ref<MapGenerator_Lions> villa;
  Ref<LionManager> lionManager;
  Ref<kit::Character> vorby;
  static constexpr int kRightPoints = 25, kWrongPoints = -10, kOnALionPoints = -5;

  /// A new plan to build, never of the villa's area.
  void Setup(int villaArea);
  /// Empties the grid, lions and all.
  void RemoveLions();
  /// The clear button: every square of the plan goes.
  void ClearPlan();
  /// The check button.
  void AnswerArea();
  /// A square let go at a point of the world.
  void Drop(Vec3 point);
  void CheckSquare(Cell square);

 private:
  void CheckSurrounding();
  std::vector<Cell> placed_;
  Cell first_;
};

/// The lions that wander the plan's grid, a square at a time, onto squares free of the plan and of one another.
class LionManager : public Component {
 public:
  Ref<Part2_Lions> p2;
  Ref<Object> lionTemplate;
  Ref<Node> lionParent;
  float lionSpeedDefault = 2;  ///< seconds between steps, at a score of 0
  float lionSpeed = 2;
  bool firstTime = true;
  std::vector<Cell> lions;

  void Setup();

 private:
  Routine LionAI(int i);
  std::vector<Ref<Object>> figures_;
};

}  // namespace vorby::zudezodez::vivor_iru
