// Comparison Scrapyard: a dropper drops numbered scrap boxes, now and then a bomb or a mystery box, into a yard of 5
// columns and 4 rows. The pupil drags the boxes, one cell at a time or swapping neighbours, until four or more in a
// row or a column run from the lowest number to the highest; that line is sent away for recycling. A line that used
// a mystery box asks a bonus question about comparing two numbers first.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/motion/moveable.h"
#include "story/vodovadi/comparison_scrapyard/boxes.h"

namespace vorby {
class Label;
class Panel;
}  // namespace vorby

namespace vorby::vodovadi::comparison_scrapyard {

class WarehouseSettings;

/// A box of the yard, that the pupil can drag a cell at a time.
class WarehouseBox : public Component {
 public:
  BoxKind MyType = BoxKind::Box;
  Ref<Label> Text;
  /// A bomb's fuse, in seconds.
  float BombDelay = 10;

  int number() const { return number_; }
  int column() const { return column_; }
  int row() const { return row_; }
  bool moving() const { return moving_; }
  bool held() const { return held_; }

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void Update() override;

 private:
  friend class WarehouseSettings;
  /// Glides to its cell.
  Routine Glide(Vec3 to, float seconds);

  Ref<WarehouseSettings> player_;
  int number_ = 0, column_ = 0, row_ = 0;
  float fuse_ = 0;
  bool moving_ = false, held_ = false, grabbable_ = true;
};

class WarehouseSettings : public GenericSettings {
 public:
  /// Box, mystery box and bomb, each with a `WarehouseBox`.
  std::array<Ref<Object>, 3> Spawnables;
  Ref<Moveable> Dropper;
  Ref<Node> Room;
  bool LowestToHighest = true;
  /// With no bonus question there are no mystery boxes.
  bool Questions = true;
  /// The centre of the bottom left cell, and the width of a cell, in units.
  Vec3 firstCell;
  float SnapOffset = 2.6f;
  /// Where the dropper waits and drops, in world y.
  float dropperHeight = 14;
  float SpawnDelay = 3, fastestSpawn = 1.2f;
  NumberRange BoxValues;
  /// Per box of a right line (a right bonus answer wins twice this), and for a slip.
  std::array<int, 2> Points{15, -20};
  /// The painted cells of the yard, `[column][row]`.
  std::array<std::array<Ref<Panel>, kRows>, kColumns> cells;

  /// The bonus question, its two numbers and its prompt; its buttons pass ">", "<" or "=".
  Ref<Node> QuestionDisplay, symbolButtons, statementButtons;
  Ref<Label> firstNumber, secondNumber, prompt, stem;
  std::string symbolPrompt, statementPrompt, statementStem;
  Ref<GennericTutorial> tutorial;
  /// Cheers as he makes the dropper drop a bomb.
  Ref<kit::Character> vezizodav;
  /// The padlock that holds every box where it stands, and the hand that lets them be moved again; one shows at a
  /// time, and each tells the level its choice.
  Ref<Object> holdBoxes, freeBoxes;

  void Start() override;
  void StartGame() override;
  void update() override;
  void InputAnswer(std::vector<std::string> args);
  /// Whether the pupil may pick the boxes up; no box moves at the pupil's hand while they are held.
  void SetBoxes(bool status);
  bool boxesFree() const { return boxesFree_; }

  /// The cell under a point of the world, which may lie outside the yard.
  std::pair<int, int> CellAt(Vec3 point) const;
  Vec3 CellCentre(int column, int row) const;
  bool questionShown() const { return questionShown_; }
  bool removing() const { return removing_; }

  void ListMessages(Messages& messages) const override;

 private:
  friend class WarehouseBox;
  void MoveDropper();
  void SpawnBox();
  /// A new box of that kind in that cell of the yard, drawn at `at`.
  Ref<WarehouseBox> MakeBox(BoxKind kind, int column, int row, Vec3 at);
  /// Lets boxes with room below them fall a cell; true while any box moves.
  bool Settle();
  /// Moves a held box one cell that way, into an empty cell or swapping with the box there.
  void Step(Ref<WarehouseBox> box, int dx, int dy);
  void Blow(Ref<WarehouseBox> bomb);
  void Paint(const Line& line, bool marked);
  Routine RemoveBoxes(Line line);
  void SetQuestion();
  void Take(Ref<WarehouseBox> box);
  Yard yard() const;

  std::array<std::array<Ref<WarehouseBox>, kRows>, kColumns> boxes_{};
  Dropping dropping_{true};
  BoxKind next_ = BoxKind::Box;
  int spawnIndex_ = -1;
  float spawnTimer_ = 0;
  bool changed_ = false, removing_ = false, questionShown_ = false, correct_ = false, boxesFree_ = true;
  int num1_ = 0, num2_ = 0;
};

}  // namespace vorby::vodovadi::comparison_scrapyard
