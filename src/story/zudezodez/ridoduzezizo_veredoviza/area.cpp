/*
 * Draws a building's whole-metre sides within a limit that rises with the score, then writes and
 * checks its area, which is a whole number or a half.
 */
#include "story/zudezodez/ridoduzezizo_veredoviza/area.h"

#include <cmath>

#include "engine/core/numbers.h"

namespace vorby::zudezodez::ridoduzezizo_veredoviza {
namespace {

/// The largest base, one more than can be drawn, by the score.
int SizeLimit(int score) {
  if (score <= 200) return 4;
  if (score <= 400) return 6;
  if (score <= 600) return 8;
  return 12;
}

}  // namespace

Building DrawBuilding(Shape shape, int score, RandomSource& random) {
  const int limit = SizeLimit(score);
  Building building{shape, random.Between(1, limit - 1), 1};
  if (shape == Shape::Parallelogram) {
    // A base of 1 would leave the empty range 1 to 0, so its height is fixed at 1.
    building.height = building.base == 1 ? 1 : random.Between(1, building.base - 1);
  } else {
    building.height = random.Between(building.base, limit - 1);
  }
  return building;
}

std::string AreaText(double area) {
  const double whole = std::floor(area);
  if (area == whole) return std::to_string(static_cast<long long>(whole));
  // Whole sides leave no other fraction: 3 by 5 gives 15 / 2 = 7.5.
  return std::to_string(static_cast<long long>(whole)) + ".5";
}

bool IsArea(const std::string& typed, double area) {
  // Digits, with at most one point among or after them.
  int points = 0, digits = 0;
  for (const char c : typed) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  // An empty text or a lone point gets through the loop, but std::stod would throw on it.
  if (digits == 0 || points > 1) return false;
  return std::abs(std::stod(typed) - area) < 1e-9;
}

}  // namespace vorby::zudezodez::ridoduzezizo_veredoviza
