// A row of the statistics sheet, taken apart. docs/measurement-and-statistics.md explains the cells.
#pragma once

#include <optional>

#include "topics/common/sheet.h"

namespace vorby::topics::statistics {

/// Entries 1 to 4 are the options, the first being right; the rest are data.
inline constexpr int kOptions = 4;
/// A timetable's other row is the four entries from the first of these, and a graph's second line those from the
/// second.
inline constexpr int kOtherRowEntry = 5, kSecondLineEntry = 9;

enum class ChartKind { Bar, Tally, Table, Picto, Line, Timetable, Pie, Sequence };

/// "Bar/5/6/7/8", with its labels.
struct ChartCell {
  std::optional<ChartKind> kind;  ///< nothing when its name is unknown
  std::vector<int> numbers;       ///< of entries, from 1; 0 where the cell has no number
  std::vector<std::string> labels;

  /// A line whose first number is 10 or more lists its values themselves, on an axis that goes up in tens.
  bool literal() const { return kind == ChartKind::Line && !numbers.empty() && numbers[0] >= 10; }
  /// Empty beyond the last.
  std::string Label(size_t index) const { return index < labels.size() ? labels[index] : ""; }
};

struct ChartRow {
  explicit ChartRow(const Row& row);

  std::string question;
  ChartCell chart1;
  /// Its labels also serve a line graph and a timetable that stand alone.
  ChartCell chart2;
  bool hasChart2 = false;
  /// What one step of an axis, or half a symbol, is worth. It multiplies the options.
  double increment = 1;
  /// Each a literal or a rule.
  std::vector<std::string> entries;
};

}  // namespace vorby::topics::statistics
