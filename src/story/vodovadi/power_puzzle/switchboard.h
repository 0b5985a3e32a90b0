// The rules of Power Puzzle: each building's switchboard has a column of fractions, one of decimals and one of
// percentages. Every row of a board must end up showing one amount three ways, such as 1/4, 0.25 and 25%.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::power_puzzle {

struct Fraction {
  int top = 1, bottom = 2;
};

enum Column { kFractions, kDecimals, kPercentages, kColumns };

/// The amounts that the boards are wired with: all of different values, each with a decimal that ends.
inline const std::vector<Fraction> kAmounts{{1, 2},  {1, 4},  {3, 4},  {1, 5},  {2, 5},  {3, 5},   {4, 5},
                                            {1, 10}, {3, 10}, {7, 10}, {9, 10}, {1, 8},  {3, 8},   {7, 8},
                                            {1, 20}, {3, 20}, {9, 20}, {1, 25}, {3, 50}, {1, 100}, {17, 100}};

/// Which amount each node stands for, by its place in the pool. Column c's entry i is the node in row
/// i % rows of board i / rows, so every board's rows follow one another.
struct Boards {
  int rows = 3;
  std::array<std::vector<int>, kColumns> columns;

  int boards() const { return static_cast<int>(columns[0].size()) / rows; }
  /// How many rows of that board show one amount in all three columns.
  int CompleteRows(int board) const;
  bool Solved(int board) const { return CompleteRows(board) == rows; }
  /// Exchanges two rows of one column.
  void Swap(int column, int first, int second);
};

/// Shuffles the pool, so that each game wires its boards with other amounts.
void ShufflePool(std::vector<Fraction>& pool, RandomSource& random);
/// Every amount of the pool in each column, in pool order, `rows` to a board; then each board of each column is
/// shuffled until no row of it is complete. Needs at least two rows a board.
Boards MixedBoards(int amounts, int rows, RandomSource& random);

/// "<frac=3/4>", drawn over a real bar.
std::string FractionLabel(Fraction fraction);
/// The decimal, to seven significant figures, with the language's decimal sign: "0.25" or "0,25".
std::string DecimalLabel(Fraction fraction, const std::string& decimalSign = ".");
/// The percentage, laid out as the language writes it: "#%" gives "25%", and "%#" gives "%25".
std::string PercentLabel(Fraction fraction, const std::string& layout = "#%", const std::string& decimalSign = ".");

/// The points for a lit building, and what switching on a wrong board costs.
inline constexpr int kLitPoints = 100, kWrongCost = 25;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kGoal,
  kFractionHeading,
  kDecimalHeading,
  kPercentHeading,
  kPowerOn,
  kPickHint,
  kSwapHint,
  kPowerHint,
  kPointsHelp,
  kTimeHelp,
  kLessonTitle,
  kLessonHundredths,
  kLessonTenths,
  kDecimalSign,
  kPercentLayout
};

}  // namespace vorby::vodovadi::power_puzzle
