// Power Puzzle: the power is out in Vorby's town. Each building has a switchboard of three columns of nodes,
// fractions, decimals and percentages, whose rows are mixed up. The pupil swaps two nodes of a column by tapping one
// and then the other, and switches the power on. A board whose every row shows one amount lights its building for
// 100 points and the view moves on to the next; switching on too soon costs 25. The last building lit turns the
// seconds left into points.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/power_puzzle/switchboard.h"

namespace vorby {
class Label;
class Panel;
class Sprite;
}  // namespace vorby

namespace vorby::vodovadi::power_puzzle {

/// What a node shows: as it stands, picked up, on a board switched on too soon, or on a lit board.
enum class NodeState { Blank, Selected, Failed, Success };

struct NodeLook {
  Colour colour;
  /// A mark in the node's corner, so that right and wrong differ by shape too; none when empty.
  Picture mark;
};

class Vodovadi_Settings_PowerPuzzle : public GenericSettings {
 public:
  /// A building and its switchboard; the boards lie 32 units apart, in the order they are played.
  struct Page {
    Ref<Object> root, board;
    /// Where each column's nodes hang, its top row at the anchor.
    std::array<Ref<Object>, kColumns> anchors;
    /// Shown when its board is solved: window lights, glowing cables, a turning fan.
    std::vector<Ref<Object>> lights;
  };
  std::vector<Page> pages;
  /// The amounts, `fractionsPerPage` for each page.
  std::vector<Fraction> theFractions;
  int fractionsPerPage = 3;
  /// Units between one row of nodes and the next.
  float rowStep = 2.8f;
  /// A node: "State" a panel, "Mark" a sprite, "Label" its words and "Bar", shown on fractions, its value as a bar
  /// whose "Fill" is scaled from 0 to 1 across it.
  Ref<Object> node;
  std::array<NodeLook, 4> looks;
  /// Where the tick or the cross shows, from the camera: over the building.
  Vec3 feedbackOffset{10.6f, 0, 5};
  /// How far a fraction's words move aside for its bar.
  float fractionShift = -1.1f;
  /// How the language writes a decimal's point and a percentage ("#%").
  std::string decimalSign = ".", percentLayout = "#%";
  Ref<Object> powerButton;
  Ref<Label> progress;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  Ref<GenericTimeToScore> timeToScore;

  /// The play button, and each return from the pause page: the first time wires the boards and starts the clock.
  void Begin() override;

  /// A tap on a node: picks it, puts it down again, or swaps it with the picked node of its column.
  void SelectNode(Ref<Object> tapped);
  /// The power button: lights the building if every row of its board matches.
  void TurnOn();

  int currentBuilding() const { return currentBuilding_; }
  const Boards& boards() const { return boards_; }

 private:
  struct Node {
    Ref<Object> object;
    int column = 0;
    int row = 0;  ///< over all pages
  };

  void Build();
  Node* Find(Ref<Object> object);
  void Show(const Node& node, NodeState state);
  void ShowPage(NodeState state);
  Vec3 FeedbackPlace() const;
  void Block(bool blocked);
  Routine NodeSwap(int first, int second);
  Routine AnimateNodes(bool correct);
  Routine MoveCamera();
  void ShowProgress();

  Boards boards_;
  std::vector<Node> nodes_;
  int selected_ = -1;  ///< in `nodes_`
  int currentBuilding_ = 0;
  bool blocked_ = false;
};

}  // namespace vorby::vodovadi::power_puzzle
