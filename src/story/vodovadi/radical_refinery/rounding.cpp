/*
 * Works out the cubes' numbers and the pace from the score, and the barrels from a chance that
 * ToxicOdds carries from drop to drop.
 */
#include "story/vodovadi/radical_refinery/rounding.h"

#include <fmt/format.h>

namespace vorby::vodovadi::radical_refinery {
namespace {

constexpr int kHigherRange = 100;

}  // namespace

Scrap NewScrap(int score, RandomSource& random) {
  const int whole = score < kHigherRange ? random.Between(1, 8) : random.Between(1, 98);
  return {whole * 10 + random.Between(1, 8)};
}

std::string ScrapLabel(Scrap scrap, const std::string& decimalSign) {
  return fmt::format("{}{}{}", scrap.tenths / 10, decimalSign, scrap.tenths % 10);
}

float DropGap(int score) {
  const float gap = 8 - static_cast<float>(score) / 100;
  return gap <= 2 ? 2.5f : gap;
}

float BeltSpeed(float baseSpeed, int score) { return baseSpeed + static_cast<float>(score) / 1500; }

// From 30, four cubes in a row bring the chance to 110, above any roll, so the fifth drop is a
// barrel; a barrel at 30 leaves -10, so a cube follows.
bool ToxicOdds::NextIsToxic(RandomSource& random) {
  const bool toxic = chance_ > static_cast<float>(random.Between(0, 100));
  chance_ += toxic ? -40 : 20;
  return toxic;
}

}  // namespace vorby::vodovadi::radical_refinery
