#include "story/zudezodez/zezozire_zavud/day.h"

#include <cstdlib>
#include <utility>

namespace vorby::zudezodez::zezozire_zavud {
namespace {

constexpr int kEarliestStart = 9, kLatestStart = 13, kEarliestEnd = 14, kLatestEnd = 21, kLongest = 8;
constexpr int kNoon = 12;

}  // namespace

PairKinds DrawPairKinds(RandomSource& random) {
  switch (random.Between(0, 2)) {
    case 0:
      return {CardKind::Start, CardKind::End};
    case 1:
      return {CardKind::Start, CardKind::Duration};
    default:
      return {CardKind::End, CardKind::Duration};
  }
}

int DrawCardNumber(CardKind kind, RandomSource& random) {
  switch (kind) {
    case CardKind::Start:
      return random.Between(kEarliestStart, kLatestStart);
    case CardKind::End:
      return random.Between(kEarliestEnd, kLatestEnd);
    case CardKind::Duration:
      break;
  }
  return random.Between(1, kLongest);
}

TwelveHour ToTwelveHour(int hour24) {
  const int hour = hour24 % kNoon == 0 ? kNoon : hour24 % kNoon;
  return {hour, hour24 % 24 < kNoon ? "am" : "pm"};
}

std::string TimeText(int hour24) {
  const TwelveHour time = ToTwelveHour(hour24);
  return std::to_string(time.hour) + time.half;
}

PairQuestion QuestionFor(CardKind a, int numberA, CardKind b, int numberB) {
  if (a > b) {
    std::swap(a, b);
    std::swap(numberA, numberB);
  }
  PairQuestion question{};
  if (a == CardKind::Start && b == CardKind::End) {
    question = {Asked::HowLong, numberA, numberB, 0, {std::abs(numberB - numberA), ""}};
  } else if (a == CardKind::Start) {
    question = {Asked::WhenItEnds, numberA, 0, numberB, ToTwelveHour(numberA + numberB)};
  } else {
    question = {Asked::WhenItBegan, 0, numberA, numberB, ToTwelveHour(numberA - numberB)};
  }
  return question;
}

}  // namespace vorby::zudezodez::zezozire_zavud
