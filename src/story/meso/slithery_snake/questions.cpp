/*
 * Draws a kind of calculation from a range that grows with the score, then the two numbers for it.
 */
#include "story/meso/slithery_snake/questions.h"

#include <algorithm>

namespace vorby::meso::slithery_snake {
namespace {

constexpr int kAllowedValues[] = {2, 3, 4, 5, 8};
constexpr int kPointsPerKind = 160;

struct QuestionKind {
  WrittenCalculation (*make)(int number, int by);
  int least, most;
};
constexpr QuestionKind kKinds[] = {
    {TableFact, 1, 9}, {ExpandedMethod, 10, 98}, {ShortMethod, 10, 98}, {CompactMethod, 10, 98}, {DivisionFact, 1, 8},
};

}  // namespace

WrittenCalculation NewQuestion(int score, RandomSource& random) {
  // At 640 points the draw is 0 to 3, and from 800 it can reach division. At 1600 the draws 4 to 9
  // all become division, six of the ten.
  const int drawn = random.Range(0, score / kPointsPerKind);
  const QuestionKind& kind = kKinds[std::min<int>(drawn, std::size(kKinds) - 1)];
  const int by = random.Pick(kAllowedValues);
  return kind.make(random.Between(kind.least, kind.most), by);
}

}  // namespace vorby::meso::slithery_snake
