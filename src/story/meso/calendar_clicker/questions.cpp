/*
 * Draws a division by picking the divisor and quotient first and multiplying them, so it always
 * comes out whole.
 */
#include "story/meso/calendar_clicker/questions.h"

#include <algorithm>
#include <array>

namespace vorby::meso::calendar_clicker {
namespace {

/// Between them they hold every product that can be drawn.
using Face = std::array<int, 10>;
constexpr Face kOddFace{15, 16, 18, 20, 24, 28, 32, 40, 56, 72};
constexpr Face kEvenFace{15, 16, 18, 21, 27, 30, 36, 48, 64, 80};

}  // namespace

LockQuestion DrawDivision(RandomSource& random) {
  const int divisor = random.Pick({3, 4, 8}), quotient = DrawQuotient(divisor, random);
  const int product = divisor * quotient;
  // A product on both faces takes the first: 15 uses kOddFace, while 21 is only on kEvenFace.
  const Face& face = std::count(kOddFace.begin(), kOddFace.end(), product) > 0 ? kOddFace : kEvenFace;
  return {true, quotient, product, divisor, {face.begin(), face.end()}};
}

}  // namespace vorby::meso::calendar_clicker
