#include "story/zudezodez/zirevadi_dade/questions.h"

#include <algorithm>
#include <cmath>

namespace vorby::zudezodez::zirevadi_dade {
namespace {

/// January, February twice, then March to December.
constexpr std::array<int, 13> kMonthDays{31, 28, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kSecondsInAMinute = 60, kDaysInARegularYear = 365, kDaysInALeapYear = 366;

}  // namespace

bool TimeQuestion::Accepts(std::string_view typed) const {
  return std::find(accepted.begin(), accepted.end(), typed) != accepted.end();
}

TimeQuestion QuestionAt(int index) {
  TimeQuestion question{.index = index};
  if (index == kMinute) {
    question.number = kSecondsInAMinute;
  } else if (index <= kLastMonth) {
    question.number = kMonthDays.at(index - kFirstMonth);
  } else {
    question.number = index == kRegularYear ? kDaysInARegularYear : kDaysInALeapYear;
  }
  const std::string digits = question.digits();
  question.accepted = {digits};
  // A two-digit answer may be typed with a 0 in front, as the keypad takes three digits.
  if (digits.size() == 2) question.accepted.push_back("0" + digits);
  return question;
}

TimeQuestion DrawQuestion(RandomSource& random) {
  switch (random.Between(0, 3)) {
    case 0:
      return QuestionAt(kMinute);
    case 2:
      return QuestionAt(random.Between(kRegularYear, kLeapYear));
    default:
      return QuestionAt(random.Between(kFirstMonth, kLastMonth));
  }
}

std::array<int, 3> DrawAnswerPins(RandomSource& random) {
  return {random.Between(0, 7), random.Between(8, 15), random.Between(16, 23)};
}

std::array<int, kPins> BoardDigits(RandomSource& random, const TimeQuestion& question,
                                   const std::array<int, 3>& answerPins) {
  std::array<int, kPins> digits{};
  for (int& digit : digits) digit = random.Between(0, 9);
  const std::string answer = question.digits();
  for (size_t i = 0; i < answer.size(); ++i) digits.at(answerPins.at(i)) = answer[i] - '0';
  return digits;
}

std::array<Vec2, kPins> BoardLayout(int board) {
  struct Shape {
    std::array<int, 6> rows;  ///< pins in each row, from the top
    float spacing;            ///< between neighbours in a row
    float rowStep;            ///< between rows
  };
  // Each row a pin longer or shorter than the next, so that its pins stand between theirs; the top rows narrow enough
  // that a ball can be aimed straight at each of their pins.
  constexpr std::array<Shape, kBoards> kShapes{{
      {{2, 3, 4, 5, 6, 5}, 2.4f, 1.45f},
      {{3, 4, 5, 4, 5, 4}, 2.6f, 1.45f},
      {{3, 4, 5, 6, 7, 0}, 2.7f, 1.6f},
      {{4, 5, 4, 5, 4, 3}, 2.3f, 1.45f},
  }};
  const Shape& shape = kShapes.at(board);
  std::array<Vec2, kPins> pins{};
  int i = 0;
  for (int row = 0; row < std::ssize(shape.rows); ++row) {
    const int count = shape.rows[row];
    for (int k = 0; k < count; ++k, ++i) pins.at(i) = {(k - (count - 1) / 2.f) * shape.spacing, -row * shape.rowStep};
  }
  return pins;
}

}  // namespace vorby::zudezodez::zirevadi_dade
