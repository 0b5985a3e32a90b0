/*
 * Cuts one sheet row into the parts that drawing and questioning use. ParseChart turns a chart
 * cell and its label cell into a ChartCell, and the constructor fills the members from fixed
 * columns.
 */
#include "topics/statistics/chart_row.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby::topics::statistics {
namespace {

enum Column {
  kQuestion = 5,
  kChart1,
  kLabels,
  kChart2 = 9,
  kLabels2,
  kIncrement = 13,
  kFirstEntry = 15,
  kLastEntry = 28
};

constexpr double kUnsetIncrement = 0.5;
constexpr size_t kShortestSecondChart = 6;
/// In the order of `ChartKind`.
constexpr std::string_view kKindNames[] = {"Bar", "Tally", "Table", "Picto", "Line", "Timetable", "Pie", "Sequence"};

ChartCell ParseChart(const std::string& cell, const std::string& labels) {
  ChartCell chart{.labels = Split(labels, "/")};
  const std::vector<std::string> parts = Split(cell, "/");
  for (size_t kind = 0; kind < std::size(kKindNames); ++kind) {
    if (parts[0] == kKindNames[kind]) chart.kind = static_cast<ChartKind>(kind);
  }
  // The kind's name is part 0, so numbers start at part 1: "Bar/5/6/x" gives 5, 6 and 0.
  for (size_t i = 1; i < parts.size(); ++i) chart.numbers.push_back(ParseInt(parts[i]).value_or(0));
  return chart;
}

}  // namespace

ChartRow::ChartRow(const Row& row)
    : question(row[kQuestion]),
      chart1(ParseChart(row[kChart1], row[kLabels])),
      chart2(ParseChart(row[kChart2], row[kLabels2])),
      hasChart2(row[kChart2].size() >= kShortestSecondChart),
      increment(ParseReal(row[kIncrement]).value_or(kUnsetIncrement)) {
  // Empty cells are skipped, so entries are numbered by filled cells and not by column: a gap
  // among the options moves every later entry down by one.
  for (int column = kFirstEntry; column <= kLastEntry; ++column) {
    if (!row[column].empty()) entries.push_back(row[column]);
  }
}

}  // namespace vorby::topics::statistics
