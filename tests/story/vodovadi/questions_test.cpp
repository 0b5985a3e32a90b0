#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <regex>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "service/catalogues.h"
#include "story/common/listed_questions.h"
#include "texts/language.h"
#include "texts/number_words.h"

namespace vorby::vodovadi {
namespace {

/// A value read from a label as a fraction in lowest terms: "3/8", "1 3/8", "2" or "4.65".
struct Value {
  long top = 0, bottom = 1;
  bool operator==(const Value&) const = default;
};

Value Lowest(long top, long bottom) {
  const long divisor = std::gcd(top, bottom);
  return {top / divisor, bottom / divisor};
}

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
  if (level == "Lvl_f01") {
    EXPECT_EQ(n.at(1) % n.at(0), 0) << text;
    return fmt::format("1/{}", n.at(1) / n.at(0));
  }
  if (level == "Lvl_f02_2") {
    // "Make it seven tenths. [beaker filled to 6/10]": the target is only said.
    for (int tenths = 1; tenths <= 10; ++tenths) {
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
    const long first = n.at(0) * 100 + n.at(1), second = n.at(2) * 100 + n.at(3);
    return first > second ? ">" : first < second ? "<" : "=";
  }
  if (level == "Lvl_f08") {
    EXPECT_LT(n.at(0), n.at(1)) << "a proper fraction: " << text;
    EXPECT_EQ(n.at(0) * n.at(2) % n.at(1), 0) << "a whole answer: " << text;
    return std::to_string(n.at(0) * n.at(2) / n.at(1));
  }
  if (level == "Lvl_f11") {
    const long first = n.at(0) * 100 + n.at(1), second = n.at(2) * 100 + n.at(3);
    const long left = Contains(text, "earnt") ? first + second : first - second;
    EXPECT_GE(left, 0) << text;
    return fmt::format("{}.{:02}", left / 100, left % 100);
  }
  if (level == "Lvl_f14") {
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
      if (at != std::string::npos) satellites[at] = '_';
    }
    return shown;
  }
  if (level == "Lvl_f09") {
    EXPECT_EQ(n.at(3), n.at(1)) << "the strip has as many parts as the fraction's bottom: " << text;
    EXPECT_EQ(n.at(3) * n.at(4), n.at(2)) << "the strip holds the whole: " << text;
    return std::to_string(n.at(0) * n.at(2) / n.at(1));
  }
  if (level == "Lvl_f12" && Contains(text, "bridge")) {
    // Seven hundredths in a run, the fourth and fifth missing.
    EXPECT_EQ(n.size(), 10u) << text;
    for (size_t k = 0; k + 2 < n.size(); k += 2) EXPECT_EQ(n[k + 1], 100) << text;
    EXPECT_EQ(n.at(0) + 2, n.at(4)) << text;
    EXPECT_EQ(n.at(4) + 3, n.at(6)) << text;
    return fmt::format("{}/100, {}/100", n.at(4) + 1, n.at(4) + 2);
  }
  if (level == "Lvl_f12") return fmt::format("{}/100", n.at(0));
  if (level == "Lvl_f13" || level == "Lvl_f18") {
    const Value first = Lowest(n.at(0), n.at(1)), second = Lowest(n.at(2), n.at(3));
    const long bottom = first.bottom * second.bottom;
    const long top = Contains(text, "+") ? first.top * second.bottom + second.top * first.bottom
                                         : first.top * second.bottom - second.top * first.bottom;
    EXPECT_GT(top, 0) << text;
    const Value result = Lowest(top, bottom);
    EXPECT_EQ(ValueOf(question.answer), result) << text;
    if (level == "Lvl_f18") return fmt::format("{}/{}", result.top, result.bottom);
    return question.answer;  // its value is checked above, and its form below, among the options
  }
  if (level == "Lvl_f03" || level == "Lvl_f03_4") {
    std::vector<std::string> nuts = Split(text.substr(text.find(": ") + 2), ", ");
    std::sort(nuts.begin(), nuts.end(), [](const std::string& a, const std::string& b) {
      const Value x = ValueOf(a), y = ValueOf(b);
      return x.top * y.bottom > y.top * x.bottom;
    });
    return Join(nuts, ", ");
  }
  if (level == "Lvl_f21") {
    const long hundredths = n.at(0) * 100 + n.at(1), step = Contains(text, "whole") ? 100 : 10;
    const long rounded = (hundredths + step / 2) / step * step;
    return fmt::format("{}.{:02}", rounded / 100, rounded % 100);
  }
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
        if (level.id == "Lvl_f05") continue;
        const Value right = ValueOf(part);
        EXPECT_EQ(std::count_if(options.begin(), options.end(),
                                [&](const std::string& option) { return ValueOf(option) == right; }),
                  1);
      }
    }
  }
  EXPECT_GE(std::ssize(levels), 9);
  EXPECT_THROW(QuestionLister::For("Lvl_f04")(pilot, "Lvl_f04", "practice", 1), std::runtime_error);
}

}  // namespace
}  // namespace vorby::vodovadi
