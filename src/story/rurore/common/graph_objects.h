// The charts of Rurore's games: counts of a few pictured things, a row for each, drawn in one of four ways.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "framework/kit/palette.h"

namespace vorby::rurore {

enum class ChartKind { Pictogram, BarGraph, Tally, Table };
inline constexpr ChartKind kChartKinds[] = {ChartKind::Pictogram, ChartKind::BarGraph, ChartKind::Tally,
                                            ChartKind::Table};

/// The wildlife of the savannah, in the order of its names in the text tables.
inline constexpr const char* kAnimals[] = {"stock/elephant", "stock/giraffe", "art/rurore/lion", "stock/zebra"};
inline constexpr int kAnimalKinds = std::size(kAnimals);
inline constexpr int kMostOfAKind = 10;
/// The signs on the temple's walls.
inline constexpr const char* kIcons[] = {"stock/parrot", "art/rurore/lion", "stock/snake", "stock/bowl-with-spoon",
                                         "stock/raised-hand"};
inline constexpr int kIconKinds = std::size(kIcons);

/// What a chart counts, and its measurements in units.
struct ChartLayout {
  std::span<const char* const> pictures;
  int most = kMostOfAKind;  ///< the largest count that it has room for
  Vec2 cell;                ///< the width of one count and the height of a row
  float endRoom = 0;        ///< kept free at the right, for buttons
  Colour paper = kit::kPaper;

  Vec2 size() const;
  /// The height of a row's middle above the chart's.
  float RowY(int row) const;
};

struct GraphObjects {
  ChartKind graph = ChartKind::Table;
  std::vector<int> cValues;
};

/// A card named "Chart". Each of its objects named "Row" holds a "Cell" for each one counted, or else a "Count" label.
Ref<Object> AddChart(Ref<Node> parent, Vec2 centre, const GraphObjects& chart, const ChartLayout& layout);

}  // namespace vorby::rurore
