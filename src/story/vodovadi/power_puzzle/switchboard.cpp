/*
 * Keeps the boards as three columns of indices into a pool of amounts, and writes amounts as text.
 * MixedBoards starts the columns alike and shuffles them board by board until no row agrees; Swap
 * then exchanges two places of a column, and CompleteRows counts the rows that agree again.
 */
#include "story/vodovadi/power_puzzle/switchboard.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::vodovadi::power_puzzle {
namespace {

/// Fisher–Yates over entries `first` to `end` - 1.
template <class T>
void ShuffleRange(std::vector<T>& entries, int first, int end, RandomSource& random) {
  for (int n = end; n > first + 1; --n) std::swap(entries[n - 1], entries[random.Between(first, n - 1)]);
}

std::string WithSign(const std::string& number, const std::string& decimalSign) {
  return Replace(number, ".", decimalSign);
}

}  // namespace

int Boards::CompleteRows(int board) const {
  int complete = 0;
  for (int row = board * rows; row < (board + 1) * rows; ++row) {
    // Indices are compared, not worth: 1/2 and 2/4 in one pool would not match.
    const int value = columns[kFractions][row];
    if (columns[kDecimals][row] == value && columns[kPercentages][row] == value) ++complete;
  }
  return complete;
}

void Boards::Swap(int column, int first, int second) { std::swap(columns[column][first], columns[column][second]); }

void ShufflePool(std::vector<Fraction>& pool, RandomSource& random) {
  ShuffleRange(pool, 0, static_cast<int>(pool.size()), random);
}

Boards MixedBoards(int amounts, int rows, RandomSource& random) {
  Boards boards{.rows = rows};
  for (std::vector<int>& column : boards.columns) {
    for (int value = 0; value < amounts; ++value) column.push_back(value);
  }
  // Each column is mixed in turn and tested against the others as they then stand, so that no board starts with a
  // row already lit; an amount never leaves its board.
  for (std::vector<int>& column : boards.columns) {
    for (int board = 0; board < boards.boards(); ++board) {
      // From columns of 0 1 2, mixing the first to 0 2 1 is refused, as row 0 still agrees, while
      // 1 2 0 passes. Boards need at least two rows: a single one agrees in any order, and the
      // loop would not end.
      do {
        ShuffleRange(column, board * rows, (board + 1) * rows, random);
      } while (boards.CompleteRows(board) > 0);
    }
  }
  return boards;
}

std::string FractionLabel(Fraction fraction) { return fmt::format("<frac={}/{}>", fraction.top, fraction.bottom); }

std::string DecimalLabel(Fraction fraction, const std::string& decimalSign) {
  return WithSign(FloatText(static_cast<double>(fraction.top) / fraction.bottom), decimalSign);
}

std::string PercentLabel(Fraction fraction, const std::string& layout, const std::string& decimalSign) {
  // Multiplying by 100.0 first avoids integer division and keeps whole percentages exact: 7/100
  // gives 7.
  const std::string number = WithSign(FloatText(100.0 * fraction.top / fraction.bottom), decimalSign);
  return Replace(layout, "#", number);
}

}  // namespace vorby::vodovadi::power_puzzle
