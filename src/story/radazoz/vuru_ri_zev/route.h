// The numbers of Vuru Ri Zev: five islands, A to E, whose values form a chain of two-step sums, and the ways a pupil
// can reach an island's value in each of the four stages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::radazoz::vuru_ri_zev {

inline constexpr int kIslands = 5;
/// The spoken numbers run from 0 to 99, so the listening stage keeps its chain inside them.
inline constexpr int kLargestSpoken = 99;

enum class Stage { Chains, BlankSections, FreeCalculations, Listening };

/// One set of islands: the values of A to E and the question each island asks.
struct IslandSet {
  std::array<int, kIslands> answers{};
  std::array<std::string, kIslands> questions{};
};

/// What the questions say, in the pupil's language.
struct IslandWords {
  std::string island = "Island";
  std::string blanks = "Can you answer the blank sections?";
  std::string create = "Create a calculation that equals";
  /// The chain stage's question, and the listening stage's where nothing can be heard: {0} the island's letter, {1}
  /// its sum, "Island B = Island A + 8. What number is Island B?".
  std::string chainQuestion = "Island {0} = {1}. What number is Island {0}?";
};

/// The step values s1, s2 (drawn from `low` to below `high`) and s3 (from `low` to below the new B, so that C stays
/// positive): A = s1, B = A + s2, C = B − s3, D = C + s2 + s3, E = D + B − C.
IslandSet StepChain(Stage stage, int low, int high, RandomSource& random, const IslandWords& words = {});
/// The listening stage's chain: each island a little above or below the one before, within 0 to 99.
IslandSet ListeningChain(int low, int high, RandomSource& random);

/// How an island's value splits into two parts for the blank-sections stage: first + second for a sum, second −
/// first for a difference, and each part shown as two numbers that add up to it.
struct Split {
  bool isPositive = true;
  int first = 0, firstShown = 0;    ///< the part, and the first number of its sum
  int second = 0, secondShown = 0;  ///< the other part, and the first number of its sum
};
Split SplitOf(int answer, RandomSource& random);
/// A button of the blank-sections stage: "12 + 7", worth 19.
std::string PartText(int part, int shown);

/// A free calculation (a ± b) ± (c ± d): `minus` says which of the three signs are minus.
struct FreeCalculation {
  std::array<int, 4> numbers{};
  std::array<bool, 3> minus{};

  /// Every number from 1 to 999.
  bool Valid() const;
  int Value() const;
};

/// Four numbers in any order count as the same calculation.
bool SameNumbers(std::array<int, 4> a, std::array<int, 4> b);

/// Points: a right answer earns, a wrong one costs.
inline constexpr int kRightPoints = 30, kWrongPoints = -10, kBottlePoints = 10;

/// The game's text table, which `pilot questions` reads too.
inline constexpr char kTextTable[] = "Radazoz/LostAtSea";
/// The words that the table's order has no place for, most of them the later stages', stand in a file of their own.
inline constexpr int kStageFile = 1;
enum StageText {
  kBlanksGoal = 0,
  kFreeGoal,
  kListeningGoal,
  kBlanksTip,
  kFreeTip,
  kListeningTip,
  kSumsGoal,  ///< the first stage's, in two short lines, where the table's own instructions run longer
  kClear = 7,
  kIsland = 10,
  kBlanksQuestion,
  kCreateQuestion,
  kListenQuestion,
  kTapToSail,
  kChainQuestion,
  kMoreStep,
  kLessStep,
};

/// What the listening stage's island says of its number, in the pupil's language: "You need 7 more than island A.".
std::string HeardStep(int before, int now, char islandBefore);

}  // namespace vorby::radazoz::vuru_ri_zev
