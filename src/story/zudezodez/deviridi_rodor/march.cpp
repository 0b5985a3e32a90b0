/*
 * Works out the march's numbers without keeping state: spots are drawn in steps, then read as
 * label values and scored against the counter. ArrivalDistance picks far or near ground and leaves
 * near draws to FreeDistance. The caller owns the distance lists and the random source.
 */
#include "story/zudezodez/deviridi_rodor/march.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::zudezodez::deviridi_rodor {
namespace {

/// Draws for one spot before the ground counts as full.
constexpr int kDraws = 200;
// In steps: 21.6 to about 31.9.
constexpr float kArrivalNear = 1.2f * kFarthest, kArrivalFar = 1.77f * kFarthest;
constexpr int kFirstTurn = 15, kShortestTurn = 3;
constexpr float kLabelLead = 100, kMetresPerStep = 500;
constexpr float kClose = 0.5f;
constexpr int kExactPoints = 75, kRoughPoints = 25;

float OneDecimal(double value) { return static_cast<float>(RoundHalfEven(value, 1)); }

bool Crowded(float distance, const std::vector<float>& others) {
  return std::any_of(others.begin(), others.end(),
                     [distance](float other) { return distance > other - kSpacing && distance < other + kSpacing; });
}

}  // namespace

std::optional<float> FreeDistance(RandomSource& random, const std::vector<float>& used) {
  for (int draw = 0; draw < kDraws; ++draw) {
    // Rounded before the test, so the spot checked is the one returned.
    const float distance = OneDecimal(random.Real(kNearest, kFarthest));
    if (!Crowded(distance, used)) return distance;
  }
  return std::nullopt;
}

bool AnyOnTheNearGround(const std::vector<float>& potatoes) {
  // A potato placed at the far end of it may stand a hair beyond it, as its steps are counted back from its x.
  constexpr float kHair = 0.01f;
  // With no lower bound, a potato at the villa still counts; an empty list gives false.
  return std::any_of(potatoes.begin(), potatoes.end(), [](float steps) { return steps <= kFarthest + kHair; });
}

std::optional<float> ArrivalDistance(RandomSource& random, const std::vector<float>& potatoes,
                                     const std::vector<float>& used) {
  // Checked against present positions, so spots since vacated can be drawn again.
  if (!AnyOnTheNearGround(potatoes)) return FreeDistance(random, potatoes);
  const float far = OneDecimal(random.Real(kArrivalNear, kArrivalFar));
  if (!Crowded(far, potatoes)) return far;
  return FreeDistance(random, used);
}

// Integer division drops part hundreds: 250 gives 13 s, and 1200 reaches the floor.
int TurnSeconds(int score) { return std::max(kFirstTurn - score / 100, kShortestTurn); }

float LabelValue(float steps, bool kilometres) {
  double metres = steps * kMetresPerStep + kLabelLead;
  // From here `metres` holds thousandths of a mile: 8 steps make 4100 m, about 2548, which reads
  // 2.5.
  if (!kilometres) metres /= kKilometresPerMile;
  return static_cast<float>(RoundHalfEven(metres / 100, 0) * 100 / 1000);
}

std::string DistanceText(float value, bool kilometres) {
  return Units(NumberMarks(FixedText(value, 1)) + (kilometres ? " km" : " mi"));
}

float Converted(float value, bool fromKilometres) {
  return static_cast<float>(fromKilometres ? value / kKilometresPerMile : value * kKilometresPerMile);
}

int PointsFor(float counter, float label, bool labelInKilometres) {
  // The bound is strict: for 8.0 km (about 4.97 mi), 4.5 earns 75 but 5.5 earns 25.
  return std::abs(counter - Converted(label, labelInKilometres)) < kClose ? kExactPoints : kRoughPoints;
}

}  // namespace vorby::zudezodez::deviridi_rodor
