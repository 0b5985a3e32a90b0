#include "story/vevuzi/rivadoza_zevo/eggs.h"

#include "story/vevuzi/common/roman.h"

namespace vorby::vevuzi::rivadoza_zevo {

RomanQuestion QuestionFor(int number, bool year) {
  return {.number = number, .year = year, .numeral = ToRoman(number)};
}

RomanQuestion DrawQuestion(RandomSource& random) {
  constexpr int kNumberKinds = 2, kKinds = 3;
  if (random.Between(0, kKinds - 1) < kNumberKinds) return QuestionFor(random.Between(1, 1000), false);
  return QuestionFor(random.Between(1990, 2020), true);
}

std::array<int, 4> DrawAnswerPins(RandomSource& random) {
  return {random.Between(0, 1), random.Between(2, 4), random.Between(5, 7), random.Between(8, 10)};
}

std::array<int, kPins> BoardDigits(RandomSource& random, const RomanQuestion& question,
                                   const std::array<int, 4>& answerPins) {
  std::array<int, kPins> digits{};
  for (int& digit : digits) digit = random.Between(0, 9);
  const std::string answer = question.answer();
  for (size_t i = 0; i < answer.size() && i < answerPins.size(); ++i) digits.at(answerPins[i]) = answer[i] - '0';
  return digits;
}

std::array<Vec2, kPins> BoardLayout() {
  // Each row a pin longer or shorter than the next, so that its pins stand between theirs and a ball can be aimed at
  // every one of them. The rows stand close enough to leave a strip for the hints between the lowest eggs and the
  // cart's top.
  constexpr std::array<int, 4> kRows{2, 3, 4, 2};
  constexpr float kSpacing = 3.2f, kRowStep = 1.85f;
  std::array<Vec2, kPins> pins{};
  int i = 0;
  for (int row = 0; row < std::ssize(kRows); ++row) {
    const int count = kRows[row];
    // The last row stands under the gaps of the one above, two apart.
    const float spacing = row == std::ssize(kRows) - 1 ? 2 * kSpacing : kSpacing;
    for (int k = 0; k < count; ++k, ++i) pins.at(i) = {(k - (count - 1) / 2.f) * spacing, -row * kRowStep};
  }
  return pins;
}

int AimSector(float degrees) {
  constexpr float kBounds[] = {-40, -20, -5, 5, 20, 40};
  int sector = 0;
  for (const float bound : kBounds) sector += degrees >= bound;
  return sector;
}

}  // namespace vorby::vevuzi::rivadoza_zevo
