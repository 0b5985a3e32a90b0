#include "story/vodovadi/boss_shooter/decimals.h"

#include "engine/core/numbers.h"

namespace vorby::vodovadi::boss_shooter {
namespace {

constexpr Thousandths kOne = 1000;
constexpr int kFarthestMiss = 3, kMostTries = 20;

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
  // A near miss in the answer's last place, written with as many digits, so that only the sum tells them apart:
  // 0.28 gives 0.27 or 0.31, and 70 gives 60 or 90.
  const Thousandths answer = question.answer();
  Thousandths place = 1;
  while (answer % (place * 10) == 0) place *= 10;
  const size_t length = DecimalText(answer).size();
  for (int tries = 0; tries < kMostTries; ++tries) {
    const Thousandths wrong = answer + (random.Chance() ? 1 : -1) * random.Between(1, kFarthestMiss) * place;
    if (wrong > 0 && DecimalText(wrong).size() == length) return wrong;
  }
  return answer + place;
}

std::string DecimalText(Thousandths value) { return FloatText(static_cast<double>(value) / kOne); }

}  // namespace vorby::vodovadi::boss_shooter
