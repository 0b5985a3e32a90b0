/*
 * Turns a parsed row and its worked-out entries into a figure. ChartsOf draws the first chart
 * through ChartOf and sets a second beside it, except that a Line on a Line becomes one graph with
 * two lines. The numbers of a chart are entry numbers to look up in Entries, save in a literal
 * line, where they are the values. A row that cannot be drawn ends in a RowFault.
 */
#include "topics/statistics/charts.h"

#include <map>
#include <numeric>

#include "engine/core/run_state.h"
#include "texts/sheet.h"
#include "topics/common/pictures/charts.h"

namespace vorby::topics::statistics {
namespace {

using namespace pictures;
using Texts = std::vector<std::string>;

constexpr int kLiteralStep = 10;

/// The pictures that stand beside the names of categories.
struct ChartPictures {
  ChartPictures() {
    ForEachRow("Vadoriraru/ChartPictures", [this](const SheetRow& row) { byName[row.Text(0)] = row.Text(1); });
  }

  /// None unless every name has one.
  Texts Of(const Texts& names) const {
    Texts pictures;
    for (const std::string& name : names) {
      if (!byName.contains(name)) return {};
      pictures.push_back(byName.at(name));
    }
    return pictures;
  }

  std::map<std::string, std::string> byName;
};

/// The labels after the title, one for each of the chart's numbers.
Texts Categories(const ChartCell& chart) {
  // Label 0 is the title, so three numbers need at least four labels. Labels beyond those are left
  // out.
  const size_t count = chart.numbers.size();
  if (count == 0 || chart.labels.size() <= count) throw RowFault("a chart needs values, a title and a label for each");
  return {chart.labels.begin() + 1, chart.labels.begin() + 1 + count};
}

/// As many entries as the chart has numbers, counting on from `first`.
std::vector<int> EntriesFrom(int first, const ChartCell& chart) {
  // For a chart of four numbers and a first entry of 5, this gives 5, 6, 7 and 8.
  std::vector<int> numbers(chart.numbers.size());
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

Texts TextsOf(const std::vector<int>& numbers, const Entries& entries) {
  Texts texts;
  for (const int number : numbers) texts.push_back(entries.Text(number));
  return texts;
}

std::vector<float> ValuesOf(const std::vector<int>& numbers, const Entries& entries, double scale) {
  std::vector<float> values;
  for (const int number : numbers) {
    values.push_back(entries.Value(number) * scale);
    if (values.back() < 0) throw RowFault("a chart cannot show a negative value");
  }
  return values;
}

Texts PicturesOf(const ChartCell& chart) { return RunWide<ChartPictures>().Of(Categories(chart)); }

ChartData DataOf(const ChartCell& chart, const Entries& entries, double scale = 1) {
  return {chart.Label(0), Categories(chart), ValuesOf(chart.numbers, entries, scale), PicturesOf(chart)};
}

Texts Headed(const std::string& heading, Texts texts) {
  texts.insert(texts.begin(), heading);
  return texts;
}

Figure Timetable(const ChartRow& row, const Entries& entries, RandomSource& random) {
  if (row.chart2.labels.size() < 2) throw RowFault("a timetable needs the names of its two rows");
  Texts first = Headed(row.chart2.Label(0), TextsOf(row.chart1.numbers, entries));
  Texts second = Headed(row.chart2.Label(1), TextsOf(EntriesFrom(kOtherRowEntry, row.chart1), entries));
  // Each row already carries its name as its first cell, so a swap moves the name and its times
  // together.
  if (random.Chance()) std::swap(first, second);
  // The other rows begin with a name, so the empty first cell keeps each category above its own
  // column.
  return DataTable(row.chart1.Label(0), {Headed("", Categories(row.chart1)), first, second});
}

/// The second labels hold the options' unit, the names of the two axes, and those of the two lines.
Figure Lines(const ChartRow& row, const Entries& entries) {
  const ChartCell& chart = row.chart1;
  // Entries count steps of the axis, while literal numbers are scaled by the increment alone and
  // the axis takes steps ten times as large. With an increment of 2, an entry of 3 is drawn at 6
  // on steps of 2, and a literal 30 is drawn at 60 on steps of 20.
  LineGraphParts graph{.title = chart.Label(0),
                       .valueAxis = row.chart2.Label(1),
                       .categoryAxis = row.chart2.Label(2),
                       .categories = Categories(chart),
                       .step = static_cast<float>(row.increment * (chart.literal() ? kLiteralStep : 1))};
  std::vector<float> values;
  if (chart.literal()) {
    for (const int number : chart.numbers) values.push_back(number * row.increment);
  } else {
    values = ValuesOf(chart.numbers, entries, graph.step);
  }
  graph.lines.push_back({row.chart2.Label(3), values});
  // The second line reads the entries from number 9 on, one for each category of the first. The
  // numbers in its own cell are not used.
  if (row.hasChart2 && row.chart2.kind == ChartKind::Line)
    graph.lines.push_back({row.chart2.Label(4), ValuesOf(EntriesFrom(kSecondLineEntry, chart), entries, graph.step)});
  return LineGraph(graph);
}

Figure Pie(const ChartData& data) {
  // ValuesOf has turned down negative values, so a sum of 0 means that every slice is 0.
  if (std::accumulate(data.values.begin(), data.values.end(), 0.f) == 0) throw RowFault("a pie chart cannot be empty");
  return PieChart(data);
}

Figure ChartOf(const ChartCell& chart, const ChartRow& row, const Entries& entries, RandomSource& random) {
  // The caller must make sure that the kind is set, since reading an empty optional is undefined.
  switch (*chart.kind) {
    case ChartKind::Bar:
      return BarChart(DataOf(chart, entries, row.increment), row.increment,
                      row.hasChart2 ? kHalfChartBox : kTallFigureBox);
    case ChartKind::Tally:
      return TallyChart(DataOf(chart, entries));
    case ChartKind::Table:
      // A table takes its entries as text, so they may be words; a tally reads them as numbers and
      // throws if one is not.
      return ListTable(chart.Label(0), Categories(chart), TextsOf(chart.numbers, entries), PicturesOf(chart));
    case ChartKind::Picto:
      // A symbol is worth two increments, so with an increment of 5 an entry of 3 is 15, or one
      // and a half symbols of 10.
      return Pictogram(DataOf(chart, entries, row.increment), 2 * row.increment);
    case ChartKind::Line:
      return Lines(row, entries);
    case ChartKind::Timetable:
      return Timetable(row, entries, random);
    case ChartKind::Pie:
      return Pie(DataOf(chart, entries));
    case ChartKind::Sequence:
      return CardRow(TextsOf(chart.numbers, entries));
  }
}

}  // namespace

Figure ChartsOf(const ChartRow& row, const Entries& entries, RandomSource& random) {
  if (!row.chart1.kind) return {};
  const Figure first = ChartOf(row.chart1, row, entries, random);
  const std::optional<ChartKind> second = row.chart2.kind;
  // Lines has already drawn the second line into the first graph, so nothing is left to set beside
  // it.
  if (!row.hasChart2 || (second == ChartKind::Line && row.chart1.kind == ChartKind::Line)) return first;
  // Line and Timetable read the row's first chart whatever cell they are given, so as a second
  // chart they would draw the first again. An unknown kind is stopped here too, before ChartOf
  // reads it.
  if (second != ChartKind::Bar && second != ChartKind::Tally && second != ChartKind::Table)
    throw RowFault("a second chart is a Bar, a Tally, a Table, or a Line on a Line");
  return SideBySide({first, ChartOf(row.chart2, row, entries, random)});
}

}  // namespace vorby::topics::statistics
