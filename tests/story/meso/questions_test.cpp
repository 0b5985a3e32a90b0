// `pilot questions` for every Meso level: each answer is worked out again from the numbers of the question and of
// its picture, and stands among the options shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/numbers.h"
#include "pilot/pilot.h"
#include "topics/common/arithmetic.h"

namespace vorby::meso {
namespace {

constexpr int kListed = 60;

std::vector<int> NumbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (size_t at = 0; at < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    size_t length = 0;
    numbers.push_back(std::stoi(text.substr(at), &length));
    at += length;
  }
  return numbers;
}

/// The numbers of the list that follows `label` in the picture, up to the next ";" or "]".
std::vector<int> ListAfter(const std::string& text, const std::string& label) {
  const size_t from = text.find(label);
  if (from == std::string::npos) return {};
  const size_t to = text.find_first_of(";]", from);
  return NumbersIn(text.substr(from + label.size(), to - from - label.size()));
}

std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : between) + part;
  return joined;
}

int Solved(const std::string& text) { return static_cast<int>(std::lround(topics::SolveEquation(text))); }

/// The pairs of the wheels that make the target, each once, outside wheel first.
std::string WheelPairs(const std::string& text) {
  const int target = NumbersIn(text).front();
  const bool divides = text.find("divided by") != std::string::npos;
  std::vector<std::string> pairs;
  for (const int outside : ListAfter(text, "the outside wheel:")) {
    for (const int inside : ListAfter(text, "the inside wheel:")) {
      const bool makes = divides ? outside == target * inside : outside * inside == target;
      const std::string pair = fmt::format("{} {} {}", outside, divides ? "÷" : "×", inside);
      if (makes && std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
  }
  return Joined(pairs, " or ");
}

/// The answer worked out afresh, or empty where only the listing is checked.
std::string Expected(const std::string& key, const ListedQuestion& question) {
  const std::string& text = question.text;
  if (key == "Lvl_m01") {
    const int total = NumbersIn(text).front();
    std::vector<std::string> pairs;
    for (const int a : ListAfter(text, "on the left:")) {
      for (const int b : ListAfter(text, "on the right:")) {
        if (a * b == total) pairs.push_back(fmt::format("{} × {}", a, b));
      }
    }
    EXPECT_EQ(pairs.size(), 3u) << text;
    return Joined(pairs, ", ");
  }
  if (key == "Lvl_m02" || key == "Lvl_m04") {
    const std::vector<int> numbers = NumbersIn(text);
    const bool divides = text.find("÷") != std::string::npos;
    if (divides) EXPECT_EQ(numbers[0] % numbers[1], 0) << text;
    return std::to_string(divides ? numbers[0] / numbers[1] : numbers[0] * numbers[1]);
  }
  if (key == "Lvl_m03") {
    // "A box can hold 5 apples. How many apples can 3 boxes hold?" multiplies; "... How many boxes are needed to
    // hold 15 apples?" divides, and so the other way round for what carries.
    const std::vector<int> numbers = NumbersIn(text.substr(0, text.find(" [")));
    EXPECT_EQ(numbers.size(), 2u) << text;
    const bool needed = text.find("needed") != std::string::npos, holds = text.find("hold") != std::string::npos;
    if (needed == holds) {
      EXPECT_EQ(numbers[1] % numbers[0], 0) << text;
      return std::to_string(numbers[1] / numbers[0]);
    }
    return std::to_string(numbers[0] * numbers[1]);
  }
  if (key == "Lvl_m05" || key == "Lvl_m06") return WheelPairs(text);
  if (key == "Lvl_m05_2") {
    const int answer = Solved(text);
    EXPECT_TRUE(answer >= 1 && answer <= 10) << text;
    return std::to_string(answer);
  }
  if (key == "Lvl_m08" && text.find("sets") != std::string::npos) {
    // A sets have B objects: C sets have B ÷ A × C.
    const std::vector<int> numbers = NumbersIn(text);
    EXPECT_EQ(numbers.size(), 3u) << text;
    EXPECT_EQ(numbers[1] % numbers[0], 0) << text;
    return std::to_string(numbers[1] / numbers[0] * numbers[2]);
  }
  if (key == "Lvl_m10") {
    const std::vector<int> pillars = ListAfter(text, "pillars");
    std::vector<std::string> placed;
    for (const int gem : ListAfter(text, "in the tray:")) {
      const bool left = pillars[0] % gem == 0, right = pillars[1] % gem == 0;
      EXPECT_TRUE(left || right) << gem;
      // Each pillar's sign: "34 only", "both", "90 only".
      placed.push_back(
          fmt::format("{}: {}", gem, left && right ? "both" : fmt::format("{} only", pillars[left ? 0 : 1])));
    }
    return Joined(placed, ", ");
  }
  if (key == "Lvl_m11" && text.starts_with("Which is a prime")) {
    std::vector<std::string> primes;
    for (const std::string& option : question.options) {
      const int n = std::stoi(option);
      bool prime = n > 1;
      for (int d = 2; d * d <= n; ++d) prime = prime && n % d != 0;
      if (prime) primes.push_back(option);
    }
    EXPECT_EQ(primes.size(), 1u) << Joined(question.options, ", ");
    return Joined(primes, " or ");
  }
  if (key == "Lvl_m11") return WithCommas(Solved(text));  // its plates write 3,400
  return std::to_string(Solved(text));
}

/// The level's questions, none where no lister serves its key.
std::vector<ListedQuestion> Listed(Pilot& pilot, const std::string& key) {
  const QuestionLister::List& list = QuestionLister::For(key);
  return list ? list(pilot, key, "practice", kListed) : std::vector<ListedQuestion>{};
}

TEST(MesoQuestions, EveryLevelListsQuestionsWhoseAnswersTheirNumbersBearOut) {
  Pilot pilot;
  for (const std::string key : {"Lvl_m01", "Lvl_m02", "Lvl_m03", "Lvl_m04", "Lvl_m05", "Lvl_m05_2", "Lvl_m06",
                                "Lvl_m07", "Lvl_m08", "Lvl_m10", "Lvl_m11", "Lvl_m12"}) {
    const std::vector<ListedQuestion> questions = Listed(pilot, key);
    ASSERT_EQ(std::ssize(questions), kListed) << key;
    for (const ListedQuestion& question : questions) {
      SCOPED_TRACE(key + ": " + question.text);
      ASSERT_EQ(question.key, key);
      ASSERT_FALSE(question.answer.empty());
      const auto& options = question.options;
      if (!options.empty() && key != "Lvl_m10") {
        EXPECT_NE(std::find(options.begin(), options.end(), question.answer), options.end()) << question.answer;
      }
      EXPECT_EQ(question.answer, Expected(key, question));
    }
  }
}

TEST(MesoQuestions, AKeyOfNoMesoLevelIsRefusedByName) {
  Pilot pilot;
  const QuestionLister::List& list = QuestionLister::For("Lvl_m09");
  ASSERT_TRUE(list);
  EXPECT_THROW(list(pilot, "Lvl_m09", "practice", 1), std::runtime_error);
  EXPECT_THROW(list(pilot, "Lvl_m01", "test", 1), std::runtime_error);
}

}  // namespace
}  // namespace vorby::meso
