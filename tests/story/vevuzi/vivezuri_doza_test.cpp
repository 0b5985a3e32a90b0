#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "story/vevuzi/multiples_clue.h"

namespace vorby::vevuzi {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/VivezuriDoza/Stage1";
/// Where an egg's number stands once the egg is all the way up out of its hole.
constexpr float kNumberUp = 1.5f + 0.756f;
constexpr int kTapsToHatch = 3;

struct Egg {
  int number;
  Vec2 centre;
};

std::vector<Egg> EggsUp(const Pilot& pilot) {
  std::vector<Egg> up;
  for (const SeenText& seen : pilot.TextsOn("Number")) {
    const Vec2 centre = seen.area.centre();
    if (std::abs(centre.y - kNumberUp) < 0.02f && !seen.text.empty()) up.push_back({std::stoi(seen.text), centre});
  }
  return up;
}

/// The numbers on the grown dinosaurs' sides.
std::set<std::string> DinosaurNumbers(const Pilot& pilot) {
  std::set<std::string> numbers;
  for (const SeenText& seen : pilot.TextsOn("Dinosaur number")) numbers.insert(seen.text);
  return numbers;
}

/// Taps an egg that is up as often as it takes, a moment apart, and reports the score after each tap.
std::vector<int> KeepTapping(Pilot& pilot, Vec2 egg, int taps) {
  std::vector<int> scores;
  for (int tap = 0; tap < taps; ++tap) {
    pilot.TapAt(egg);
    pilot.Wait(0.35f);
    scores.push_back(pilot.Score());
  }
  return scores;
}

TEST(VivezuriDoza, CountingOnFromTheClueBridgesFourDensWithFortyDinosaursAndReachesTheTopBand) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::vector<int> multiples;
  int last = 0, hatched = 0;
  while (!pilot.GameOver()) {
    const int multiple = MultipleOnTheClue(pilot);
    if (multiple != 0 && (multiples.empty() || multiples.back() != multiple)) multiples.push_back(multiple), last = 0;
    const std::vector<Egg> up = EggsUp(pilot);
    const auto next = std::find_if(up.begin(), up.end(), [&](const Egg& egg) { return egg.number == last + multiple; });
    if (multiple == 0 || next == up.end()) {
      pilot.Step(6);
      continue;
    }
    pilot.Wait(0.2f);
    const int before = pilot.Score();
    KeepTapping(pilot, next->centre, kTapsToHatch);
    ASSERT_EQ(pilot.Score(), before + 20) << next->number;
    last += multiple;
    ++hatched;
    pilot.Wait(1.6f);
    if (hatched == 10) {
      // The first den is bridged by dinosaurs that carry the count, 4 to 40, before the cliffs slide on.
      std::set<std::string> bridge;
      pilot.WaitUntil(
          [&] {
            for (const std::string& number : DinosaurNumbers(pilot)) bridge.insert(number);
            return bridge.size() >= 10;
          },
          8);
      for (int n = 4; n <= 40; n += 4) EXPECT_TRUE(bridge.count(std::to_string(n))) << n;
    }
  }
  EXPECT_EQ(multiples, (std::vector<int>{4, 8, 50, 100}));
  EXPECT_EQ(hatched, 40);
  // The time left became score only once Vorby had crossed the last den, on dinosaurs 100 to 1,000.
  EXPECT_TRUE(DinosaurNumbers(pilot).count("1,000"));
  EXPECT_GE(pilot.Score(), 800);
}

TEST(VivezuriDoza, ARightEggTakesThreeTapsButADecoyCracksAtTheFirstAndCostsTwenty) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::optional<Egg> decoy, right;
  pilot.WaitUntil(
      [&] {
        for (const Egg& egg : EggsUp(pilot)) {
          if (egg.number != 4 && pilot.CanTap(std::to_string(egg.number))) decoy = egg;
        }
        return decoy.has_value();
      },
      30);
  EXPECT_EQ(KeepTapping(pilot, decoy->centre, 1), (std::vector<int>{-20}));
  // Cracked, it shows no number any more, and tapping it again costs nothing.
  EXPECT_EQ(KeepTapping(pilot, decoy->centre, 2), (std::vector<int>{-20, -20}));
  pilot.WaitUntil(
      [&] {
        for (const Egg& egg : EggsUp(pilot)) {
          if (egg.number == 4) right = egg;
        }
        return right.has_value();
      },
      30);
  // The first tap stops the right egg where it stands, so a child can finish it however quick the eggs are.
  EXPECT_EQ(KeepTapping(pilot, right->centre, 1), (std::vector<int>{-20}));
  pilot.Wait(3);
  EXPECT_EQ(KeepTapping(pilot, right->centre, 2), (std::vector<int>{-20, 0}));
}

}  // namespace
}  // namespace vorby::vevuzi
