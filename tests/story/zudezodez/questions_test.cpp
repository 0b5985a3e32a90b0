#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "service/catalogues.h"
#include "story/common/listed_questions.h"
#include "texts/language.h"
#include "texts/number_words.h"

namespace vorby::zudezodez {
namespace {

std::vector<double> NumbersIn(const std::string& text) {
  std::vector<double> numbers;
  // "4,550" is one number.
  const std::regex number(R"(\d{1,3}(?:,\d{3})+(?:\.\d+)?|\d+(?:\.\d+)?)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stod(Replace(it->str(), ",", "")));
  }
  return numbers;
}

int Whole(double value) { return static_cast<int>(std::lround(value)); }

std::string Clock(int hour, int minute) { return fmt::format("{:02}:{:02}", hour, minute); }

/// A 12-hour time given as its hour, its minute and whether it is after midday, in 24-hour time.
std::string TwentyFour(int hour, int minute, bool pm) { return Clock(hour % 12 + (pm ? 12 : 0), minute); }

/// Days in a month, seconds in a minute and days in a year, as a child learns them.
int Fact(const std::string& question) {
  if (Contains(question, "seconds")) return 60;
  if (Contains(question, "February")) return Contains(question, "leap") ? 29 : 28;
  if (Contains(question, "year")) return Contains(question, "leap") ? 366 : 365;
  for (const char* month : {"April", "June", "September", "November"}) {
    if (Contains(question, month)) return 30;
  }
  return 31;
}

/// How many of the smaller unit one of each unit holds: seconds for the clock units, months for the calendar ones.
int InSmallUnits(std::string unit) {
  unit = Lower(unit);
  if (!unit.ends_with("s")) unit += "s";
  static const std::map<std::string, int> kUnits{{"seconds", 1},    {"minutes", 60}, {"hours", 3600}, {"days", 86400},
                                                 {"weeks", 604800}, {"months", 1},   {"years", 12}};
  return kUnits.at(unit);
}

/// The answer that the question's own text asks for, worked out from its numbers.
std::string WorkedOut(const std::string& level, const std::string& text, const std::vector<std::string>& options) {
  const std::vector<double> n = NumbersIn(text);
  std::smatch match;
  if (level.starts_with("Lvl_c01")) {
    // The other unit: kilometres to metres, or metres to kilometres.
    if (Contains(text, "km.")) return WithCommas(Whole(n.at(0) * 1000)) + " m";
    return fmt::format("{:g} km", n.at(0) / 1000);
  }
  if (level == "Lvl_c02") {
    // The time on the clock face in brackets, or the one in the text.
    const std::vector<double> time = NumbersIn(text.substr(std::min(text.find('['), text.size())));
    const int hour = Whole((time.empty() ? n : time).at(0)), minute = Whole((time.empty() ? n : time).at(1));
    if (Contains(text, "hands")) return Clock(hour % 12 == 0 ? 12 : hour % 12, minute);
    const bool pm = Contains(text, "moon");
    if (Contains(text, "twelve hour")) return Clock(hour, minute) + (pm ? "PM" : "AM");
    return TwentyFour(hour, minute, pm);
  }
  if (level == "Lvl_c02_2" || level == "Lvl_c02_3") {
    // The face in brackets, and the 24-hour time outside them.
    const size_t open = text.find('['), close = text.find(']');
    const std::vector<double> digits = NumbersIn(text.substr(0, open) + text.substr(close + 1));
    if (level == "Lvl_c02_2" && digits.empty()) return Clock(Whole(n.at(0)), Whole(n.at(1)));
    if (level == "Lvl_c02_2") {
      const int hour = Whole(digits.at(0)) % 12;
      return fmt::format("[a clock face at {}:{:02}]", hour == 0 ? 12 : hour, Whole(digits.at(1)));
    }
    const std::vector<double> face = NumbersIn(text.substr(open, close - open));
    const std::string onFace = TwentyFour(Whole(face.at(0)), Whole(face.at(1)), Contains(text, "moon"));
    return onFace == Clock(Whole(digits.at(0)), Whole(digits.at(1))) ? "✓" : "✗";
  }
  if (level == "Lvl_c05_2" || level == "Lvl_c05_3") {
    const int area = Whole(n.at(0) * n.at(1));
    const std::string words = NumberInWords(0, area, NumberForm::Lower) + (area == 1 ? " square" : " squares");
    return level == "Lvl_c05_2" ? words : "[heard: The area is " + words + ".]";
  }
  if (level == "Lvl_c05_4") {
    // The squares of the villa, each a row and a column; or the plan's area.
    return std::to_string(Contains(text, "plan") ? Whole(n.at(0)) : Whole(static_cast<double>(n.size()) / 2));
  }
  if (level == "Lvl_c04" || level == "Lvl_c08") {
    // The sides from the start up to the corner named last.
    const int corner = Whole(n.back());
    double sum = 0;
    for (int k = 0; k < corner; ++k) sum += n.at(k);
    EXPECT_EQ(n.size(), static_cast<size_t>(std::count(text.begin(), text.end(), ',') + 2)) << text;
    return fmt::format("{}", Whole(sum));
  }
  if (level == "Lvl_c03") {
    // Hours between the two times, or the time so many hours after the start or before the end.
    std::vector<int> hours;
    const std::regex time(R"((\d+)(am|pm))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), time); it != std::sregex_iterator(); ++it) {
      hours.push_back(std::stoi((*it)[1]) % 12 + ((*it)[2] == "pm" ? 12 : 0));
    }
    EXPECT_FALSE(Contains(text, " ,") || Contains(text, "(s)") || Contains(text, "\n ")) << text;
    if (Contains(text, "How long")) {
      const int between = hours.at(1) - hours.at(0);
      return std::to_string(between) + (between == 1 ? " hour" : " hours");
    }
    const int duration = Whole(n.at(0)),
              at = Contains(text, "finishes") ? hours.at(0) + duration : hours.at(0) - duration;
    return std::to_string(at % 12 == 0 ? 12 : at % 12) + (at < 12 ? "am" : "pm");
  }
  if (level == "Lvl_c05") return std::to_string(Whole(n.at(0) * n.at(1)));
  if (level == "Lvl_c06") {
    // Litres and tenths: one amount, or the sum or difference of two.
    const int first = Whole(n.at(0) * 10), second = n.size() > 1 ? Whole(n.at(1) * 10) : 0;
    const int tenths = n.size() == 1 ? first : Contains(text, "more") ? first + second : second - first;
    return WithCommas(tenths * 100) + "ml";
  }
  if (level == "Lvl_c07") return std::to_string(Fact(text));
  if (level == "Lvl_c14") {
    // The tile within reach whose sides add up to the perimeter asked for, in its unit.
    const bool centimetres = text.ends_with("cm");
    for (const std::string& option : options) {
      double sum = 0;
      for (const double side : NumbersIn(option)) sum += side;
      if (Whole(sum) == Whole(n.back()) && Contains(option, "cm") == centimetres) return option;
    }
  }
  if (level == "Lvl_c17") {
    // A rectangle's area or perimeter, or the rectangle of the options that has the one asked for.
    const bool area = Contains(text, "area");
    const auto value = [&](double length, double width) { return Whole(area ? length * width : 2 * (length + width)); };
    if (Contains(text, "["))
      return fmt::format("{}{}", value(n.at(0), n.at(1)), Contains(text, "cm") ? "cm" : "m") + (area ? "²" : "");
    for (const std::string& option : options) {
      const std::vector<double> sides = NumbersIn(option);
      if (value(sides.at(0), sides.at(1)) == Whole(n.at(0))) return option;
    }
  }
  // The cart's order, after what is in it once it holds something.
  if (level == "Lvl_c09") return fmt::format("{}kg {}g", Whole(n.at(n.size() / 2 - 1)), Whole(n.back()));
  if (level == "Lvl_c10") {
    const int first = Whole(n.at(0) * 100), second = Whole(n.at(1) * 100);
    const int result = Contains(text, "+") ? first + second : first - second;
    EXPECT_GE(result, 0) << text;
    return fmt::format("{}.{:02}", result / 100, result % 100);
  }
  if (level == "Lvl_c11") {
    // The smallest bag of whole fives that covers the three prices, or what is left of the amount paid.
    const auto pence = [](double pounds) { return Whole(pounds * 100); };
    if (Contains(text, "You paid")) {
      const int change = pence(n.at(0)) - pence(n.at(1));
      return fmt::format("£{}.{:02}", change / 100, change % 100);
    }
    if (Contains(text, " Pence")) {
      // Prices in words, such as "Three Pounds Forty-Five Pence", and the offer in words too.
      std::vector<int> amounts;
      const std::regex word(R"(([A-Z][a-z]+(?:-[A-Z][a-z]+)?) (Pounds?|Pence|Penny))");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        int number = -1;
        for (int k = 0; k < 100; ++k) {
          if (NumberInWords(kEnglish, k) == (*it)[1].str()) number = k;
        }
        EXPECT_GE(number, 0) << (*it)[1];
        amounts.push_back((*it)[2].str().starts_with("Pen") ? number : number * 100);
      }
      EXPECT_EQ(amounts.size(), 6u) << text;
      int cost = 0;
      for (const int amount : amounts) cost += amount;
      return NumberInWords(kEnglish, (cost + 499) / 500 * 5);
    }
    const int cost = pence(n.at(0)) + pence(n.at(1)) + pence(n.at(2));
    return fmt::format("£{}", (cost + 499) / 500 * 5);
  }
  if (level == "Lvl_c12") {
    // The mark in brackets, in the unit that the question asks for.
    const int metres = Whole(n.back());
    if (Contains(text, "millimetres")) return fmt::format("{}mm", metres * 1000);
    if (Contains(text, "centimetres")) return fmt::format("{}cm", metres * 100);
    return fmt::format("{}m", metres);
  }
  if (level == "Lvl_c13" &&
      std::regex_search(text, match, std::regex(R"(is ([a-z -]+) (\w+) (?:ahead|behind)\. → (\w+))"))) {
    // The scan says the amount in words.
    int amount = -1;
    for (int k = 0; k <= 1000 && amount < 0; ++k) amount = NumberInWords(0, k, NumberForm::Lower) == match[1] ? k : -1;
    const int seconds = amount * InSmallUnits(match[2]);
    EXPECT_EQ(seconds % InSmallUnits(match[3]), 0) << "a whole number of " << match[3];
    EXPECT_NE(Lower(match[2].str()), Lower(match[3].str()));
    return std::to_string(seconds / InSmallUnits(match[3]));
  }
  if (level == "Lvl_c15") return TwentyFour(Whole(n.at(1)), Whole(n.at(2)), Contains(text, "PM"));
  if (level == "Lvl_c16") {
    constexpr double kKilometresInAMile = 1.609344;
    return fmt::format("{:.1f}", Contains(text, "km") ? n.at(0) / kKilometresInAMile : n.at(0) * kKilometresInAMile);
  }
  if (level == "Lvl_c19") {
    // Base times height, halved for a triangle.
    const double area = n.at(0) * n.at(1) / (Contains(text, "triangle") ? 2 : 1);
    return std::fmod(area, 1) == 0 ? std::to_string(Whole(area)) : fmt::format("{:.1f}", area);
  }
  if (level == "Lvl_c18") {
    // Into the unit that it asks for: a thousand of the small units in a large one, seven days in a week.
    const bool toSmall = std::regex_search(text, std::regex(R"(in (metres|grams|millilitres|days)\?)"));
    const double factor = Contains(text, "days") && Contains(text, "weeks") ? 7 : 1000;
    return FloatText(toSmall ? n.at(0) * factor : n.at(0) / factor);
  }
  return "a question that this test cannot work out";
}

TEST(ZudezodezQuestions, EveryLevelOnTheMapListsQuestionsWhoseAnswersItsTextAsksFor) {
  Pilot pilot;
  const std::vector<story::ListedLevel> levels = story::ListedForEveryLevel(pilot, "Lvl_c", 60);
  for (const story::ListedLevel& level : levels) {
    SCOPED_TRACE(level.id);
    for (const ListedQuestion& question : level.questions) {
      EXPECT_EQ(question.key, level.id);
      const std::string worked = WorkedOut(level.id, question.text, question.options);
      if (level.id == "Lvl_c16") {
        // The exact distance to one decimal, in the other unit.
        EXPECT_EQ(question.answer, worked + (Contains(question.text, "km") ? "mi" : "km")) << question.text;
      } else {
        EXPECT_EQ(question.answer, worked) << question.text;
      }
    }
  }
  EXPECT_EQ(std::ssize(levels), 25) << "every game and stage of the planet";
  EXPECT_THROW(QuestionLister::For("Lvl_c99")(pilot, "Lvl_c99", "practice", 1), std::runtime_error);
}

}  // namespace
}  // namespace vorby::zudezodez
