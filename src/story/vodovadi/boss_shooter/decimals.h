// The maths of the boss shooter: multiplying a decimal by 100 or 1,000 and dividing a whole number by 100 or 1,000,
// and the wrong answers that fly beside the right one. Every value is held in whole thousandths, so that no rounding of
// a float can make a wrong answer equal to the right one, or the right one unequal to itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::boss_shooter {

/// A value in thousandths: 450 is 0.45.
using Thousandths = long;

/// The score from which the numbers grow: tenths become hundredths, and then thousandths.
inline constexpr int kHarderFrom = 400, kHardestFrom = 600;

struct DecimalQuestion {
  bool divide = false;
  /// The decimal multiplied, or the whole number divided, in thousandths.
  Thousandths first = 400;
  /// 100 or 1,000.
  int by = 100;
  Thousandths answer() const { return divide ? first / by : first * by; }
};

/// "0.4 × 100 = ?" or "45 ÷ 100 = ?", as hard as the score asks; its text as the pupil's language writes it.
DecimalQuestion NewDecimalQuestion(int score, RandomSource& random);
std::string QuestionText(const DecimalQuestion& question);

/// The three numbers that the launchers fire, in a random order: the answer, and the two that a child gets by moving
/// the point one place too far, each way (or a tenth more or less, where the thousandths cannot hold a tenth of it).
/// So no two are alike, and none gives the answer away by its look.
std::vector<Thousandths> FiredAnswers(const DecimalQuestion& question, RandomSource& random);

/// The shortest plain decimal, with the pupil's decimal mark: 450 is "0.45" (or "0,45"), 30000 is "30".
std::string DecimalText(Thousandths value);

}  // namespace vorby::vodovadi::boss_shooter
