// `pilot questions` for every Rurore level: each answer is worked out again from the chart or room described in the
// question's brackets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "story/common/listed_questions.h"

namespace vorby::rurore {
namespace {

constexpr size_t kListed = 30;

// Takes runs of digits only, so signs and other marks are dropped: "(12, 3" gives 12 and 3.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  static const std::regex kNumber(R"(\d+)");
  for (std::sregex_iterator at(text.begin(), text.end(), kNumber), end; at != end; ++at) {
    numbers.push_back(std::stoi(at->str()));
  }
  return numbers;
}

std::string Listed(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
  return text;
}

/// The numbers after `label` in the brackets, up to the next semicolon or the closing bracket.
std::vector<int> After(const std::string& text, const std::string& label) {
  // The search starts at the last opening square bracket, so the same words in the question itself
  // are not taken for the label. Without the label the result is empty.
  const size_t from = text.find(label, text.rfind('['));
  if (from == std::string::npos) return {};
  const size_t to = text.find_first_of(";]", from);
  return Numbers(text.substr(from + label.size(), to - from - label.size()));
}

// Gives the list in round brackets at place `which`, counted from 0, after the last opening square
// bracket. In "[... (1, 2) and (3, 4)]", 1 gives 3 and 4. A place past the last list gives an
// empty one.
std::vector<int> Bracketed(const std::string& text, int which) {
  std::vector<std::vector<int>> lists;
  for (size_t at = text.find('(', text.rfind('[')); at != std::string::npos; at = text.find('(', at + 1)) {
    lists.push_back(Numbers(text.substr(at, text.find(')', at) - at)));
  }
  return which < std::ssize(lists) ? lists[which] : std::vector<int>{};
}

/// Every animal that a cell shows, trees and rocks or not, counted by its kind.
std::string CountedAnimals(const std::string& text) {
  std::vector<int> counts(4);
  // The map follows the last colon. Cutting there keeps the "0 to 3" of the explanation out of the
  // counts.
  const std::string map = text.substr(text.rfind(": ") + 2);
  for (const char cell : map) {
    // Letters, dots and spaces are passed over, so "2T" counts one animal of kind 2 just as "2 "
    // does.
    if (cell >= '0' && cell <= '3') ++counts[cell - '0'];
  }
  return "(" + Listed(counts) + ")";
}

/// "There are two more giraffes than there are lions": the chart fits when the first count leads by that much.
std::string Stamped(const std::string& text) {
  // The places follow the order in which the picture lists its counts: elephants, giraffes, lions,
  // zebras.
  static const std::map<std::string, int> kAnimal{{"elephant", 0}, {"giraffe", 1}, {"lion", 2}, {"zebra", 3}};
  static const std::map<std::string, int> kNumber{{"one", 1},  {"two", 2},  {"three", 3}, {"four", 4},
                                                  {"five", 5}, {"six", 6},  {"seven", 7}, {"eight", 8},
                                                  {"nine", 9}, {"ten", 10}, {"no", 0},    {"zero", 0}};
  std::smatch match;
  // The lazy groups leave a final "s" outside, so "lions" and "lion" both give "lion", the form
  // that kAnimal holds.
  EXPECT_TRUE(
      std::regex_search(text, match, std::regex(R"((\w+) (more|fewer) (\w+?)s? than there (?:is|are) (\w+?)s?\.)")))
      << text;
  if (match.empty()) return "";
  const auto kind = [](std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), ::tolower);
    return kAnimal.at(word);
  };
  EXPECT_TRUE(kNumber.contains(match[1])) << match[1];
  // An unknown number word has already failed the line above; -1 merely lets the function go on
  // without a throw from at.
  const int by = kNumber.contains(match[1]) ? kNumber.at(match[1]) : -1;
  const std::vector<int> counts = Bracketed(text, 0);
  const int first = counts.at(kind(match[3])), second = counts.at(kind(match[4]));
  // For "fewer" the subtraction is turned round, so `by` stays positive. With 3 lions and 5
  // zebras, "two fewer lions than there are zebras" gives 5 - 3 = 2 and fits.
  const bool fits = (match[2] == "more" ? first - second : second - first) == by;
  return fits ? "[the tick stamp]" : "[the cross stamp]";
}

