/*
 * Makes divisions that can be solved: it picks a target, multiplies it by a divisor and fills the
 * new wheel round that product.
 */
#include "story/meso/combination_challenge/questions.h"

#include <algorithm>
#include <set>

namespace vorby::meso::combination_challenge {
namespace {

constexpr int kLastTable = 12;
constexpr size_t kFaceSize = 12;

}  // namespace

LockQuestion DrawDivision(const std::vector<int>& lastFace, RandomSource& random) {
  const int table = random.Between(1, kLastTable), quotient = DrawQuotient(table, random);
  // Drawing 3 and 5 gives 15, which is on the first face, so the target is 5; 7 and 2 give 14,
  // which is not, so the target is 7.
  const bool onTheWheel = std::find(lastFace.begin(), lastFace.end(), table * quotient) != lastFace.end();
  const int target = onTheWheel ? quotient : table, divisor = random.Between(1, kLastTable);

  // The answer goes in first, so it is there to be found. The set drops repeated products and
  // leaves the face in rising order.
  std::set<int> face{target * divisor};
  while (face.size() < kFaceSize) {
    const int factor = random.Between(1, kLastTable);
    face.insert(factor * random.Between(1, kLastTable));
  }
  return {true, target, target * divisor, divisor, {face.begin(), face.end()}};
}

}  // namespace vorby::meso::combination_challenge
