/*
 * Stateless helpers in which BinOf undoes EquivalentOf, giving back the unit that the fraction was
 * drawn for if a bin bears it.
 */
#include "story/vodovadi/moving_metal/fractions.h"

#include <cmath>

namespace vorby::vodovadi::moving_metal {
namespace {

constexpr int kLeastFactor = 2, kGreatestFactor = 5;
constexpr int kRightPoints = 75, kBonusStagePoints = 125, kWrongPoints = -75;
constexpr int kBonusStage = 3;

}  // namespace

MetalFraction EquivalentOf(int unit, RandomSource& random) {
  const int factor = random.Between(kLeastFactor, kGreatestFactor);
  return {factor, factor * unit};
}

int BinOf(MetalFraction fraction) {
  // The numerator is tested first, since a remainder by zero is undefined; 3/12 leaves none and
  // gives 4, while 2/5 leaves 1 and gets 0.
  if (fraction.numerator <= 0 || fraction.denominator % fraction.numerator != 0) return 0;
  const int unit = fraction.denominator / fraction.numerator;
  return unit >= kFirstBin && unit <= kLastBin ? unit : 0;
}

std::string MetalLabel(MetalFraction fraction, bool onOneLine) {
  if (onOneLine) return std::to_string(fraction.numerator) + " / " + std::to_string(fraction.denominator);
  return "<frac=" + std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator) + ">";
}

int PointsFor(bool right, int stage) {
  if (!right) return kWrongPoints;
  return stage == kBonusStage ? kBonusStagePoints : kRightPoints;
}

bool WithinPull(Vec3 magnet, Vec3 down, Vec3 piece) {
  const Vec3 towards = piece - magnet;
  const float distance = Length(towards);
  if (distance > kMagnetReach) return false;
  // At no distance there is no direction, and the division below would be by zero.
  if (distance == 0) return true;
  const float cosine = Dot(towards, Normalised(down)) / distance;
  // A cosine falls as its angle grows, so a greater one lies inside the cone.
  return cosine > std::cos(kMagnetCone * kRadiansPerDegree);
}

}  // namespace vorby::vodovadi::moving_metal
