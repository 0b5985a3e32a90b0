/*
 * Works out the answer to each listed question afresh from the question's own text and compares it
 * with the answer the game gives. The test walks the listed levels and hands each question to
 * WorkedOut, which picks the arithmetic by level id. Most branches read the numbers by their
 * position in the text, so a change of wording that adds or moves a number changes what is
 * computed. The checks inside the branches record a failure and carry on, while a missing number
 * throws. Questions with options are then checked for a right answer that can be told from the
 * rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>
#include <set>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "service/catalogues.h"
#include "story/common/listed_questions.h"
#include "story/vodovadi/power_puzzle/switchboard.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi {
namespace {

/// A value read from a label as a fraction in lowest terms: "3/8", "1 3/8", "2" or "4.65".
struct Value {
  long top = 0, bottom = 1;
  // Compares member by member, so 2/4 and 1/2 would differ; values must come through Lowest before
  // they are compared.
  bool operator==(const Value&) const = default;
};

// Divides both parts by their greatest common divisor: 6/8 has divisor 2 and becomes 3/4, and 0/5
// becomes 0/1. The two must not both be zero, as the divisor would then be zero.
Value Lowest(long top, long bottom) {
  const long divisor = std::gcd(top, bottom);
  return {top / divisor, bottom / divisor};
}

// Tries three forms in turn, each of which must match the whole label. "1 3/8" gives 1 * 8 + 3 =
// 11 over 8, and "4.65" gives 465/100, lowered to 93/20. A decimal needs exactly two places here;
// a label such as "4.5" fits no form, records a failure and yields 0/1.
Value ValueOf(const std::string& text) {
  std::smatch match;
  if (std::regex_match(text, match, std::regex(R"((?:(\d+) )?(\d+)/(\d+))"))) {
    const long whole = match[1].matched ? std::stol(match[1]) : 0, bottom = std::stol(match[3]);
    return Lowest(whole * bottom + std::stol(match[2]), bottom);
  }
  if (std::regex_match(text, match, std::regex(R"((\d+)\.(\d\d))"))) {
    return Lowest(std::stol(match[1]) * 100 + std::stol(match[2]), 100);
  }
  if (std::regex_match(text, match, std::regex(R"(\d+)"))) return {std::stol(text), 1};
  ADD_FAILURE() << "no value in \"" << text << "\"";
  return {};
}

// Reads runs of digits only, so a decimal falls into two numbers and leading noughts are lost:
// "4.05" gives 4 and 5.
std::vector<long> NumbersIn(const std::string& text) {
  std::vector<long> numbers;
  const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stol(it->str()));
  }
  return numbers;
}

/// The answer that the question's own text asks for, worked out from its numbers.
std::string WorkedOut(const std::string& level, const ListedQuestion& question) {
  const std::string& text = question.text;
  const std::vector<long> n = NumbersIn(text);
  if (level == "Lvl_f22") {
    // "0.4 × 100 = ?" or "45 ÷ 100 = ?": the digits move two or three places.
    std::smatch sum;
    if (!std::regex_match(text, sum, std::regex(R"((\d+)(?:\.(\d+))? (×|÷) (\d+) = \?)"))) return "not a sum";
    // The padding makes the first three decimals thousandths: "4" becomes "4000", then "400". With
    // no decimals the group is empty and gives "000", so 45 becomes 45000 thousandths.
    const std::string decimals = sum[2].str() + "000";
    long thousandths = std::stol(sum[1]) * 1000 + std::stol(decimals.substr(0, 3));
    thousandths = sum[3] == "×" ? thousandths * std::stol(sum[4]) : thousandths / std::stol(sum[4]);
    // 0.4 × 100 is 40000 thousandths, shown as "40.000"; 45 ÷ 100 is 450, shown as "0.450". The
    // point stops the loop from eating the nought of 40, and is itself removed afterwards.
    std::string shown = fmt::format("{}.{:03}", thousandths / 1000, thousandths % 1000);
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
  }
  if (level.starts_with("Lvl_f01")) {
    // The answer is a unit fraction only if the second number is a multiple of the first: 3 and 12
    // give 1/4.
    EXPECT_EQ(n.at(1) % n.at(0), 0) << text;
    return fmt::format("1/{}", n.at(1) / n.at(0));
  }
  if (level == "Lvl_f02_2") {
    // "Make it seven tenths. [beaker filled to 6/10]": the target is only said.
    for (int tenths = 1; tenths <= 10; ++tenths) {
      // The singular "tenth" matches both "one tenth" and "seven tenths". The target is in words
      // and adds nothing to n, so n.at(0) is the level already in the beaker.
      if (Contains(text, "it " + NumberInWords(kEnglish, tenths, NumberForm::Lower) + " tenth")) {
        EXPECT_EQ(std::abs(tenths - n.at(0)), 1) << text;
        return fmt::format("{}/10", tenths);
      }
    }
    return "no target said";
  }
  if (level == "Lvl_f02") {
    EXPECT_EQ(std::abs(n.at(0) - n.at(2)), 1) << text;
    return fmt::format("{}/10", n.at(0));
  }
  if (level == "Lvl_f05") {
    // Joins whole part and decimals into hundredths: 4.05 is read as 4 and 5 and becomes 405. This
    // relies on two decimal places in the text.
    const long first = n.at(0) * 100 + n.at(1), second = n.at(2) * 100 + n.at(3);
    return first > second ? ">" : first < second ? "<" : "=";
  }
  if (level == "Lvl_f08") {
    EXPECT_LT(n.at(0), n.at(1)) << "a proper fraction: " << text;
    EXPECT_EQ(n.at(0) * n.at(2) % n.at(1), 0) << "a whole answer: " << text;
    // Multiplying before dividing keeps the sum in whole numbers: 3/4 of 20 is 60 / 4 = 15.
    return std::to_string(n.at(0) * n.at(2) / n.at(1));
  }
  if (level == "Lvl_f11") {
    const long first = n.at(0) * 100 + n.at(1), second = n.at(2) * 100 + n.at(3);
    // "earnt" in the story means adding; otherwise the second amount is taken away. 12.50 less
    // 3.75 is 1250 - 375 = 875, written 8.75.
    const long left = Contains(text, "earnt") ? first + second : first - second;
    EXPECT_GE(left, 0) << text;
    return fmt::format("{}.{:02}", left / 100, left % 100);
  }
  if (level == "Lvl_f14") {
    // The bottom of the fraction may be given as a word or as a second number. 3/4 gives 300 / 4 =
    // 75 hundredths, so 0.75, and seven tenths gives 0.70, cut to 0.7.
    const long y = Contains(text, "tenths") ? 10 : Contains(text, "hundredths") ? 100 : n.at(1);
    const long hundredths = n.at(0) * 100 / y;
    std::string shown = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    // Every digit of the answer lies on a satellite.
    std::string satellites = text.substr(text.find("[satellites"));
    for (const char digit : shown) {
      if (digit == '.') continue;
      const size_t at = satellites.find(digit);
      EXPECT_NE(at, std::string::npos) << text;
      // A used digit is blotted out, so an answer such as 0.55 needs two satellites with a 5.
      if (at != std::string::npos) satellites[at] = '_';
    }
    return shown;
  }
  if (level == "Lvl_f09") {
    // Example: 3/4 of 20 on a strip of 4 parts worth 5 each reads as 3, 4, 20, 4, 5, and the
    // answer is 15.
    EXPECT_EQ(n.at(3), n.at(1)) << "the strip has as many parts as the fraction's bottom: " << text;
    EXPECT_EQ(n.at(3) * n.at(4), n.at(2)) << "the strip holds the whole: " << text;
    return std::to_string(n.at(0) * n.at(2) / n.at(1));
  }
  if (level == "Lvl_f12" && Contains(text, "[the bridge:")) {
    // Seven hundredths in a run, the fourth and fifth missing.
    EXPECT_EQ(n.size(), 10u) << text;
    for (size_t k = 0; k + 2 < n.size(); k += 2) EXPECT_EQ(n[k + 1], 100) << text;
    // Tops sit at even places in n. With 31, 32, 33, 36 and 37 shown, n.at(4) is 33 and n.at(6) is
    // 36, which leaves 34/100 and 35/100 to fill in.
    EXPECT_EQ(n.at(0) + 2, n.at(4)) << text;
    EXPECT_EQ(n.at(4) + 3, n.at(6)) << text;
    return fmt::format("{}/100, {}/100", n.at(4) + 1, n.at(4) + 2);
  }
  if (level == "Lvl_f12") return fmt::format("{}/100", n.at(0));
  if (level == "Lvl_f13" || level == "Lvl_f18") {
    const Value first = Lowest(n.at(0), n.at(1)), second = Lowest(n.at(2), n.at(3));
    const long bottom = first.bottom * second.bottom;
    // Cross-multiplies over the product of the bottoms: 1/4 + 3/8 is (8 + 12) / 32, lowered to
    // 5/8.
    const long top = Contains(text, "+") ? first.top * second.bottom + second.top * first.bottom
                                         : first.top * second.bottom - second.top * first.bottom;
    EXPECT_GT(top, 0) << text;
    const Value result = Lowest(top, bottom);
    EXPECT_EQ(ValueOf(question.answer), result) << text;
    // This level must also write the answer as a plain top over bottom in lowest terms, so an
    // equal value in another form fails.
    if (level == "Lvl_f18") return fmt::format("{}/{}", result.top, result.bottom);
    return question.answer;  // its value is checked above, and its form below, among the options
  }
  if (level == "Lvl_f03" || level == "Lvl_f03_4") {
    std::vector<std::string> nuts = Split(text.substr(text.find(": ") + 2), ", ");
    std::sort(nuts.begin(), nuts.end(), [](const std::string& a, const std::string& b) {
      const Value x = ValueOf(a), y = ValueOf(b);
      // Largest first, compared by cross-multiplying to avoid division: 1/2 goes before 3/8
      // because 8 > 6. The labels themselves keep their spelling.
      return x.top * y.bottom > y.top * x.bottom;
    });
    return Join(nuts, ", ");
  }
  if (level == "Lvl_f06" || level == "Lvl_f06_4") {
    EXPECT_EQ(n.at(1) % n.at(0), 0) << text;
    return fmt::format("1/{}", n.at(1) / n.at(0));
  }
  if (level == "Lvl_f10") {
    EXPECT_TRUE(n.at(1) >= 1 && n.at(1) <= 8) << "never .0 or .9: " << text;
    EXPECT_TRUE(Contains(text, "to the nearest whole number?")) << text;
    return std::to_string(n.at(1) >= 5 ? n.at(0) + 1 : n.at(0));
  }
  if (level == "Lvl_f15") {
    EXPECT_EQ(n.at(1), n.at(3)) << "one denominator: " << text;
    const long top = Contains(text, "+") ? n.at(0) + n.at(2) : n.at(0) - n.at(2);
    EXPECT_TRUE(top > 0 && top < n.at(1)) << "within one whole: " << text;
    // The shared bottom is kept and the result is not simplified: 1/8 + 3/8 must be answered 4/8.
    return fmt::format("{}/{}", top, n.at(1));
  }
  if (level == "Lvl_f17") {
    // "... Fraction: 1/2, 3/8; Decimal: 0.375, 0.5; Percentage: 50%, 37.5%", under the board's own headings: each
    // fraction with its own two.
    const auto column = [&](int heading) {
      const std::string name = TableText("Vodovadi/PowerPuzzle", 0, heading) + ": ";
      const size_t from = text.find(name) + name.size();
      // After the last heading there is no semicolon; find then gives npos, and substr takes the
      // rest of the text.
      return Split(text.substr(from, text.find(';', from) - from), ", ");
    };
    const auto amount = [](const std::string& label) {
      if (Contains(label, "/")) {
        const std::vector<std::string> parts = Split(label, "/");
        return std::stod(parts.at(0)) / std::stod(parts.at(1));
      }
      // stod stops at the percent sign, so "37.5%" reads as 37.5 and becomes 0.375.
      return Contains(label, "%") ? std::stod(label) / 100 : std::stod(label);
    };
    std::vector<std::string> rows;
    for (const std::string& fraction : column(power_puzzle::kFractionHeading)) {
      std::string row = fraction;
      for (const int other : {power_puzzle::kDecimalHeading, power_puzzle::kPercentHeading}) {
        for (const std::string& label : column(other)) {
          // The amounts are floating point, so they are matched within a small tolerance. Decimals
          // are tried before percentages, which fixes the order in the row: "1/2 = 0.5 = 50%".
          if (std::abs(amount(label) - amount(fraction)) < 1e-9) row += " = " + label;
        }
      }
      rows.push_back(row);
    }
    return Join(rows, ", ");
  }
  if (level == "Lvl_f21") {
    const long hundredths = n.at(0) * 100 + n.at(1), step = Contains(text, "whole") ? 100 : 10;
    EXPECT_NE(hundredths % 10, 0) << "already rounded: " << text;
    // Adding half a step before the whole-number division rounds halves up: 465 to a whole number
    // is 515 / 100 * 100 = 500, and to one decimal 470 / 10 * 10 = 470.
    const long rounded = (hundredths + step / 2) / step * step;
    // To one decimal place the tenths are written, nought or not, as the wheels show them: 78.0.
    if (step == 10) return fmt::format("{}.{}", rounded / 100, rounded % 100 / 10);
    return std::to_string(rounded / 100);
  }
  if (level == "Lvl_f07" || level == "Lvl_f07_2") {
    // Lowered first, because 6/12 has a bottom that does not divide 100, while 1/2 does and gives
    // 50 hundredths.
    const Value value = Lowest(n.at(0), n.at(1));
    EXPECT_EQ(100 % value.bottom, 0) << text;
    const long hundredths = 100 * value.top / value.bottom;
    return hundredths % 10 == 0 ? fmt::format("0.{}", hundredths / 10) : fmt::format("0.{}", hundredths);
  }
  if (level == "Lvl_f16") {
    // "This rock's value is 3/12." or "... 45%.", as a decimal to two places, without trailing zeros.
    if (!Contains(text, "%")) EXPECT_EQ(100 * n.at(0) % n.at(1), 0) << "no cart equals " << text;
    // A percentage is already a count of hundredths: 45% is 0.45, and 3/12 is 300 / 12 = 25, so
    // 0.25.
    const long hundredths = Contains(text, "%") ? n.at(0) : 100 * n.at(0) / n.at(1);
    std::string decimal = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
    while (decimal.back() == '0') decimal.pop_back();
    if (decimal.back() == '.') decimal.pop_back();
    return decimal;
  }
  if (level == "Lvl_f20" && Contains(text, "highest common factor of"))
    return std::to_string(std::gcd(n.at(0), n.at(1)));
  if (level == "Lvl_f20" && Contains(text, "Simplify")) {
    const Value lowest = Lowest(n.at(0), n.at(1));
    return fmt::format("{}/{}", lowest.top, lowest.bottom);
  }
  if (level == "Lvl_f20") {
    // Both fractions move to the least common bottom: 1/4 and 5/6 become 3/12 & 10/12.
    const long bottom = std::lcm(n.at(1), n.at(3));
    return fmt::format("{}/{} & {}/{}", n.at(0) * bottom / n.at(1), bottom, n.at(2) * bottom / n.at(3), bottom);
  }
  // A level without a branch above fails the comparison with the game's answer instead of being
  // passed over.
  return "a level that this test does not know";
}

TEST(VodovadiQuestions, EveryLevelOnTheMapListsQuestionsWhoseAnswersItsTextAsksFor) {
  Pilot pilot;
  const std::vector<story::ListedLevel> levels = story::ListedForEveryLevel(pilot, "Lvl_f", 60);
  for (const story::ListedLevel& level : levels) {
    SCOPED_TRACE(level.id);
    for (const ListedQuestion& question : level.questions) {
      SCOPED_TRACE(question.text);
      EXPECT_EQ(question.key, level.id);
      EXPECT_EQ(question.answer, WorkedOut(level.id, question));
      if (question.options.empty()) continue;
      // Each part of the answer is an option, and no other option is worth the same.
      for (const std::string& part : Split(question.answer, ", ")) {
        const auto& options = question.options;
        EXPECT_NE(std::find(options.begin(), options.end(), part), options.end());
        // These options are comparison signs, which ValueOf cannot read.
        if (level.id == "Lvl_f05") continue;
        if (level.id == "Lvl_f22") {
          // The ship may fire one wrong number twice, but never the right one.
          EXPECT_EQ(std::count(options.begin(), options.end(), part), 1);
          continue;
        }
        if (level.id == "Lvl_f20" || level.id == "Lvl_f16" || level.id.starts_with("Lvl_f07")) {
          // A simplifying question may offer the same fraction unsimplified; each sign is still different.
          EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), options.size());
          continue;
        }
        // Compared by value, so 2/8 offered beside a right answer of 1/4 would count as a second
        // right option.
        const Value right = ValueOf(part);
        EXPECT_EQ(std::count_if(options.begin(), options.end(),
                                [&](const std::string& option) { return ValueOf(option) == right; }),
                  1);
      }
    }
  }
  // Guards against a short or empty list, with which the loop above would pass having checked
  // little or nothing.
  EXPECT_GE(std::ssize(levels), 9);
  EXPECT_THROW(QuestionLister::For("Lvl_f04")(pilot, "Lvl_f04", "practice", 1), std::runtime_error);
}

}  // namespace
}  // namespace vorby::vodovadi
