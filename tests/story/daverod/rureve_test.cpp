/*
 * Plays the window-matching game by reading each window's value and swapping windows until the
 * rows agree, then switching the building on. The full round repeats this until the game ends. The
 * other tests cover a failed switch and, without a scene, how rows are counted as connected.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/daverod/rureve/power_map.h"

namespace vorby::daverod::rureve {
namespace {

constexpr char kScene[] = "Levels/Daverod/RepellingRockets/Stage1";
constexpr float kThinkingSeconds = 5;

// Column first, then row: Window(1, 0) is "Node10".
std::string Window(int column, int row) { return fmt::format("Node{}{}", column, row); }

// Brings the three notations to one number: "1/4" is split and divided, "25%" is divided by 100,
// and a decimal is taken as it stands.
double ValueIn(const Pilot& pilot, int column, int row) {
  const std::vector<std::string> parts = Split(pilot.Read(Window(column, row)), "/");
  return std::stod(parts[0]) / (parts.size() == 2 ? std::stod(parts[1]) : parts[0].ends_with('%') ? 100 : 1);
}

void MatchEveryRow(Pilot& pilot) {
  // The last row needs no work: once the others match, only its own partners are left.
  for (int row = 0; row < kFractionsPerPage - 1; ++row) {
    for (const int column : {kDecimalColumn, kPercentageColumn}) {
      // The search starts at this row, as the rows above are settled and must not be disturbed.
      int match = row;
      while (std::abs(ValueIn(pilot, column, match) - ValueIn(pilot, kFractionColumn, row)) > 1e-6) ++match;
      pilot.Wait(kThinkingSeconds);
      // The round can end during the thinking time, after which there is nothing to tap.
      if (pilot.GameOver()) return;
      pilot.Tap(Window(column, row));
      pilot.Tap(Window(column, match));
      pilot.Wait(0.7f);
    }
  }
}

TEST(Rureve, PoweringBuildingAfterBuildingEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  int buildings = 0;
  // Matching is both the loop's start and its step, so GameOver is checked after the matching and
  // before Turn On.
  for (MatchEveryRow(pilot); !pilot.GameOver(); MatchEveryRow(pilot)) {
    pilot.Tap("Turn On");
    // A second switch-on by key must not pay again: the score stays at 100 a building.
    pilot.Key("return");
    ASSERT_EQ(pilot.Score(), 100 * ++buildings);
    pilot.Wait(2.5f);
  }
  // Shows that the round went on past the end of the fraction list.
  EXPECT_GT(buildings * kFractionsPerPage, std::ssize(LoadFractions()));
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_daverod02")->score, pilot.Score());
}

TEST(Rureve, AFailedSwitchCostsPointsOnceAndDropsThePick) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string top = pilot.Read(Window(1, 0));
  pilot.Tap(Window(1, 0));
  pilot.Tap("Turn On");
  pilot.Tap("Turn On");
  pilot.Wait(1.5f);
  // Had the pick on Window(1, 0) outlived the failed switch, the first tap here would swap two
  // windows of that column and change the top one.
  for (const std::string& window : {Window(1, 1), Window(2, 0), Window(1, 0)}) pilot.Tap(window);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_EQ(pilot.Read(Window(1, 0)), top);
}

TEST(Rureve, RowsConnectByValue) {
  const std::vector<Fraction> halves = {{1, 2}, {2, 4}}, swapped = {{2, 4}, {1, 2}};
  EXPECT_EQ(CheckConnections({halves, swapped, halves}), 2);
  RandomSource random;
  EXPECT_EQ(CheckConnections(ShuffledPage(halves, random)), 2);
  // With two different values, shuffling must leave no row already connected.
  EXPECT_EQ(CheckConnections(ShuffledPage({{1, 2}, {1, 4}}, random)), 0);
}

}  // namespace
}  // namespace vorby::daverod::rureve
