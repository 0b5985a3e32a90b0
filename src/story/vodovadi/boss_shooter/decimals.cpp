#include "story/vodovadi/boss_shooter/decimals.h"

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::vodovadi::boss_shooter {
namespace {

constexpr Thousandths kOne = 1000;

/// Tenths, hundredths or thousandths between 0.1 and 0.999, as fine as the score asks.
Thousandths SmallDecimal(int score, RandomSource& random) {
  if (score < kHarderFrom) return random.Between(1, 9) * 100;
  if (score < kHardestFrom) return random.Between(11, 99) * 10;
  return random.Between(111, 999);
}

}  // namespace

DecimalQuestion NewDecimalQuestion(int score, RandomSource& random) {
  DecimalQuestion question;
  question.divide = random.Chance();
  if (question.divide) {
    // The whole number over 100 below 400 gives hundredths below 1, from 400 hundredths above 1, from 600 thousandths.
    question.by = score < kHardestFrom ? 100 : 1000;
    // No whole hundreds over 100: the answer, a single digit, would be the one number of its length among the slips
    // of the point.
    int whole = 0;
    do {
      whole = score < kHarderFrom    ? random.Between(10, 98)
              : score < kHardestFrom ? random.Between(101, 998)
                                     : random.Between(111, 998);
    } while (question.by == 100 && whole % 100 == 0);
    question.first = whole * kOne;
    return question;
  }
  question.first = SmallDecimal(score, random);
  question.by = score < kHarderFrom || random.Chance() ? 100 : 1000;
  return question;
}

std::string QuestionText(const DecimalQuestion& question) {
  return DecimalText(question.first) + (question.divide ? " ÷ " : " × ") + std::to_string(question.by) + " = ?";
}

std::vector<Thousandths> FiredAnswers(const DecimalQuestion& question, RandomSource& random) {
  constexpr Thousandths kPlace = 10, kTenth = 100;
  const Thousandths answer = question.answer();
  // Where a tenth of the answer would need a fourth place, a tenth more or less stands in for that slip.
  const Thousandths otherWay = answer % kPlace == 0 ? answer / kPlace
                               : answer > kTenth    ? answer - kTenth
                                                    : answer + kTenth;
  std::vector<Thousandths> fired = {answer, answer * kPlace, otherWay};
  random.Shuffle(fired);
  return fired;
}

std::string DecimalText(Thousandths value) { return NumberMarks(FloatText(static_cast<double>(value) / kOne)); }

}  // namespace vorby::vodovadi::boss_shooter