// Works out one height for each of the five signs, and the question's opening words choose how.
// Counts of 3 and 5 give 8 for the sum, 2 for the difference and 5 for the larger. An opening that
// matches none leaves "()", which is not empty and so is still compared with the answer.
std::string Combined(const std::string& text) {
  const std::vector<int> left = Bracketed(text, 0), right = Bracketed(text, 1);
  EXPECT_EQ(left.size(), 5u);
  EXPECT_EQ(right.size(), 5u);
  std::vector<int> heights;
  // Both sizes bound the loop, because the checks above record a wrong length but do not stop the
  // function.
  for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
    if (text.starts_with("What is the sum")) heights.push_back(left[i] + right[i]);
    if (text.starts_with("What is the difference")) heights.push_back(std::abs(left[i] - right[i]));
    if (text.starts_with("What is the larger")) heights.push_back(std::max(left[i], right[i]));
  }
  return "(" + Listed(heights) + ")";
}

/// A pie chart's slices from the table's values, or a line graph's points as they stand.
std::string Converted(const std::string& text) {
  const std::vector<int> values = Bracketed(text, 0);
  // A line graph has no total to scale by, so it must return before the search for one.
  if (text.find("[a line graph") != std::string::npos) return "(" + Listed(values) + ")";
  // Reading from "standing for" onwards skips the 20 of "a pie of 20 slices", so the first number
  // found is the total.
  const int total = Numbers(text.substr(text.find("standing for"))).front();
  std::vector<int> slices;
  // Multiplies before dividing, as whole-number division would otherwise lose the share: 10 out of
  // 40 gives 200 / 40 = 5 slices, while 10 / 40 would already be 0.
  for (const int value : values) slices.push_back(value * 20 / total);
  return "(" + Listed(slices) + ")";
}

/// Whether a statement holds of the line graph's points.
std::string JudgedLine(const std::string& text) {
  // The order must be that of the line graph's values, since a sign's place here is its index
  // there.
  static const std::vector<std::string> kSigns{"bird", "lion", "snake", "bowl", "hand"};
  const std::vector<int> values = Bracketed(text, 0);
  // Takes the sign by value because it cuts off a plural "s" before the search. An unknown sign
  // gets the index 5, and values.at throws.
  const auto at = [&](std::string sign) {
    if (sign.ends_with('s')) sign.pop_back();
    return values.at(std::find(kSigns.begin(), kSigns.end(), sign) - kSigns.begin());
  };
  std::smatch m;
  const auto verdict = [](bool holds) { return std::string(holds ? "True" : "False"); };
  if (std::regex_search(text, m, std::regex(R"(The (\w+) has the largest population)")))
    return verdict(at(m[1]) == *std::max_element(values.begin(), values.end()));
  if (std::regex_search(text, m, std::regex(R"(The (\w+) has the smallest population)")))
    return verdict(at(m[1]) == *std::min_element(values.begin(), values.end()));
  // "There is 1 more snake than lions.", "There are 2 fewer birds than hands."
  if (std::regex_search(text, m, std::regex(R"(There (?:is 1|are (\d+)) more (\w+) than (\w+)\.)")))
    return verdict(at(m[2]) - at(m[3]) == (m[1].matched ? std::stoi(m[1]) : 1));
  // The same test with the two signs swapped, which keeps the difference positive.
  if (std::regex_search(text, m, std::regex(R"(There (?:is 1|are (\d+)) fewer (\w+) than (\w+)\.)")))
    return verdict(at(m[3]) - at(m[2]) == (m[1].matched ? std::stoi(m[1]) : 1));
  EXPECT_FALSE(std::regex_search(text, std::regex(R"(There are 1 |There is [02-9]|is 1 \w+s )"))) << text;
  if (std::regex_search(text, m, std::regex(R"(There are as many (\w+) as (\w+)\.)")))
    return verdict(at(m[1]) == at(m[2]));
  ADD_FAILURE() << text;
  return "";
}

