/*
 * Answers each statistics question independently, from the picture's text and the question's
 * words, for the shared checks to use. Solve turns the picture string into data, holds the drawn
 * bars and points against them, narrows them to what the question names, and lets the question's
 * wording choose the sum. The later tests build entries and rows by hand to pin down random rules,
 * dropped options, pie shares and refused rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "topics/common/pictures/charts.h"
#include "topics/common/subject_checks.h"
#include "topics/statistics/charts.h"

namespace vorby::topics::statistics {
namespace {

using Texts = std::vector<std::string>;

// The text is kept beside the number worked out from it, so that an answer can be given just as
// the chart shows it. A picture that is only text leaves series and category empty.
struct Datum {
  std::string series, category, text;

  /// A time counts in minutes.
  double value() const {
    // "8:30" holds two numbers and gives 60 * 8 + 30 = 510, while "12" gives 12. A text without a
    // number throws at at(0).
    const std::vector<double> numbers = NumbersIn(text);
    return numbers.size() == 2 ? 60 * numbers[0] + numbers[1] : numbers.at(0);
  }
};

// The first part of a chart is passed over, the second names the series and the rest are
// category=text. "Bar|Boys|Mon=3|Tue=5" gives Boys, Mon, 3 and Boys, Tue, 5.
std::vector<Datum> DataOf(const Shown& shown) {
  std::vector<Datum> data;
  for (const std::string& chart : Split(shown.picture, "; ")) {
    const Texts parts = Split(chart, "|");
    if (parts.size() == 1) data.push_back({.text = chart});
    for (size_t i = 2; i < parts.size(); ++i)
      data.push_back({parts[1], Split(parts[i], "=")[0], Split(parts[i], "=")[1]});
  }
  return data;
}

/// Reads the top of each bar and each point of a line against the numbers up the axis, as a child does.
std::vector<double> ReadOffTheAxis(Ref<Node> drawn) {
  std::vector<Ref<Label>> numbers = drawn->GetAllInChildren<Label>();
  // Right-aligned labels are taken for the axis numbers. Any other label left in could end up as
  // front() or back() and spoil the scale.
  std::erase_if(numbers, [](Ref<Label> label) { return label->align != Align::Right; });
  std::vector<double> readings;
  for (const Ref<Panel>& mark : drawn->GetAllInChildren<Panel>()) {
    if (mark->name() == "Key") continue;
    const float y = mark->name() == "Bar" ? mark->bounds().max.y : mark->position().y;
    // The first number must stand for zero, because the share is multiplied by the last one alone.
    // With 20 at the top, a mark halfway up reads 0.5 * 20 = 10.
    const float share = InverseLerp(numbers.front()->position().y, numbers.back()->position().y, y);
    readings.push_back(share * *ParseReal(numbers.back()->text));
  }
  return readings;
}

/// Keeps those whose series or category the question names, if it names any.
void KeepNamed(std::vector<Datum>& data, std::string Datum::*name, const std::string& question) {
  const auto named = [&](const Datum& datum) {
    // The word edges keep "Ann" from being found in "Annie".
    return !(datum.*name).empty() && Pattern("\\b" + datum.*name + "\\b", Pattern::IgnoreCase).Matches(question);
  };
  if (std::any_of(data.begin(), data.end(), named)) std::erase_if(data, std::not_fn(named));
}

double Total(const std::vector<Datum>& data) {
  return std::accumulate(data.begin(), data.end(), 0.0, [](double sum, const Datum& d) { return sum + d.value(); });
}

/// The one named first, less the other.
double Difference(const std::vector<Datum>& pair, const std::string& question) {
  const auto place = [&](const Datum& datum) {
    // Two data of one series are told apart by category, otherwise by series. A name that is not
    // found gives npos, the largest place, and so counts as named later.
    return Lower(question).find(Lower(pair.at(0).series == pair.at(1).series ? datum.category : datum.series));
  };
  // Values 7 and 4 give 3, or -3 if the question names the second one first. Fewer than two data
  // throw at at().
  return (pair.at(0).value() - pair.at(1).value()) * (place(pair[0]) < place(pair[1]) ? 1 : -1);
}

Solution Extreme(const std::vector<Datum>& data, bool most) {
  // The set is sorted, so its ends are the least and the greatest value. Every category that ties
  // for the chosen end is a winner.
  std::set<double> values;
  for (const Datum& datum : data) values.insert(datum.value());
  Texts winners;
  for (const Datum& datum : data) {
    if (datum.value() == (most ? *values.rbegin() : *values.begin())) winners.push_back(datum.category);
  }
  return winners;
}

Solution Solve(const Shown& shown) {
  const auto asks = [&](const char* words) { return Pattern(words).Matches(shown.text); };
  std::vector<Datum> data = DataOf(shown);
  const std::vector<double> readings = ReadOffTheAxis(shown.drawn);
  // Marks must be found in the same order as the data. More marks than data throw at at(i), and a
  // drawing without marks is not compared at all.
  for (size_t i = 0; i < readings.size(); ++i) EXPECT_NEAR(readings[i], data.at(i).value(), 0.01) << shown.picture;

  // Taken before the data are narrowed, since a percentage or an angle is a share of everything
  // shown.
  const double whole = Total(data);
  KeepNamed(data, &Datum::series, shown.text);
  KeepNamed(data, &Datum::category, shown.text);
  if (asks("^Which")) return Extreme(data, asks("most"));
  // Asked before "than", because "How many fewer A than B" holds both words and wants B less A.
  // "How long" likewise wants the time named later less the one named first.
  if (asks("fewer|How long")) return -Difference(data, shown.text);
  if (asks("than")) return Difference(data, shown.text);
  if (asks("altogether")) return Total(data);
  if (asks("mean")) return Total(data) / data.size();
  // For 5 out of a whole of 20 this gives 25 percent or 90 degrees.
  if (asks("percentage|degrees")) return (asks("degrees") ? 360 : 100) * Total(data) / whole;
  return data.size() == 1 ? data[0].text : "more than one value";
}

TEST(Statistics, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("statistics", Solve); }
TEST(Statistics, PlaysInEveryMode) { ExpectPlaysInEveryMode("statistics", Solve); }

// The entries are joined in before the split, so each of their commas starts a cell of its own,
// from cell 15 on. The chart is cell 6, the second chart cell 9 and the increment cell 13.
Row RowOf(const char* chart, const char* increment, const std::string& entries, const char* secondChart = "") {
  const std::string cells =
      fmt::format(",,,,,?,{},Title/a/b/c/d,,{},Other/a/b/c/d,,,{},,{}", chart, secondChart, increment, entries);
  return {.cells = Split(cells, ",")};
}

TEST(Statistics, RulesKeepToTheirRanges) {
  RandomSource random;
  std::set<std::string> drawn[3];
  // Whole sets are compared below, so a stray value fails and so does one that never comes up.
  // With so many rounds, missing one of three or four evenly drawn values is next to impossible.
  for (int i = 0; i < 200; ++i) {
    const Entries entries({"1", "2", "3", "4", "rand|3.5", "2*sum|rand|3.5", "randTime|8.9"}, random);
    // Text counts from 1, so 5 is the first of the three rules.
    for (int rule = 0; rule < 3; ++rule) drawn[rule].insert(entries.Text(5 + rule));
  }
  EXPECT_EQ(drawn[0], (std::set<std::string>{"3", "4", "5"}));
  EXPECT_EQ(drawn[1], (std::set<std::string>{"6", "8"}));
  EXPECT_EQ(drawn[2], (std::set<std::string>{"8:00", "8:30", "9:00", "9:30"}));
}

TEST(Statistics, AnOptionThatCannotDifferIsDropped) {
  Pilot pilot;
  Asking asking;
  const Row row = RowOf("Bar/5/6/7/8", "", "sum|5,sum|6,rand|7.8,rand|7.8,7,7,1,2");
  const Question question = FindSubject("statistics")->make(row, asking);
  EXPECT_EQ(RightAnswer(question), "3.5");
  EXPECT_EQ(std::get<Choice>(question.answer).options.size(), 2u);
}

TEST(Statistics, APieIsInProportionAndHasRoomForEveryNumber) {
  EXPECT_THAT(pictures::PieShares({22, 22, 22, 14}),
              testing::Pointwise(testing::FloatEq(), {0.275f, 0.275f, 0.275f, 0.175f}));
  // A true share for each 1 would be 0.01. The small slices must be widened past 0.04 and the
  // large one give way, as the sum has to stay 1.
  const std::vector<float> lopsided = pictures::PieShares({97, 1, 1, 1});
  EXPECT_THAT(lopsided, testing::Each(testing::Gt(0.04f)));
  EXPECT_FLOAT_EQ(std::accumulate(lopsided.begin(), lopsided.end(), 0.f), 1);
}

TEST(Statistics, RowsThatCannotBeAskedAreRefused) {
  Pilot pilot;
  const auto& fault = FindSubject("statistics")->fault;
  // An empty fault means the row is accepted. The first two refused rows below each change one
  // thing in this one, the increment or the kind of chart.
  EXPECT_EQ(fault(RowOf("Table/5/6/7/8", "0.5", "avg|5.6,1,2,3,4,6,8,9")), "");
  for (const Row& row : {RowOf("Table/5/6/7/8", "1", "avg|5.6,1,2,3,4,6,8,9"),
                         RowOf("Bar/5/6/7/8", "0.5", "avg|5.6,1,2,3,4,6,8,9"), RowOf("Bar/5/6/7/8", "1", "1,2,3,4,5"),
                         RowOf("Bar/1/2/3/4", "1", "1,2,3,randTime|1.2"), RowOf("Bar/1/2/3/4", "1", "1,2,3,times|1.2"),
                         RowOf("Bar/1/2/3/4", "1", "1,2,3,4", "Pie/1/2/3/4"), RowOf("Bar/1/2", "1", "1,2")}) {
    EXPECT_NE(fault(row), "") << Join(row.cells, ",");
  }
}

}  // namespace
}  // namespace vorby::topics::statistics
