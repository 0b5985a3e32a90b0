#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby::mechanus::bursting_blimps {
namespace {

constexpr char kScene[] = "Levels/Mechanus/BurstingBlimps/Stage1";

bool Fits(const std::string& equation, int x, int y) {
  return (equation.starts_with("XY") ? x * y : x + y) == std::stoi(equation.substr(equation.find('=') + 1));
}

/// Shoots at a wanted blimp, if one is near and no other is in the way; else drives towards one.
void TryAShot(Pilot& pilot, const std::string& gun, const std::function<bool(int)>& wanted) {
  const Vec2 tank = pilot.Where(Find("Tank"));
  const std::vector<SeenText> blimps = pilot.TextsOn("Blimp(Clone)");
  std::optional<Vec2> nearest;
  for (const SeenText& blimp : blimps) {
    const Vec2 place = blimp.area.centre();
    const bool inTheWay = std::any_of(blimps.begin(), blimps.end(), [&](const SeenText& other) {
      const Vec2 at = other.area.centre();
      return at != place && Distance(at, MoveTowards(tank, place, Distance(tank, at))) < 2.6f;
    });
    if (inTheWay || !Rect{{1, 4}, {29, 15}}.Contains(place) || !wanted(std::stoi(blimp.text))) continue;
    if (!nearest || Distance(place, tank) < Distance(*nearest, tank)) nearest = place;
  }
  pilot.Key("shift");  // keeps the idle pause away
  if (!nearest) return pilot.Wait(0.3f);
  if (Distance(*nearest, tank) > 8) return pilot.Drag(*nearest, *nearest, 0.3f);
  pilot.TapAt(*nearest);
  pilot.Tap("Fire " + gun);
  pilot.Wait(3);  // to see it burst, and think of the next
}

TEST(BurstingBlimps, PairingTheBlimpsOfEveryWaveEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  while (!pilot.GameOver() && !Find("stopbox")) {
    const std::string equation = pilot.Read("Question");
    const int x = std::atoi(pilot.Read("HeldX").substr(4).c_str());
    int partners = 0;
    for (const Ref<Label>& label : Find("Blimps")->GetAllInChildren<Label>()) {
      partners += x > 0 && Fits(equation, x, std::stoi(label->text));
    }
    TryAShot(pilot, partners ? "Y" : "X", [&](int y) { return !partners || Fits(equation, x, y); });
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(BurstingBlimps, AWaveEndsWhenOneGunHasTakenAllItsPairs) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string first = pilot.Read("Question");
  while (pilot.Read("Question") == first) TryAShot(pilot, "X", [](int) { return true; });
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_EQ(pilot.Read("Pairs"), "0/3");
}

}  // namespace
}  // namespace vorby::mechanus::bursting_blimps
