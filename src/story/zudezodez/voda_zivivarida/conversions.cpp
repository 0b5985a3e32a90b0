/*
 * Draws the questions, converts them and checks the answers from one table, so that the three
 * can't disagree.
 */
#include "story/zudezodez/voda_zivivarida/conversions.h"

namespace vorby::zudezodez::voda_zivivarida {
namespace {

struct Pair {
  TimeType answer;
  int multiply, divide;
};
// Indexed by TimeType, so the rows must stay in the enum's order: the first, for Seconds, is
// answered in minutes.
constexpr Pair kPairs[kTimeTypes] = {
    {TimeType::Minutes, 1, 60}, {TimeType::Seconds, 60, 1}, {TimeType::Minutes, 60, 1}, {TimeType::Hours, 24, 1},
    {TimeType::Days, 7, 1},     {TimeType::Years, 1, 12},   {TimeType::Months, 12, 1},
};
constexpr int kMost = 4;

const Pair& PairOf(TimeType unit) { return kPairs[static_cast<int>(unit)]; }

}  // namespace

GemQuestion RandomQuestion(RandomSource& random) {
  GemQuestion question;
  question.unit = static_cast<TimeType>(random.Between(0, kTimeTypes - 1));
  // A unit that is divided is drawn as a whole number of the larger one.
  question.amount = random.Between(1, kMost) * PairOf(question.unit).divide;
  question.ahead = random.Between(0, 1) == 1;
  return question;
}

TimeType AnswerUnit(TimeType unit) { return PairOf(unit).answer; }

int Converted(const GemQuestion& question) {
  const Pair& pair = PairOf(question.unit);
  // Multiplies before dividing, in whole numbers: 24 months give 24 * 1 / 12 = 2 years. Nothing is
  // cut off, because RandomQuestion draws multiples of the divisor.
  return question.amount * pair.multiply / pair.divide;
}

bool IsRight(const GemQuestion& question, int typed, TimeType unit, bool ahead) {
  return ahead == question.ahead && unit == AnswerUnit(question.unit) && typed == Converted(question);
}

}  // namespace vorby::zudezodez::voda_zivivarida
