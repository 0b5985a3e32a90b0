#include "story/vodovadi/boss_shooter/decimals.h"

#include "engine/core/numbers.h"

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
    question.first = (score < kHarderFrom    ? random.Between(10, 98)
                      : score < kHardestFrom ? random.Between(101, 998)
                                             : random.Between(111, 998)) *
                     kOne;
    return question;
  }
  question.first = SmallDecimal(score, random);
  question.by = score < kHarderFrom || random.Chance() ? 100 : 1000;
  return question;
}

std::string QuestionText(const DecimalQuestion& question) {
  return DecimalText(question.first) + (question.divide ? " ÷ " : " x ") + std::to_string(question.by) + " = ?";
}

Thousandths WrongAnswer(const DecimalQuestion& question, int score, RandomSource& random) {
  for (;;) {
    Thousandths wrong = 0;
    if (question.divide) {
      wrong = SmallDecimal(score, random);
    } else if (score < kHarderFrom) {
      wrong = random.Between(1, 100) * kOne;
    } else {
      wrong = (random.Chance() ? random.Between(10, 100) : random.Between(100, 1000)) * kOne;
    }
    if (wrong != question.answer()) return wrong;
  }
}

std::string DecimalText(Thousandths value) { return FloatText(static_cast<double>(value) / kOne); }

}  // namespace vorby::vodovadi::boss_shooter
