/*
 * Draws a sum with its answer and two wrong results, all numerators over one denominator, and
 * writes results and question as label text.
 */
#include "story/vodovadi/core_catastrophe/sums.h"

#include "engine/core/strings.h"

namespace vorby::vodovadi::core_catastrophe {

Sum NewSum(RandomSource& random) {
  Sum sum;
  sum.bottom = random.Between(2, 8);
  sum.subtract = random.Chance();
  if (!sum.subtract) {
    sum.top1 = random.Between(1, sum.bottom - 1);
    sum.top2 = random.Between(1, sum.bottom - 1);
    sum.answer = sum.top1 + sum.top2;
    // Both tops are at least 1, so the answer is at least 2 and this range is never empty.
    sum.wrong1 = random.Between(1, sum.answer - 1);
    sum.wrong2 = random.Between(sum.answer + 1, sum.answer + 4);
    return sum;
  }
  // The answer runs from 1 to bottom, so 8 comes only from 9/8 − 1/8. At 1 nothing is left below
  // it and at 8 nothing above, hence their own branches.
  sum.top1 = random.Between(2, sum.bottom + 1);
  sum.top2 = random.Between(1, sum.top1 - 1);
  sum.answer = sum.top1 - sum.top2;
  // The wrong results keep to 1 to 8, one below the answer and one above where there is room.
  if (sum.answer == 1) {
    sum.wrong1 = random.Between(2, 4);
    sum.wrong2 = random.Between(5, 8);
  } else if (sum.answer == 8) {
    sum.wrong1 = random.Between(1, 3);
    sum.wrong2 = random.Between(4, 7);
  } else {
    sum.wrong1 = random.Between(1, sum.answer - 1);
    sum.wrong2 = random.Between(sum.answer + 1, 8);
  }
  return sum;
}

std::string QuestionText(const std::string& lead, const std::string& sum) {
  // A lead with "#" gets no question mark added, so it must bring its own.
  return Contains(lead, "#") ? Replace(lead, "#", sum) : lead + " " + sum + "?";
}

std::string ResultLabel(int numerator, int bottom, bool mixed) {
  // bottom must not be 0, even when mixed is false. Mixed, 11 over 8 leaves 3/8 beside a whole 1.
  const std::string fraction = "<frac=" + std::to_string(numerator % bottom) + "/" + std::to_string(bottom) + ">";
  if (!mixed || numerator < bottom) return "<frac=" + std::to_string(numerator) + "/" + std::to_string(bottom) + ">";
  const std::string whole = std::to_string(numerator / bottom);
  return numerator % bottom == 0 ? whole : whole + fraction;
}

}  // namespace vorby::vodovadi::core_catastrophe
