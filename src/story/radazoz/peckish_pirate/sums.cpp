#include "story/radazoz/peckish_pirate/sums.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "story/radazoz/common/additions_sheet.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::peckish_pirate {
namespace {

constexpr int kMostForARightCut = 60, kWrongCutCost = 75;

/// The second number has one, two or three digits, as often as each other.
int SecondNumber(RandomSource& random, int digits, int most) {
  switch (digits) {
    case 1:
      return random.Between(1, 9);
    case 2:
      return random.Between(10, 99);
    default:
      return random.Between(100, std::max(100, most));
  }
}

}  // namespace

PirateSum SpawnQuestion(RandomSource& random) {
  PirateSum sum{.subtract = random.Chance()};
  const int digits = random.Between(1, 3);
  if (sum.subtract) {
    sum.number1 = random.Between(101, 999);
    sum.number2 = SecondNumber(random, digits, sum.number1 - 2);
  } else {
    sum.number1 = random.Between(100, 499);
    sum.number2 = SecondNumber(random, digits, 499);
  }
  return sum;
}

int FruitNumbers::Next(const AdditionQuestion& asked, RandomSource& random) {
  if (random.Range(0, fakes_) == 0) {
    fakes_ = 3;
    return asked.answer;
  }
  --fakes_;
  return decoys_.Next(asked, random);
}

int CutPoints(bool right, int tenths) {
  return right ? std::max(0, kMostForARightCut - tenths) : std::min(0, tenths - kWrongCutCost);
}

std::string QuestionText(std::string_view table, const PirateSum& sum) {
  // The table's lines for an addition and a subtraction, with "num1" and "num2" where the numbers go.
  constexpr int kAddition = 18, kSubtraction = 19;
  const std::string line = TableText(table, 0, sum.subtract ? kSubtraction : kAddition);
  return ReplaceFirst(ReplaceFirst(line, "num1", std::to_string(sum.number1)), "num2", std::to_string(sum.number2));
}

}  // namespace vorby::radazoz::peckish_pirate
