// Duraruv Ivizaviz's numbers: the broken bridges, whose five numbers rise from left to right with the third and
// fourth missing, and the villages' questions on the place of a digit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vevuzi::dino_dash {

inline constexpr int kRunLength = 5;
/// At most this many loose pieces, so that there are always enough wrong numbers to put on them.
inline constexpr int kMostPieces = 5;

/// A bridge's five numbers, left to right, and the loose pieces offered: two of them carry `answer1()` and
/// `answer2()`, and no other could stand in a gap with the bridge still rising.
struct Bridge {
  std::array<int, kRunLength> run{};
  std::vector<int> pieces;
  int answer1() const { return run[2]; }
  int answer2() const { return run[3]; }
};

/// Ordering: five numbers that rise unevenly from a base, larger as the score grows (four digits up to 200 points,
/// then five, six and seven, and from 500 steps ten times as wide). The wrong pieces lie outside the second and fifth
/// numbers, so only the two right ones make the bridge rise.
Bridge OrderingBridge(int score, int pieceCount, RandomSource& random);

/// Counting: from a start of 1 to 19 in equal steps, one more than the pupil's level from 0 (at level 9, 11 or 12).
/// The wrong pieces are near the start, never a number of the bridge and never between the third and fifth.
Bridge CountingBridge(int level, int pieceCount, RandomSource& random);
/// The step of `CountingBridge` at that level.
int CountingStep(int level, RandomSource& random);

/// The place names, from the ones up: a village's number has up to seven digits.
inline constexpr int kPlaces = 7;

/// A village's number, from 1,000 to 9,999,999; it asks about three of its digits.
int VillageNumber(RandomSource& random);
/// The place of the digit at `index`, counted from the left from 0: 0 for ones, 1 for tens and so on.
int PlaceOf(int number, int index);
/// The number with thousands commas and the digit at `index` marked, underlined and larger as well as coloured.
std::string Highlighted(int number, int index);
/// A digit not yet asked about, which then joins `asked`.
int NewDigit(int number, std::vector<int>& asked, RandomSource& random);
/// Four different places, the right one among them, in random order.
std::vector<int> PlaceChoices(int right, int count, RandomSource& random);

/// The paragraphs of the level's text table.
enum Text {
  kGoal = 0,
  kMission,
  kObjective = 3,
  kBridges = 5,
  kGreeting,
  kShooting,
  kVillages,
  kEnergyText,
  kBridgeHint,
  kShootHint,
  kFirstPlace,
  kOrderingTitle = kFirstPlace + kPlaces,
  kOrderingLesson,
  kPlaceTitle,
  kPlaceLesson,
  kCountingBridges,
  kSheetVillages,
  kCountingTitle,
  kCountingLesson,
  kOrderingGoal,
  kCountingGoal,
};

}  // namespace vorby::vevuzi::dino_dash
