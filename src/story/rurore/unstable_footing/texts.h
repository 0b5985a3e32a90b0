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
  // The statements about a pie, where "&" and "*" stand for the colours in a sentence and "^" for a number.
  kLargestSegment = kFirstInitial + 4,
  kSmallestSegment,
  kLargerSegment,
  kSmallerSegment,
  kSameSizeSegments,
  kSegmentPercent,
  kSegmentAmount,  ///< "*" is the total here
  // The statements about a line graph, where "&" and "*" stand for the signs.
  kLargestPopulation,
  kSmallestPopulation,
  kMore,
  kOneMore,  ///< "&" is a sign's singular
  kFewer,
  kOneFewer,  ///< "&" is a sign's singular
  kAsMany,
  kFirstColourInASentence,                   ///< red, blue, green and yellow, as a statement names them
  kFirstSign = kFirstColourInASentence + 4,  ///< bird, lion, snake, bowl and hand
  kFirstSignPlural = kFirstSign + 5,
};

}  // namespace vorby::rurore::unstable_footing
