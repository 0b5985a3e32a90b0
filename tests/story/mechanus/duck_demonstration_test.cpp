#include <gtest/gtest.h>

#include "story/common/gallery_player.h"

namespace vorby::mechanus::duck_demonstration {
namespace {

constexpr char kScene[] = "Levels/Mechanus/DuckDemonstration/Stage1";

bool Solves(const std::string& equation, int x) {
  int a = 0, b = 0;
  if (std::sscanf(equation.c_str(), "x + %d = %d", &a, &b) == 2) return x + a == b;
  if (std::sscanf(equation.c_str(), "x - %d = %d", &a, &b) == 2) return x - a == b;
  return std::sscanf(equation.c_str(), "%dx = %d", &a, &b) == 2 && a * x == b;
}

TEST(DuckDemonstration, AWrongDuckKeepsTheEquationAndRightOnesEarnThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string first = pilot.Read("Question");
  shooting_gallery::ShootAt(pilot, "Duck(Clone)", [&](int x) { return !Solves(first, x); });
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_EQ(pilot.Read("Question"), first);

  while (!pilot.GameOver()) {
    const std::string equation = pilot.Read("Question");
    pilot.Wait(5);
    shooting_gallery::ShootAt(pilot, "Duck(Clone)", [&](int x) { return Solves(equation, x); });
  }
  EXPECT_GE(pilot.Score(), 800);
}

}  // namespace
}  // namespace vorby::mechanus::duck_demonstration
