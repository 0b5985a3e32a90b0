// Rureve Rovozorav: the pupil powers the city's buildings by lining up fractions, decimals and percentages.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/daverod/rureve/power_map.h"

namespace vorby::daverod::rureve {

/// Shows one building at a time. Vorby strolls along the street towards a finger that touches nothing else.
class TheRocket_RepellingRockets : public GenericSettings {
 public:
  /// One of the building's windows.
  struct Cell {
    Column column = kFractionColumn;
    int row = 0;
  };

  std::vector<Fraction> theFractions;
  std::array<std::array<Ref<GenericMenus>, kFractionsPerPage>, kColumnCount> nodes;
  Ref<Object> building;
  Ref<Sprite> walls;
  Ref<Object> wires;
  Ref<Object> ray;  ///< from a powered building to Byrov
  Ref<Object> byrov;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void update() override;

  void SelectNode(Cell cell);
  /// Judges the building.
  void TurnOn();

 private:
  Ref<GenericMenus> NodeAt(Cell cell) const { return nodes[cell.column][cell.row]; }
  void RandomMap();
  void ShowTitle(Cell cell);
  void ChangeWholePage(Colour colour);
  Routine NodeSwap(Cell from, Cell to);
  Routine ShowFailure();
  Routine PowerUp();

  Page page_;
  int currentBuilding_ = 0;
  std::optional<Cell> from_;
  /// No node can be picked during a swap or a verdict.
  bool busy_ = false;
};

}  // namespace vorby::daverod::rureve
