/*
 * Works out leaf numbers, grip time and hanging point from the arguments alone, with no state kept
 * between calls.
 */
#include "story/vevuzi/deda_rezuruvu/multiples.h"

#include <algorithm>

namespace vorby::vevuzi::deda_rezuruvu {
namespace {

constexpr int kSmallDecoysFor = 3, kSmallGap = 1, kLargeGap = 10;
/// Vorby stops sliding this many points before the end of the rope.
constexpr int kPointsBelowHands = 5;

struct GripBand {
  int fromScore;
  float seconds;  ///< 0 keeps the grip as it was
};
// Highest score first, because the search stops at the first band reached.
constexpr GripBand kGripBands[] = {{400, 3}, {300, 4}, {200, 5}, {100, 0}};
constexpr float kFreshGrip = 6;

}  // namespace

int DecoyGap(int multipleIndex) { return multipleIndex < kSmallDecoysFor ? kSmallGap : kLargeGap; }

std::array<Pair, kPairs> LayOutStretch(int multiple, int multipleIndex, int stretch, RandomSource& random) {
  const int base = stretch * multiple * kPairs, gap = DecoyGap(multipleIndex);
  std::array<Pair, kPairs> pairs;
  for (int k = 0; k < kPairs; ++k) {
    // With multiple 7 and stretch 1 the base is 21, so the right numbers are 28, 35 and 42.
    const int right = base + multiple * (k + 1);
    Pair& pair = pairs[k];
    pair.strong = random.Between(0, 1) == 1 ? kBack : kFront;
    // Whichever vine is strong, the front number is one gap below the back one.
    pair.front = pair.strong == kBack ? right - gap : right;
    pair.back = pair.strong == kBack ? right : right + gap;
  }
  return pairs;
}

float GripSeconds(int score, float before) {
  for (const GripBand& band : kGripBands) {
    if (score >= band.fromScore) return band.seconds > 0 ? band.seconds : before;
  }
  return kFreshGrip;
}

int HangingPoint(int points, float grip) {
  if (points <= 0) return 0;
  const int middle = points / 2;
  // With 20 points and grip 0.5 the slide is 2.5, cut to 2, giving point 12. Short ropes can make
  // it negative, hence the floor of 0 below.
  const int slide = static_cast<int>((1 - std::clamp(grip, 0.f, 1.f)) * (points - middle - kPointsBelowHands));
  return std::clamp(middle + std::max(slide, 0), 0, points - 1);
}

}  // namespace vorby::vevuzi::deda_rezuruvu
