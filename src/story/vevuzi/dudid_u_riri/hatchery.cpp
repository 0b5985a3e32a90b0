#include "story/vevuzi/dudid_u_riri/hatchery.h"

namespace vorby::vevuzi::dudid_u_riri {
namespace {

struct Band {
  int upTo;  ///< the highest score of the band
  float counting, answering;
};
constexpr Band kBands[] = {{150, 2.5f, 2.5f}, {300, 2, 2.25f}, {450, 1.5f, 2}, {600, 1, 1.75f}};
constexpr Band kTop{0, 0.5f, 1.5f};

}  // namespace

std::array<int, kEggsPerSet> EggNumbers(int multiple, int hatched) {
  const int right = multiple * (hatched + 1);
  return {right - 1, right, right + 1};
}

float EggSeconds(int score, bool carriesAnswers) {
  for (const Band& band : kBands) {
    if (score <= band.upTo) return carriesAnswers ? band.answering : band.counting;
  }
  return carriesAnswers ? kTop.answering : kTop.counting;
}

}  // namespace vorby::vevuzi::dudid_u_riri
