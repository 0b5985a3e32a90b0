// Zave Rurozid: Vorby digs for buried treasure on one small island after another. Each island is a 6 by 6 grid of
// sand hiding a few bombs and one chest. The pupil moves the shovel by tapping a tile, digs with the Dig button, and
// may flag a tile that hides a bomb by tapping it again. A dug tile shows how many bombs and chests lie next to it,
// and empty ground opens up by itself. A bomb costs one of five lives. The chest is locked: in the first stage by a
// four-digit column sum whose answer is set on four dials, in the second by a question from the additions sheet at
// the pupil's level (or on a homework's topic) with four answers to choose from. A quick answer scores more, and
// then the fog brings the next island, with more bombs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/task_game.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/zave_rurozid/island.h"

namespace vorby::radazoz::zave_rurozid {

class LSSettings;

/// The clues' colours: bombs alone, the chest alone, and both. The help pages show them too.
inline constexpr Colour kBombClue = Hex(0xC81E3A), kChestClue = Hex(0x16804A), kBothClue = Hex(0x2456C8);

/// A sand tile of the island. Its object is named "Tile (y,x)".
class LSSelectTile : public Component {
 public:
  Ref<LSSettings> settings;
  GridCell cell;
  Ref<Object> dug;  ///< the look of open ground
  Ref<Label> clue;  ///< the count of what lies next to it, coloured by which kinds
  Ref<Sprite> bombClue, chestClue, flagSprite, bombSprite;
  Ref<Object> chest, chestLid;

  bool Mine = false, Chest = false;
  bool clickedOn = false;  ///< dug with the shovel
  bool dugOut = false;     ///< uncovered, by the shovel or the opening ground
  bool hasFlag = false;

  /// Covers it with fresh sand for a new island.
  void Bury(bool mine, bool chest);
  /// Shows what lies here, or the count of its neighbours, tinted by their kinds.
  void loadTexture(int count, bool bombNearby, bool chestNearby);
  void ToggleFlag();
  void OnTap() override;
};

/// The shovel, standing on the selected tile.
class LSShovel : public Component {
 public:
  Ref<LSSelectTile> tile;
  Ref<Object> frame;    ///< around the selected tile
  bool canMove = true;  ///< false while it digs

  void MoveTo(Ref<LSSelectTile> to);
};

/// A dial of the chest's lock: a drum of digits that the pupil turns by tapping the digit above or below.
class LSSpin : public Component {
 public:
  Ref<LSSettings> settings;
  int place = 0;       ///< of the answer: 0 thousands, 1 hundreds, 2 tens, 3 ones
  int multiplier = 0;  ///< the digit shown
  bool spinning = false;
  Ref<Object> drum;
  /// From two above the shown digit to two below it.
  std::array<Ref<Label>, 5> digits;

  /// Brings the digit above into the window: one less, 0 to 9.
  void up();
  /// Brings the digit below into the window: one more, 9 to 0.
  void down();
  void Reset();

 private:
  Routine Turn(int by);
  void ShowDigits();
};

/// A crab that comes out from under its rock when the rock is tapped, once.
class LSSpawnCrab : public Component {
 public:
  Ref<Object> crab;
  bool spawned = false;
  void OnTap() override;
};

class LSSettings : public story::TaskGame {
 public:
  // Set by the scene.
  std::vector<Ref<LSSelectTile>> tiles;  ///< row by row from the bottom left
  Ref<LSShovel> shovel;
  std::vector<Ref<Object>> hearts;
  Ref<kit::Character> em;  ///< Vorby
  Ref<Object> fog;
  /// The lock of the first stage: the sum in columns, and a dial under each column.
  Ref<Object> q;
  std::array<Ref<Label>, 4> topDigits, bottomDigits;
  Ref<Label> operatorText;
  std::vector<Ref<LSSpin>> wheels;
  /// The panel of a sheet's or a topic's question, with four answers.
  Ref<Object> question;
  Ref<Label> questionText;
  std::vector<Ref<GenericMenus>> answerButtons;
  Ref<GennericTutorial> tutorial;
  Ref<GenericMenus> digButton;
  /// Without a task, whether the level asks from the additions sheet rather than its own column sums.
  bool storedText = false;

  int health = kLives;
  float bonus = 100;  ///< seconds of the island's bonus left; it may run below 0
  int answer = 0;     ///< on the dials, or the right one of a sheet's question
  int target = 0;

  void Start() override;
  void Begin() override;
  void update() override;

  /// A tile was tapped: the shovel goes there, or a flag goes up or comes down on the tile it stands on.
  void Select(Ref<LSSelectTile> tile);
  /// The Dig button.
  void Dig();
  /// A dial has turned to `digit`.
  void SetDigit(int place, int digit);
  /// The lock's Submit button.
  void Submit();
  /// An answer button of a sheet's question.
  void EasyAnswer(int option);
  void updateHealth();
  bool islandOpen() const { return !opened_; }

 private:
  void SpawnGrid();
  void DigTile(Ref<LSSelectTile> tile);
  void FoundChest(Ref<LSSelectTile> tile);
  void SpawnQuestion();
  void SpawnEasyQuestion2();
  void Opened();
  Routine Digging(Ref<LSSelectTile> tile);
  Routine MoveOn();
  Vec3 PanelPoint() const;

  Island island_;
  int chestsOpened_ = 0;
  bool opened_ = false, asking_ = false;
  bool dugYet_ = false;  ///< on this island
  LockSum lockSum_;
  QuestionSource source_ = QuestionSource::OwnRules;
  AdditionsAsker additions_;
  AdditionQuestion asked_;
  std::vector<std::string> options_;
  Ref<LSSelectTile> chestTile_;
};

}  // namespace vorby::radazoz::zave_rurozid
