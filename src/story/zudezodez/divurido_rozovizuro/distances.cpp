#include "story/zudezodez/divurido_rozovizuro/distances.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "story/common/spoken_number.h"

namespace vorby::zudezodez::divurido_rozovizuro {
namespace {

/// Draws for one distance before giving up on it. A round of seven finds room in all but a few starts in a million.
constexpr int kDrawsPerDistance = 200;

bool FarFromAll(float distance, const std::vector<float>& others, float spacing) {
  for (const float other : others) {
    if (distance > other - spacing && distance < other + spacing) return false;
  }
  return true;
}

}  // namespace

float DrawDistance(RandomSource& random, float low, float high) {
  return static_cast<float>(RoundHalfEven(random.Real(low, high), 1));
}

std::vector<float> SpreadDistances(RandomSource& random, int count, std::optional<float> first, float spacing) {
  std::vector<float> placed;
  if (first && count > 0) placed.push_back(*first);
  while (std::ssize(placed) < count) {
    std::optional<float> found;
    for (int draw = 0; draw < kDrawsPerDistance && !found; ++draw) {
      const float distance = DrawDistance(random);
      if (FarFromAll(distance, placed, spacing)) found = distance;
    }
    if (!found) break;
    placed.push_back(*found);
  }
  return placed;
}

int LabelMetres(float distance) {
  return static_cast<int>(std::floor(std::round(distance * kMetresPerStep) / 100)) * 100;
}

std::string LabelText(int metres, bool kilometres) {
  return kilometres ? FloatText(metres / 1000.0) + "km" : WithCommas(metres) + "m";
}

std::string SpokenDistance(int metres, bool kilometres) {
  const std::string whole = Join(story::SpokenNumberWords(kilometres ? metres / 1000 : metres), " ");
  if (!kilometres) return whole + (metres == 1 ? " metre" : " metres");
  // Labels are in whole hundreds of metres, so a tenth of a kilometre is the one decimal.
  const int tenths = metres % 1000 / 100;
  if (tenths == 0) return whole + (metres == 1000 ? " kilometre" : " kilometres");
  return whole + " point " + Join(story::SpokenNumberWords(tenths), " ") + " kilometres";
}

Verdict Judge(int shotMetres, bool shotInKilometres, int targetMetres, bool targetInKilometres) {
  if (shotInKilometres == targetInKilometres) return Verdict::SameUnit;
  return shotMetres == targetMetres ? Verdict::Right : Verdict::WrongDistance;
}

}  // namespace vorby::zudezodez::divurido_rozovizuro
