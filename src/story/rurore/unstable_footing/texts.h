// Where the game's words are in its table, content/texts/tables/Rurore/UnstableFooting.tsv, file 0.
#pragma once

namespace vorby::rurore::unstable_footing {

inline constexpr char kTextTable[] = "Rurore/UnstableFooting";

enum Text {
  kTitle,
  kGoal,
  kHowToPaint,
  kHowToDrag,
  kHowToJudge,
  kHowHealthGoes,
  kPieChart,
  kSmallTotals,
  kPercentages,
  kLineGraph,
  kPieExample,
  kSliceWorking,
  kSmallTotalWorking,
  kPercentWorking,
  kHintPaintRed,
  kHintPaintTheRest,
  kHintDragPoint,
  kHintSubmitLine,
  kHintJudge,
  kSignPie,
  kSignLine,
  kTrue,
  kFalse,
  kTotal,
  kSubmit,
  kFirstColourName,                      ///< red, blue, green and yellow
  kFirstInitial = kFirstColourName + 4,  ///< what a slice of each colour is marked with
};

}  // namespace vorby::rurore::unstable_footing
