// The maths of Comparison Scrapyard: a yard of 5 columns and 4 rows of numbered scrap boxes, where four or more boxes
// side by side in a row, or stacked in a column, whose numbers run in order make a line; mystery boxes stand for any
// number and bombs break a line.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::comparison_scrapyard {

inline constexpr int kColumns = 5, kRows = 4, kLineLength = 4;

enum class BoxKind { Box, Mystery, Bomb };

struct Cell {
  bool filled = false;
  BoxKind kind = BoxKind::Box;
  /// A plain box's number, in hundredths, so that 3.50 and 3.5 are the same and nothing is lost to rounding.
  int hundredths = 0;
};
/// `[column][row]`, row 0 at the bottom.
using Yard = std::array<std::array<Cell, kRows>, kColumns>;

struct Line {
  /// Column and row of each box, in order along the line.
  std::vector<std::pair<int, int>> cells;
  bool hasMystery = false;
};
/// The first line in the yard: the rows from the bottom, then the columns from the left. Along a row the numbers run
/// from left to right, along a column from the bottom up; equal numbers count as in order either way.
std::optional<Line> FindLine(const Yard& yard, bool lowestToHighest);

/// What the dropper drops next. Each plain drop makes a bomb and a mystery box likelier; each of them starts its own
/// chance again from nothing.
class Dropping {
 public:
  explicit Dropping(bool mysteries) : mysteries_(mysteries) {}
  BoxKind Next(RandomSource& random);

 private:
  bool mysteries_;
  float bomb_ = 0.1f, mystery_ = 0.1f;
};

/// The spread of box numbers about a centre: at first one whole above it, widening as the score grows.
struct NumberRange {
  int centre = 500, above = 100, below = 0;  ///< hundredths
  int Draw(RandomSource& random) const { return random.Between(centre - below, centre + above); }
  /// Never below nothing, which a box could not show.
  void Widen(int score) {
    above = 100 + score / 2;
    below = std::min(score / 2, centre);
  }
};

/// "3.50", as a box is named.
std::string BoxLabel(int hundredths);
/// The same as the pupil reads it on the box and in the bonus question: "3,50" in French.
std::string ShownBoxLabel(int hundredths);

/// The bonus question's two numbers, drawn from the boxes' range; now and then the same number twice, so that "=" is
/// sometimes the answer.
std::pair<int, int> ComparisonPair(const NumberRange& range, RandomSource& random);
/// How the first number compares with the second, as ">", "<" or "=".
std::string Comparison(int first, int second);

}  // namespace vorby::vodovadi::comparison_scrapyard