/// Whether a statement holds of the pie's segments, from the values that they stand for.
std::string Judged(const std::string& text) {
  static const std::vector<std::string> kColours{"red", "blue", "green", "yellow"};
  // Statements about a pie speak of segments, and those about a line graph do not, so this word
  // tells the two apart.
  if (text.find("segment") == std::string::npos) return JudgedLine(text);
  const std::vector<int> values = Bracketed(text, 0);
  // Colours are looked up in the order that the pie's description gives them. An unknown one gets
  // the index 4, and values.at throws.
  const auto at = [&](const std::string& colour) {
    return values.at(std::find(kColours.begin(), kColours.end(), colour) - kColours.begin());
  };
  std::smatch m;
  const auto verdict = [](bool holds) { return std::string(holds ? "True" : "False"); };
  if (std::regex_search(text, m, std::regex(R"(The (\w+) segment is the largest)")))
    return verdict(at(m[1]) == *std::max_element(values.begin(), values.end()));
  if (std::regex_search(text, m, std::regex(R"(The (\w+) segment is the smallest)")))
    return verdict(at(m[1]) == *std::min_element(values.begin(), values.end()));
  if (std::regex_search(text, m, std::regex(R"(The (\w+) segment is larger than the (\w+) segment)")))
    return verdict(at(m[1]) > at(m[2]));
  if (std::regex_search(text, m, std::regex(R"(The (\w+) segment is smaller than the (\w+) segment)")))
    return verdict(at(m[1]) < at(m[2]));
  if (std::regex_search(text, m, std::regex(R"(The (\w+) segment is the same size as the (\w+) segment)")))
    return verdict(at(m[1]) == at(m[2]));
  // The brackets hold the values that the segments stand for, not their slices, so the number
  // compares directly.
  if (std::regex_search(text, m, std::regex(R"(If the chart's total is \d+, the (\w+) segment is (\d+)\.)")))
    return verdict(at(m[1]) == std::stoi(m[2]));
  // Multiplies by 100 before the whole-number division: 10 out of a total of 40 gives 1000 / 40 =
  // 25.
  if (std::regex_search(text, m, std::regex(R"(The (\w+) segment is (\d+)% of the total)")))
    return verdict(at(m[1]) * 100 / Numbers(text.substr(text.find("standing for"))).front() == std::stoi(m[2]));
  ADD_FAILURE() << text;
  return "";
}

// Names just the mirrors that are off their wanted row, counted from 1. `step` turns a row into
// the axis's Y value: rows 4, 3 and wanted 4, 5 with a step of 2 give "mirror 2 to Y value 10".
// `wanted` needs an entry for every row.
std::string MovesTo(const std::vector<int>& rows, const std::vector<int>& wanted, int step) {
  std::string moves;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] != wanted[i]) {
      moves += (moves.empty() ? "" : ", ") +
               ("mirror " + std::to_string(i + 1) + " to Y value " + std::to_string(wanted[i] * step));
    }
  }
  return moves;
}

/// The one mirror and row that every clue and both charts allow.
std::string Deduced(const std::string& text) {
  // Tries each mirror on each of the rows 1 to 9, keeps the moves that no clue forbids, and
  // expects a single one to remain.
  const std::vector<int> rows = After(text, "standing on rows");
  const int odd = Numbers(text.substr(text.find("the charts:"))).front();
  // Both bounds are exclusive, and these starting values rule out no mirror when a clue is absent.
  int above = 0, below = 100;
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"(X is greater than (\d+))"))) above = std::stoi(m[1]);
  if (std::regex_search(text, m, std::regex(R"(X is less than (\d+))"))) below = std::stoi(m[1]);
  std::vector<std::string> found;
  for (int mirror = 0; mirror < std::ssize(rows); ++mirror) {
    for (int row = 1; row <= 9; ++row) {
      // Leaving a mirror where it stands is no move. Mirrors are counted from 1 in the clues and
      // from 0 here, hence the 1 added.
      if (row == rows[mirror] || mirror + 1 <= above || mirror + 1 >= below) continue;
      std::vector<int> moved = rows;
      moved[mirror] = row;
      // The charts tell how many mirrors belong on odd rows, so the count is taken with the move
      // already made.
      bool fits = std::count_if(moved.begin(), moved.end(), [](int r) { return r % 2 == 1; }) == odd;
      for (const char* sign : {"less", "greater"}) {
        const std::regex y("Y is (\\d+) " + std::string(sign) + " than mirror (\\d+)'s Y\\.");
        if (std::regex_search(text, m, y)) {
          const int by = std::stoi(m[1]), other = std::stoi(m[2]) - 1;
          EXPECT_NE(by, 0) << "a height no different is the same: " << text;
          // Only one mirror is out of place, so the one it is compared with already stands where
          // it belongs and its present row can be used. If that is row 5, "2 less" allows only row
          // 3. A mirror cannot be compared with itself.
          fits = fits && other != mirror && row == rows[other] + (sign[0] == 'l' ? -by : by);
        }
      }
      if (std::regex_search(text, m, std::regex(R"(Y is the same as mirror (\d+)'s Y\.)"))) {
        const int other = std::stoi(m[1]) - 1;
        fits = fits && other != mirror && row == rows[other];
      }
      const bool highest = text.find("highest value.") != std::string::npos;
      const bool lowest = text.find("lowest value.") != std::string::npos;
      for (int other = 0; other < std::ssize(rows); ++other) {
        if (other == mirror) continue;
        // Strict, so a tie with another mirror is not the highest.
        if (highest) fits = fits && row > rows[other];
        if (lowest) fits = fits && row < rows[other];
      }
      if (fits) found.push_back(MovesTo(rows, moved, 1));
    }
  }
  EXPECT_EQ(found.size(), 1u) << "the clues leave one mirror and one row";
  return found.empty() ? "" : found.front();
}

