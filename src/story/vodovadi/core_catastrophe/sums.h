// The maths of Core Catastrophe: adding and subtracting two fractions with the same denominator, the two wrong results
// that fly beside the right one, and how a result is written on an anomaly.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::vodovadi::core_catastrophe {

struct Sum {
  int top1 = 1, top2 = 1, bottom = 2;
  bool subtract = false;
  /// Numerators over `bottom`: the result, and two that are not.
  int answer = 2, wrong1 = 1, wrong2 = 3;
};
/// Denominators from 2 to 8. A subtraction never comes to nothing or less; an addition may pass one whole.
Sum NewSum(RandomSource& random);

/// "<frac=3/8>"; from `kMixedFrom` points a result of a whole or more is written as its whole part and what is left,
/// "1<frac=3/8>", or "2" when nothing is left.
inline constexpr int kMixedFrom = 400;
std::string ResultLabel(int numerator, int bottom, bool mixed);
/// The question on the card: the table's `lead` and the sum. A language whose words come after the sum, or round it,
/// marks its place in the lead with "#".
std::string QuestionText(const std::string& lead, const std::string& sum);

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kSteering = 10,
  kAsteroids,
  kAnswering,
  kSpeedMeter,
  kAddingTitle,
  kAddingText,
  kTopHeavyTitle,
  kTopHeavyText,
  kTopHeavyExample,
  kQuestionLead = 20,
  kSummary = 23,
  kSpeedWord
};

}  // namespace vorby::vodovadi::core_catastrophe
