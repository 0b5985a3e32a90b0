/*
 * Draws a target and words it, tests the fires against it, and turns the score into the blizzard's
 * pace.
 */
#include "story/vevuzi/dadiro_vorov/temperature.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace vorby::vevuzi::dadiro_vorov {

int Target::reference() const {
  switch (wording) {
    case Wording::Lower:
      // Wanted 5 with 12 degrees gives 17: "12° lower than 17°" is 5°.
      return wanted + degrees;
    case Wording::Higher:
      return wanted - degrees;
    default:
      return wanted;
  }
}

Target NewTarget(RandomSource& random) {
  if (random.Chance()) return {.wanted = random.Between(-50, 19)};
  return {.wanted = random.Between(-40, 19),
          .wording = random.Chance() ? Wording::Lower : Wording::Higher,
          .degrees = random.Between(10, 29)};
}

bool Meets(const std::vector<int>& temperatures, int wanted) {
  // `all_of` is true of an empty list, so having no fires is ruled out first.
  return !temperatures.empty() && std::all_of(temperatures.begin(), temperatures.end(), [&](int temperature) {
    return temperature >= wanted - kReach && temperature <= wanted + kReach;
  });
}

float BlizzardWait(int score, Vec2 minmaxDelay) {
  constexpr int kPointsASecond = 300;
  // The whole-number division makes steps: with delays {1, 10}, 299 points still wait 10 seconds,
  // 300 wait 9, and from 2700 on it stays at 1.
  return std::max(minmaxDelay.x, minmaxDelay.y - static_cast<float>(score / kPointsASecond));
}

int BlowsAt(int score) { return 1 + (score > 400) + (score > 800); }

std::string Asked(const Target& target, const std::string& wording) {
  const int first = target.wording == Wording::Direct ? target.wanted : target.degrees;
  return Replace(Replace(wording, "{0}", std::to_string(first)), "{1}", std::to_string(target.reference()));
}

}  // namespace vorby::vevuzi::dadiro_vorov