// Chooses the way to work out an answer from the level's id. Exact matches keep "Lvl_a05" apart
// from its later stages, which ask differently; those not named here fall through to Deduced.
std::string Expected(const std::string& key, const ListedQuestion& question) {
  const std::string& text = question.text;
  if (key.starts_with("Lvl_a01")) return CountedAnimals(text);
  if (key == "Lvl_a02") return Stamped(text);
  if (key.starts_with("Lvl_a03")) return Combined(text);
  // A question without options asks for a chart to be built, and one with options asks for a
  // verdict.
  if (key == "Lvl_a04") return question.options.empty() ? Converted(text) : Judged(text);
  if (key == "Lvl_a05") {
    const std::vector<int> ys = After(text, "onwards:");
    const int step = After(text, "steps of").front();
    std::vector<int> wanted;
    // The table gives Y values while mirrors are listed by row: with steps of 3, a Y value of 12
    // is row 4. MovesTo multiplies by the step again for the answer.
    for (const int y : ys) wanted.push_back(y / step);
    return MovesTo(After(text, "standing on rows"), wanted, step);
  }
  if (key == "Lvl_a05_4") {
    std::vector<int> wanted = After(text, "standing on rows");
    // Reads only the sentence before the brackets, where the first number is the mirror and the
    // second its row.
    const std::vector<int> said = Numbers(text.substr(0, text.find(" [")));
    wanted.at(said.at(0) - 1) = said.at(1);
    return MovesTo(After(text, "standing on rows"), wanted, 1);
  }
  return Deduced(text);
}

TEST(RuroreQuestions, EveryLevelListsQuestionsWhoseAnswersItsPictureBearsOut) {
  Pilot pilot;
  const std::vector<story::ListedLevel> levels = story::ListedForEveryLevel(pilot, "Lvl_a", kListed);
  EXPECT_EQ(levels.size(), 12u);
  for (const story::ListedLevel& level : levels) {
    SCOPED_TRACE(level.id);
    for (const ListedQuestion& question : level.questions) {
      SCOPED_TRACE(question.text);
      EXPECT_EQ(question.key, level.id);
      EXPECT_FALSE(question.answer.empty());
      EXPECT_EQ(question.text.find("no such"), std::string::npos);
      EXPECT_NE(question.text.find(" ["), std::string::npos) << "a picture to describe";
      if (!question.options.empty()) {
        // The answer must be word for word one of the choices offered.
        EXPECT_NE(std::find(question.options.begin(), question.options.end(), question.answer), question.options.end());
      }
      const std::string expected = Expected(level.id, question);
      // Stamped, Judged and Deduced give an empty string after recording a failure of their own,
      // so comparing it would only report the same trouble again.
      if (!expected.empty()) EXPECT_EQ(question.answer, expected);
    }
  }
}

}  // namespace
}  // namespace vorby::rurore
