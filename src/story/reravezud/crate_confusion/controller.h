// Crate Confusion: Vezizodav's robots are stealing gems from a warehouse of crates. The pupil taps the floor to scan
// for a gem, enters with the arrows how many cells right or left and up or down Vorby's helicopter must fly to reach
// it, and presses Move: the claw grabs what lies below it, and a gem, or a robot carrying one, is flown away.
#pragma once

#include <array>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/crate_confusion/warehouse.h"

namespace vorby::reravezud::crate_confusion {

/// The warehouse floor: a tap on it scans for gems. What stands in front of it takes the tap instead.
class ScanFloor : public Component {
 public:
  void OnPress() override;
};

class BattleshipsSettings : public GenericSettings {
 public:
  static constexpr int kGemScore = 70, kCrateCost = -40, kEmptyCost = -20;
  static constexpr int kGemsToWin = 17;

  // Set by the scene.
  Ref<Object> crate, vezling, gem;  ///< templates: a plain crate, a robot, a crate with a gem as its child 0
  Range crateRange{6, 8}, vezlingRange{1, 3}, gemRange{3, 4};
  Ref<Object> claw;  ///< Vorby's helicopter: child 0 the helicopter, child 1 the gem that it carries
  Picture brokenBox;
  std::array<Ref<Label>, 3> output;   ///< columns, rows, and the scanned gem's cell
  std::array<Ref<Sprite>, 2> arrows;  ///< beside the columns and the rows, pointing the way entered
  Ref<Object> transition;             ///< covers the floor while a new map is laid
  Ref<GennericTutorial> tutorial;
  Vec3 startPos{7.875f, 3.625f, 0};  ///< the world centre of cell (0, 0)
  Vec3 gap{3.25f, 3.25f, 0};         ///< between neighbouring cells
  float scanReach = 6;               ///< how far from a tap a gem is found

  // The play, read by the tests of the rules.
  Cell clawPos{3, 1};    ///< where the claw is shown; set when a glide ends
  Cell currentCo{3, 1};  ///< where the claw counts as being; set when a glide starts
  Cell queue;            ///< the translation entered
  bool moving = false;   ///< a move and grab is under way
  int noGems = 0;        ///< gems of this map not yet delivered
  int totalGems = 0;

  void Start() override;
  void StartGame() override;

  /// A tap on the floor at a world point: rings spread, and the display names the gem nearest the claw within reach.
  void Scan(Vec3 at);
  /// The gem crate nearest the claw among those within reach of a point, not yet opened or robbed.
  std::optional<Cell> FindWithPing(Vec2 at) const;
  /// An arrow: adds a step to the translation.
  void Move(int columns, int rows);
  /// The Move button.
  void Claw();
  /// What lies below the claw: a gem crate before a robot carrying a gem before a plain crate.
  Ref<Object> ClawOver() const;

  Vec3 WorldOf(Cell cell) const;
  /// A thing's cell, from its place in its container; fractional while a robot walks.
  Vec2 CellOf(Ref<Node> thing) const;

 private:
  Ref<Object> Container(const std::string& name) const;
  void PlaceClaw(Cell cell);
  void UpdateText();
  void Generate();
  Cell Place(Ref<Object> original, Ref<Object> container, std::vector<Cell>& free);
  Routine Action();
  Routine MoveClaw(Cell to);
  Routine ClawAction();
  Routine FlyAway(Vec3 from);
  Routine Vezling(Ref<Object> robot);
  Routine Steal(Ref<Object> robot, Ref<Object> box);
  Routine NewMap();

  Ref<Object> bar_, crates_, vezlings_, gems_;
  std::vector<Cell> cells_;           ///< every cell, column by column
  std::vector<Cell> points_;          ///< the free cells of this map
  std::vector<Ref<Object>> boxes_;    ///< the plain crates and gem crates of this map
  std::vector<RoutineHandle> scram_;  ///< the robots' routines
  bool begun_ = false;
  bool flying_ = false;  ///< a gem is on its way off the screen
};

}  // namespace vorby::reravezud::crate_confusion
