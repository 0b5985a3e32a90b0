#include "story/reravezud/banana_bait/angles.h"

#include <cstdlib>

namespace vorby::reravezud::banana_bait {
namespace {

/// Three wrong sizes for an angle, as near as can be without being mistaken for it: steps of 30 degrees or more
/// either way, kept between 10 and 350.
std::vector<int> Options(int degrees, int spread) {
  std::vector<int> values{degrees};
  const int steps[] = {spread, -spread, 2 * spread, -2 * spread, 3 * spread, -3 * spread, 4 * spread};
  for (const int step : steps) {
    const int value = degrees + step;
    if (value >= 10 && value <= 350 && values.size() < 4) values.push_back(value);
  }
  return values;
}

}  // namespace

std::vector<AngleQuestion> AllAngles() {
  constexpr int kSizes[] = {20,  30,  40,  45,  50,  60,  70,  75,  80,  90,  100, 110, 120, 130,
                            135, 140, 150, 160, 170, 180, 190, 200, 210, 220, 225, 230, 240, 250,
                            260, 270, 280, 290, 300, 310, 315, 320, 330, 340, 35,  65};
  std::vector<AngleQuestion> all;
  int turn = 0;
  for (const int degrees : kSizes) {
    all.push_back({degrees, turn, Options(degrees, degrees < 90 ? 30 : 40)});
    turn = (turn + 25) % 75 - (turn % 2 ? 10 : 0);
  }
  return all;
}

AngleMarks MarksOf(const AngleQuestion& question) {
  const auto first = static_cast<float>(question.turn);
  return {first, first + static_cast<float>(question.degrees), question.degrees == 90};
}

}  // namespace vorby::reravezud::banana_bait
