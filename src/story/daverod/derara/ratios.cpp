/*
 * Makes ratio questions by scaling a small ratio, and mixes their answers with random decoys.
 */
#include "story/daverod/derara/ratios.h"

#include <fmt/format.h>
#include "texts/text_reader.h"

namespace vorby::daverod::derara {
namespace {

constexpr int kFurthestDecoyAbove = 4;

}  // namespace

std::string RatioQuestion::text() const {
  return fmt::format(fmt::runtime(OwnText("{}:{} is equivalent to {}:?")), given.first, given.second, equivalent.first);
}

RatioQuestion NewRatioQuestion(RandomSource& random) {
  const int first = random.Between(1, 3);
  // The second part is always the larger. 2:3 with factor 4 gives 8:12, so the answer is 12 or,
  // the other way round, 3.
  const Ratio simple{first, random.Between(first + 1, 5)};
  const int factor = random.Between(2, 4);
  const Ratio scaled{simple.first * factor, simple.second * factor};
  return random.Chance() ? RatioQuestion{simple, scaled} : RatioQuestion{scaled, simple};
}

int BubbleNumbers::Next(int answer, RandomSource& random) {
  if (random.Range(0, jokes_) == 0) {
    jokes_ = kLongestWait;
    return answer;
  }
  // Each miss narrows the draw, making the answer likelier. A decoy may equal the answer by chance
  // without resetting this.
  --jokes_;
  return random.Between(1, answer + kFurthestDecoyAbove);
}

}  // namespace vorby::daverod::derara
