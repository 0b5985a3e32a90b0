/*
 * Draws sums at random and keeps only those whose estimate can be reached both ways, then makes
 * wrong estimates to set beside the right one. Every rounding goes through one function, so the
 * sums, the distractors and the answers compared with them share the same rule for halves.
 */
#include "story/radazoz/estimation_diving/estimates.h"

#include <algorithm>
#include <cmath>

namespace vorby::radazoz::estimation_diving {

int RoundToNearest(int value, int step) {
  // The division is done in double because whole-number division would drop the half that decides
  // the rounding.
  return static_cast<int>(std::floor(static_cast<double>(value) / step + 0.5)) * step;
}

DivingSum GenerateTheNumbers(float difficulty, int largest, bool addition, RandomSource& random) {
  const float low = difficulty * 10, high = difficulty * static_cast<float>(largest);
  for (;;) {
    int first = static_cast<int>(random.Real(low, high)), second = static_cast<int>(random.Real(low, high));
    if (!addition && first < second) std::swap(first, second);
    const DivingSum sum{first, second, addition};
    // 14 + 14 is drawn again: 28 rounds to 30, but 10 + 10 gives 20.
    if (sum.estimate() > 0 && sum.methodsAgree()) return sum;
  }
}

int Distractor(const DivingSum& sum, float difficulty, int largest, RandomSource& random) {
  const int step = sum.a <= 100 || sum.b <= 100 ? 10 : 100;
  const int highest = static_cast<int>(difficulty * static_cast<float>(largest));
  for (;;) {
    const int wrong = RoundToNearest(random.Between(step, highest), step);
    if (wrong != sum.estimate() && wrong > 0) return wrong;
  }
}

bool IsInverse(const DivingSum& sum, int x, int y, int z) {
  if (x == sum.exact() && y == sum.b && z == sum.a) return true;
  // Takes either order of the parts: for 42 + 19 = 61, both 61 − 19 = 42 and 61 − 42 = 19 pass.
  return sum.addition ? z == x - y : z == x + y;
}

float AfterRightEstimate(float difficulty, float easiest, float hardest) {
  return difficulty < hardest ? difficulty + 0.5f : easiest;
}

DivingSum SeaSum(RandomSource& random) {
  for (;;) {
    const int a = random.Between(10, 499), b = random.Between(10, 499);
    // The difference is b itself, so it is at least 10 and never negative.
    const DivingSum sum = random.Chance() ? DivingSum{a, b, true} : DivingSum{a + b, a, false};
    if (sum.methodsAgree()) return sum;
  }
}

int WrongEstimate(int answer, RandomSource& random) {
  const bool tens = answer < 100 || random.Between(0, 2) == 1;
  const int step = tens ? 10 : 100, digit = answer / step % 10;
  // A lowered digit stays at 1 or more, so 370 changed in its tens gives 310 to 360, and an answer
  // of 10 can't become 0.
  if (random.Chance() && digit > 1) return answer - step * random.Between(1, digit - 1);
  if (digit < 9) return answer + step * random.Between(1, 9 - digit);
  // Reached only with a digit of 9, which can't be raised without a carry.
  return answer - step * random.Between(1, 8);
}

int BubbleDeal::Next(int answer, RandomSource& random) {
  // The answer counts as dealt from the start, and holds for the whole three, so call NewThree
  // when the sum changes.
  if (ratio_.empty()) ratio_ = {false, false, true}, dealt_ = {answer};
  const int drawn = random.Index(ratio_);
  const bool right = ratio_[drawn];
  ratio_.erase(ratio_.begin() + drawn);
  if (right) return answer;
  int wrong = WrongEstimate(answer, random);
  while (std::find(dealt_.begin(), dealt_.end(), wrong) != dealt_.end()) wrong = WrongEstimate(answer, random);
  dealt_.push_back(wrong);
  return wrong;
}

}  // namespace vorby::radazoz::estimation_diving
