/*
 * Works out, from its arguments alone and with no stored state, the numbers on a set of eggs, the
 * count shown so far and the time an egg stays up.
 */
#include "story/vevuzi/dudid_u_riri/hatchery.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::vevuzi::dudid_u_riri {
namespace {

struct Band {
  int upTo;  ///< the highest score of the band
  float counting, answering;
};
constexpr Band kBands[] = {{150, 2.5f, 2.5f}, {300, 2, 2.25f}, {450, 1.5f, 2}, {600, 1, 1.75f}};
constexpr Band kTop{0, 0.5f, 1.5f};
constexpr int kShownInTrail = 4;

}  // namespace

std::array<int, kEggsPerSet> EggNumbers(int multiple, int hatched) {
  const int right = multiple * (hatched + 1);
  return {right - 1, right, right + 1};
}

std::string CountedSoFar(int multiple, int hatched) {
  std::string trail;
  // With 5 hatched in fours, k runs from 2 to 5 and gives 8, 12, 16, 20.
  for (int k = std::max(0, hatched - kShownInTrail + 1); k <= hatched; ++k) {
    if (!trail.empty()) trail += ", ";
    trail += NumberMarks(WithCommas(multiple * k));
  }
  return hatched < kRightPerMultiple ? trail + ", ?" : trail;
}

float EggSeconds(int score, bool carriesAnswers) {
  // The first band that fits wins, so upTo must rise: 150 takes the first, 151 the second, and 601
  // falls through to kTop.
  for (const Band& band : kBands) {
    if (score <= band.upTo) return carriesAnswers ? band.answering : band.counting;
  }
  return carriesAnswers ? kTop.answering : kTop.counting;
}

}  // namespace vorby::vevuzi::dudid_u_riri
