/*
 * Works out the answer to a measurement question a second time, from the shown text, picture
 * description, labels and options, and checks that the subject agrees. Solve picks a way by the
 * wording; its helpers turn written amounts into plain numbers through MeasuresIn and times
 * through MinutesOf, so an answer in another unit can still be matched. The later tests skip the
 * solver: they build questions straight from rows of cells and check the options, the right answer
 * or the refusal.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "topics/common/arithmetic.h"
#include "topics/common/question_bank.h"
#include "topics/common/subject_checks.h"
#include "topics/measurement/questions.h"

namespace vorby::topics::measurement {
namespace {

using Texts = std::vector<std::string>;

/// Every measure in a text, in centimetres, grams, millilitres, minutes, days, months or pence.
std::vector<double> MeasuresIn(const std::string& text) {
  // Measures compare rightly just within one scale. Centimetres, grams and pence all count 1, and
  // hours lead to minutes while days start a scale of their own, so a day set against 24 hours
  // would come out as 1 against 1440. Pounds and dollars share a worth, as do pence and cents,
  // which lets one solver serve both countries.
  static const std::map<std::string, double> kWorth{{"cm", 1},
                                                    {"m", 100},
                                                    {"km", 1e5},
                                                    {"miles", 1e5 / 0.62},
                                                    {"g", 1},
                                                    {"kg", 1000},
                                                    {"ml", 1},
                                                    {"litres", 1000},
                                                    {"seconds", 1.0 / 60},
                                                    {"minutes", 1},
                                                    {"h", 60},
                                                    {"hours", 60},
                                                    {"days", 1},
                                                    {"weeks", 7},
                                                    {"months", 1},
                                                    {"years", 12},
                                                    {"p", 1},
                                                    {"¢", 1},
                                                    {"£", 100},
                                                    {"$", 100},
                                                    {"cm²", 1},
                                                    {"m²", 1e4},
                                                    {"cm³", 1},
                                                    {"m³", 1e6}};
  // The form with thousands commas is tried first; otherwise "1,500g" would be read as 1 and then
  // 500g. The groups are the sign in front, the number and the unit behind.
  static const Pattern kMeasure(R"(([£$]?)(\d{1,3}(?:,\d{3})+|\d+(?:\.\d+)?) ?([a-z]+[²³]?|¢)?)");
  std::vector<double> measures;
  for (const PatternMatch& match : kMeasure.FindAll(text)) {
    // A sign in front wins over the word behind, so "£3 each" is looked up as "£" and gives 300. A
    // bare number, or one followed by a word that is no unit, is left out.
    const auto unit = kWorth.find(match.groups[1].empty() ? match.groups[3] : match.groups[1]);
    if (unit != kWorth.end()) measures.push_back(*ParseReal(Replace(match.groups[2], ",", "")) * unit->second);
  }
  return measures;
}

/// Minutes after twelve, from "3:22", "quarter to 4" or "3 o'clock".
int MinutesOf(const std::string& time) {
  // Words become numbers first, so "half past 3" reads as 30 and 3 and gives 60 * 3 + 30 = 210,
  // and "quarter to 4" gives 240 - 15 = 225. The remainder by 720 brings twelve o'clock back to 0.
  // The text must hold a number, since front() and back() need one.
  const std::vector<double> numbers = NumbersIn(Replace(Replace(time, "half", "30"), "quarter", "15"));
  const int first = numbers.front(), last = numbers.back();
  if (Contains(time, "past")) return (60 * last + first) % 720;
  if (Contains(time, " to ")) return (60 * last - first) % 720;
  return (60 * first + (numbers.size() > 1 ? last : 0)) % 720;
}

// With a drawn clock the hour hand alone gives the time. It turns 360 degrees in 720 minutes, so
// each degree is two minutes; angles grow anticlockwise, hence the 360 minus. At half past three
// it stands 105 degrees clockwise, which gives 210. Without an hour hand the first label is read
// as a time.
Solution TellTheTime(const Shown& shown) {
  int minutes = 0;
  if (const auto hourHand = shown.drawn->FindChild("HourHand")) {
    minutes = RoundHalfAway(2 * (360 - hourHand->localAngle())) % 720;
    // The minute hand, at six degrees a minute, must agree with the hour hand: for 210 minutes
    // both sides come to 30. The remainder by 60 turns a full circle into 0.
    EXPECT_EQ(RoundHalfAway((360 - shown.drawn->Child("MinuteHand")->localAngle()) / 6) % 60, minutes % 60);
  } else {
    minutes = MinutesOf(shown.labels.at(0));
  }
  return OptionsWhere(shown, [&](const std::string& option) { return MinutesOf(option) == minutes; });
}

// A number in the question is itself the answer. Failing that, the set sorts the first number of
// every option, and any wording without "shortest" or "least" is taken to ask for the largest.
Solution TapAPicture(const Shown& shown) {
  if (const auto asked = NumbersIn(shown.text); !asked.empty()) return asked[0];
  std::set<double> sizes;
  for (const std::string& option : shown.options) sizes.insert(NumbersIn(option).at(0));
  return Pattern("shortest|least").Matches(shown.text) ? *sizes.begin() : *sizes.rbegin();
}

// The picture must describe A before B. For 150cm and 1.2m, a is 150 and b is 120, so "longer"
// gives A and "shorter" gives B. Equal measures are dealt with before the last line, which would
// otherwise name one of the two.
Solution Compare(const Shown& shown) {
  const std::vector<double> pair = MeasuresIn(shown.picture);
  const double a = pair.at(0), b = pair.at(1);
  if (Contains(shown.text, "sign")) return a < b ? "<" : a > b ? ">" : "=";
  if (a == b) return "neither";
  return (a < b) == Pattern("shorter|lighter").Matches(shown.text) ? "A" : "B";
}

// Measures in the picture take the place of those in the text, except for change, which is the
// pictured total less the told one. A question about miles is answered by the last measure told.
double Calculate(const Shown& shown) {
  const auto asks = [&](const char* words) { return Contains(shown.text, words); };
  const std::vector<double> told = MeasuresIn(shown.text), pictured = MeasuresIn(shown.picture);
  const std::vector<double>& measures = pictured.empty() ? told : pictured;
  if (asks("change")) return Total(pictured) - Total(told);
  if (asks("miles")) return told.back();
  if (asks("perimeter")) return 2 * Total(measures);
  // Lengths are in centimetres here, so their product is already in square or cubic centimetres:
  // 2m by 3m gives 200 * 300 = 60000, the same as 6m².
  if (asks("area") || asks("volume")) return std::accumulate(measures.begin(), measures.end(), 1.0, std::multiplies());
  return Total(measures) * (asks("twice") ? 2 : asks("half") ? 0.5 : 1);
}

// The order matters: "Which clock" also starts with "Wh", so it has to be caught before the
// comparison of A and B. A question with "altogether" goes on to the sum even when its picture
// lists A and B.
Solution Solve(const Shown& shown) {
  if (shown.key.starts_with("meaS")) return {};
  if (shown.text.starts_with("What time")) return TellTheTime(shown);
  if (shown.text.starts_with("Tap") || Contains(shown.text, "Which clock")) return TapAPicture(shown);
  if (shown.text.starts_with("Wh") && shown.picture.starts_with("A; ") && !Contains(shown.text, "altogether"))
    return Compare(shown);
  const double answer = Calculate(shown);
  // Options are matched by worth, so 150 finds "1.5m". The margin, one millionth of the answer,
  // takes up rounding in worths such as a sixtieth of a minute; an answer of 0 would match
  // nothing.
  return OptionsWhere(
      shown, [&](const std::string& option) { return std::abs(Total(MeasuresIn(option)) - answer) < 1e-6 * answer; });
}

TEST(Measurement, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("measurement", Solve); }
TEST(Measurement, PlaysInEveryMode) { ExpectPlaysInEveryMode("measurement", Solve); }
TEST(CanadianMeasurement, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("measurement-canada", Solve, 2); }
TEST(CanadianMeasurement, PlaysInEveryMode) { ExpectPlaysInEveryMode("measurement-canada", Solve); }

TEST(Measurement, EachCountryIsAskedAboutItsOwnMoneyOnly) {
  Pilot pilot;
  // All the cells of a row are joined before the search, so a foreign sign is found in a wrong
  // option or a hint as well as in the question.
  for (const auto& [name, foreign] : {std::pair{"measurement", "¢"}, {"measurement-canada", "£"}}) {
    for (const Mode mode : {Mode::Practice, Mode::Rating}) {
      for (const Row& row : QuestionBank::Of(*FindSubject(name)).rows(mode))
        EXPECT_FALSE(Contains(Join(row.cells, " "), foreign)) << name << " row " << row.id;
    }
  }
}

/// From the question on, with ";" between the cells.
Row RowOf(const std::string& cells) { return {.cells = Split(";;;;;" + cells, ";")}; }

// The cases run from a row's cells to the finished options. In "5(cm)" with ImageValue*2 the
// answer becomes 10cm, and the wrong 7 takes the same unit. Three cells of 4/6 beside the answer 4
// are expected to add just one option, 5.
TEST(Measurement, OptionsFollowTheRow) {
  struct Case {
    const char* row;
    Texts options;  ///< the right one first
    Mode mode = Mode::Practice;
  };
  const Case cases[] = {
      {"?;;2.50;;;;ImageValue*2;7", {"5", "7"}},
      {"?;;5(cm);;;;ImageValue*2;7", {"10cm", "7cm"}},
      {"?;;(kg);;;;<;>", {"<", ">"}},
      {"?;;;;;;2.5;£1.5;$2.5;1.5 cent", {"2.5", "£1.5", "2.51", "$2.5"}},
      {"?;;5;;;;ImageValue*60;1/9;1/9;1/9", {"300", "500", "50", "30"}},
      {"?;;5;;;;ImageValue*60;1/9;1/9;1/9", {"300", "500", "5000", "30"}, Mode::Rating},
      {"?;;;;;;4;4/6;4/6;4/6", {"4", "5"}, Mode::CatchUp},
      {"?;;5;;;;ImageValue*0.5;2.499/2.501;3", {"2.5", "3"}},
      {"Perimeter?;Rectangle;4;;3;;ImageValue*2+ImageValue2*2;12", {"14cm", "12cm"}, Mode::CatchUp},
      {"Area?;Rectangle;4;;3;Cuboid;12;14", {"12cm²", "14cm²"}, Mode::Rating},
      {"?;DigClock;9;;;;ImageValue;9/11", {"9 o'clock", "10 o'clock"}},
      {"?;DigClock;15;;;;ImageValue;3/5", {"3 o'clock", "4 o'clock"}},
      // Every option as short as its value, none longer than the others for its noughts.
      {"?;;3.25(m);;;;ImageValue*2;7.5;2.6", {"6.5m", "7.5m", "6.6m"}},
      {"?;;3.25(m);;;;ImageValue*2;7.25;2.6", {"6.5m", "7.25m", "6.6m"}},
  };
  // The right answer is checked by itself, then the options in any order. The comparison is given
  // both ends of both lists, so a missing, extra or repeated option fails too.
  for (const Case& each : cases) {
    Asking asking{.mode = each.mode};
    const Question question = NewQuestion(RowOf(each.row), asking);
    Texts shown;
    for (const Option& option : std::get<Choice>(question.answer).options) shown.push_back(option.text);
    EXPECT_EQ(RightAnswer(question), each.options[0]) << each.row;
    EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), each.options.begin(), each.options.end()))
        << each.row << " gives " << Join(shown, ", ");
  }
}

// The check is that some fault is reported, not which one. Among the rows are an answer of
// ImageValue with no value given, and a last row whose answer has no other option beside it.
TEST(Measurement, RowsThatCannotBeAskedAreRefused) {
  for (const char* row : {"?;;3;;;;ImageValue*3;1", "?;;;;;;ImageValue;1", "$ and ^;;3;;;;1;2", "?;Sundial;3;;;;1;2",
                          "?;BottleMeasure;5/20;;;;1;2", "?;;;;;RopeMeasure;3;12", "?;3p coin;;;;;1;2", "?;;;;;;1"}) {
    EXPECT_NE(FaultOf(RowOf(row)), "") << row;
  }
}

// Just one wrong answer is filled in, which leaves two options, and the right one must keep its
// last nought.
TEST(Measurement, AnExtraQuestionPutsPoundsFirstAndShowsNoEmptyOption) {
  Asking asking;
  const Question question =
      NewExtraQuestion({.units = "£", .correct_answer = "2.50", .incorrect_answer_1 = "3"}, asking);
  EXPECT_EQ(RightAnswer(question), "£2.50");
  EXPECT_EQ(std::get<Choice>(question.answer).options.size(), 2u);
}

}  // namespace
}  // namespace vorby::topics::measurement
