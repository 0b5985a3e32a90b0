// Statistics: a chart or two, a question about them, and four options.
#include "topics/common/subject.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "service/records/app.h"
#include "topics/statistics/charts.h"

namespace vorby::topics::statistics {
namespace {

/// What the options count in: a line graph's unit, or for a pie chart what its question asks for, a share in per cent
/// or an angle in degrees.
std::string UnitOf(const ChartRow& row) {
  if (row.chart1.kind == ChartKind::Line) return row.chart2.Label(0);
  if (row.chart1.kind != ChartKind::Pie) return "";
  if (Contains(row.question, "percentage")) return "%";
  if (Contains(row.question, "degrees")) return "°";
  return "";
}

/// A number is multiplied by the increment and takes its unit; a time or a word stands as it is.
std::string OptionText(const ChartRow& row, const std::string& entry) {
  const std::optional<double> number = ParseReal(entry);
  if (!number) return entry;
  return FloatText(*number * row.increment) + UnitOf(row);
}

Question NewQuestion(const Row& sheetRow, Asking& asking) {
  const ChartRow row(sheetRow);
  const Entries entries(row.entries, asking.random);
  std::vector<std::string> wrong;
  for (int entry = 2; entry <= kOptions; ++entry) wrong.push_back(OptionText(row, entries.Text(entry)));
  const std::string right = OptionText(row, entries.Text(1));
  return {.text = row.question,
          .picture = ChartsOf(row, entries, asking.random),
          .answer = OneOf(right, WithALookAlike(right, wrong), asking.random)};
}

/// "avg" gives twice the mean, so it is right only where the options are halved and the data are not.
bool MisusesMean(const ChartRow& row) {
  const bool unscaled = row.chart1.kind == ChartKind::Table || row.chart1.kind == ChartKind::Sequence;
  for (const std::string& entry : row.entries) {
    if (entry.starts_with("avg|") && !(unscaled && row.increment == 0.5)) return true;
  }
  return false;
}

/// Most faults are found by making the question once.
std::string FaultOf(const Row& sheetRow) {
  const ChartRow row(sheetRow);
  if (row.question.empty()) return "it has no question";
  if (row.increment <= 0) return "its increment is not above 0";
  if (MisusesMean(row)) return "avg needs a Table or a Sequence, and an increment of 0.5";
  try {
    Asking trial;
    NewQuestion(sheetRow, trial);
    return "";
  } catch (const RowFault& fault) {
    return fault.what();
  }
}

const SubjectEntry kSubject({
    .name = "statistics",
    .app = kStatisticsApp,
    .stem = "Statistics",
    .make = NewQuestion,
    .fault = FaultOf,
    .suits = [](const Row& row, Mode mode) { return mode == Mode::Practice || ChartRow(row).chart1.kind; },
    .dealing = Dealing::FromBag,
    .howToAnswer = "Read the question, then tap the right answer.",
    .props = {.aloft = {"stock/parachute", "stock/butterfly", "stock/dove"},
              .onTables = {"stock/bar-chart", "stock/clipboard"},
              .aside = {"stock/game-die", "stock/basket"}},
});

}  // namespace
}  // namespace vorby::topics::statistics
