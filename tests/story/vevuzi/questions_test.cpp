#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "story/common/spoken_number.h"
#include "story/vevuzi/roman_reading.h"
#include "story/vevuzi/sheet_answers.h"

namespace vorby::vevuzi {
namespace {

int Value(const std::string& shown) { return std::stoi(Replace(shown, ",", "")); }

/// Works out each listed question of Duraruv Ivizaviz again: of the loose pieces, those between the second and fifth
/// numbers of the bridge, smaller first; and the place of the marked digit from the digits after it.
TEST(VevuziQuestions, DuraruvIvizavizListsBridgesAndPlacesWithTheirRightAnswers) {
  Pilot pilot;
  const std::vector<std::string> places{
      "ones", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands", "millions"};
  const std::vector<ListedQuestion> listed = QuestionLister::For("Lvl_pr13")(pilot, "Lvl_pr13", "practice", 40);
  ASSERT_EQ(listed.size(), 40u);
  for (const ListedQuestion& question : listed) {
    SCOPED_TRACE(question.text);
    if (question.key == "ordering") {
      const std::vector<std::string> shown = Split(question.text, "; ");
      ASSERT_EQ(shown.size(), 5u);
      std::vector<int> fitting;
      for (const std::string& option : question.options) {
        if (Value(option) > Value(shown[1]) && Value(option) < Value(shown[4])) fitting.push_back(Value(option));
      }
      ASSERT_EQ(fitting.size(), 2u);
      std::sort(fitting.begin(), fitting.end());
      EXPECT_EQ(question.answer, WithCommas(fitting[0]) + " / " + WithCommas(fitting[1]));
    } else {
      std::smatch marked;
      ASSERT_TRUE(std::regex_search(question.text, marked, std::regex("</u>([\\d,]*)$")));
      const std::string after = Replace(marked[1].str(), ",", "");
      EXPECT_EQ(question.answer, places.at(after.size()));
      EXPECT_EQ(question.options.size(), 4u);
      EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1);
    }
  }
}

/// Works out each of Rar Ovurireveza's rows again: its numbers in the order that its label asks for.
TEST(VevuziQuestions, RarOvurirevezaListsEachRowInItsOrder) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr11")(pilot, "Lvl_pr11", "practice", 30)) {
    std::vector<int> values;
    for (const std::string& option : question.options) values.push_back(Value(option));
    std::sort(values.begin(), values.end());
    if (question.key == "descending") std::reverse(values.begin(), values.end());
    std::vector<std::string> sorted;
    for (const int value : values) sorted.push_back(WithCommas(value));
    EXPECT_EQ(question.answer, Join(sorted, " ")) << question.text;
    EXPECT_NE(question.answer, Join(question.options, " ")) << "a row never starts in its order";
  }
}

/// Works out each of Diruro Zevez's crossings again: the missing number lies halfway between its neighbours.
TEST(VevuziQuestions, DiruroZevezListsTheMissingNumberOfItsCountBack) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr07")(pilot, "Lvl_pr07", "practice", 30)) {
    std::smatch count;
    ASSERT_TRUE(
        std::regex_search(question.text, count, std::regex(R"(^Work out .*\[the count back: (-?\d+), \?, (-?\d+)\]$)")))
        << question.text;
    EXPECT_EQ(question.answer, std::to_string((std::stoi(count[1]) + std::stoi(count[2])) / 2)) << question.text;
    EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1);
  }
}

/// Works out each of Zadizida Vazazav's blocks of ice again, from the number shown or from its words.
TEST(VevuziQuestions, ZadizidaVazazavListsOneThousandMoreOrLess) {
  Pilot pilot;
  std::map<std::string, int> said;
  for (int n = 1500; n <= 8998; ++n) said[Join(story::SpokenNumberWords(n), " ")] = n;
  for (const char* key : {"Lvl_pr02", "Lvl_pr02_2"}) {
    for (const ListedQuestion& question : QuestionLister::For(key)(pilot, key, "practice", 30)) {
      SCOPED_TRACE(question.text);
      std::smatch match;
      int number = 0;
      if (std::regex_search(question.text, match, std::regex(R"(than ([\d,]+)\?)"))) {
        number = Value(match[1]);
      } else {
        // The number is heard: "[heard: five thousand and twenty-eight]".
        ASSERT_TRUE(std::regex_search(question.text, match, std::regex(R"(heard: ([a-z -]+)\])")));
        number = said.at(match[1]);
      }
      const bool more = question.text.find("more") != std::string::npos;
      EXPECT_EQ(question.answer, WithCommas(more ? number + 1000 : number - 1000));
      EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1);
    }
  }
}

/// Works out each of Varizud Evo's paintings again: the number to mark or paint is the answer, and a count is the sum
/// of the listed worths.
TEST(VevuziQuestions, VarizudEvoListsItsPaintingsWithTheirRightAnswers) {
  Pilot pilot;
  const std::vector<ListedQuestion> listed = QuestionLister::For("Lvl_pr05")(pilot, "Lvl_pr05", "practice", 30);
  ASSERT_EQ(listed.size(), 30u);
  for (const ListedQuestion& question : listed) {
    SCOPED_TRACE(question.text);
    if (question.key == "count") {
      int total = 0;
      // The worths follow the question: "What is the number the paintings represent? 100 1 - 10".
      for (const std::string& worth : Split(question.text.substr(question.text.find('?') + 2), " ")) {
        if (worth != "-") total += std::stoi(worth);
      }
      EXPECT_EQ(question.answer, std::to_string(total));
      continue;
    }
    std::smatch match;
    ASSERT_TRUE(std::regex_search(question.text, match, std::regex(R"(number (\d+))")));
    EXPECT_EQ(question.answer, match[1].str());
    const int number = std::stoi(match[1]);
    if (question.key == "line") EXPECT_LE(number, 100);
    if (question.key == "paint")
      EXPECT_TRUE(number % 10 >= 1 && number % 10 <= 3 && number / 10 % 10 <= 3 && number <= 333);
  }
}

/// Works out each of Dozuzadezur Idozu's roundings again, halves going up.
TEST(VevuziQuestions, DozuzadezurIdozuListsRoundingsWithTheirRightAnswers) {
  Pilot pilot;
  const std::vector<ListedQuestion> listed = QuestionLister::For("Lvl_pr01")(pilot, "Lvl_pr01", "practice", 60);
  ASSERT_EQ(listed.size(), 60u);
  for (const ListedQuestion& question : listed) {
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(question.text, match, std::regex(R"(([\d,]+) to the nearest (ten|hundred|thousand)\?)")))
        << question.text;
    const int number = Value(match[1]), size = match[2] == "ten" ? 10 : match[2] == "hundred" ? 100 : 1000;
    const int below = number / size * size;
    EXPECT_EQ(question.answer, std::to_string(number % size >= size / 2 ? below + size : below)) << question.text;
    EXPECT_NE(number % size, 0) << question.text;
  }
}

/// Dudid U Riri's and Vivezuri Doza's eggs: the one that hatches is a multiple of the step counted in, between its
/// neighbours.
TEST(VevuziQuestions, TheHatcheriesListTheNextMultipleAmongItsNeighbours) {
  Pilot pilot;
  for (const std::string key : {"Lvl_pr06", "Lvl_pr03"}) {
    const std::vector<ListedQuestion> listed = QuestionLister::For(key)(pilot, key, "practice", 45);
    ASSERT_EQ(listed.size(), 45u);
    for (const ListedQuestion& question : listed) {
      std::smatch match;
      // "These dinosaurs number their eggs in multiples of four."
      ASSERT_TRUE(std::regex_search(question.text, match, std::regex(R"(multiples of ([a-z ]+)\.)"))) << question.text;
      const std::map<std::string, int> kSteps{{"four", 4}, {"eight", 8}, {"fifty", 50}, {"one hundred", 100}};
      const int step = kSteps.at(match[1]), answer = std::stoi(question.answer);
      EXPECT_EQ(answer % step, 0) << question.text;
      EXPECT_EQ(question.options,
                (std::vector<std::string>{std::to_string(answer - 1), question.answer, std::to_string(answer + 1)}));
      EXPECT_EQ(question.key, key);
    }
  }
}

/// Rudodo Rado's rounds: the sticks sorted again from their options, and each comparison worked out.
TEST(VevuziQuestions, RudodoRadoListsTheSticksInOrderAndTheComparisons) {
  Pilot pilot;
  for (const std::string key : {"Lvl_pr08", "Lvl_pr08_3"}) {
    for (const ListedQuestion& question : QuestionLister::For(key)(pilot, key, "practice", 30)) {
      if (question.key == "compare") {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(question.text, m, std::regex(R"(^Is (\d+) greater than or less than (\d+)\?)")));
        EXPECT_EQ(question.answer, std::stoi(m[1]) > std::stoi(m[2]) ? "Greater" : "Less") << question.text;
        continue;
      }
      std::vector<int> sticks;
      for (const std::string& option : question.options) sticks.push_back(std::stoi(option));
      std::sort(sticks.begin(), sticks.end());
      std::vector<std::string> ordered;
      for (const int stick : sticks) ordered.push_back(std::to_string(stick));
      EXPECT_EQ(question.answer, Join(ordered, ", "));
    }
  }
}

/// Vezidi Verud's oven: each number rounded again to its unit, halves going up, the unit never above the number, and
/// the number never rounded already.
TEST(VevuziQuestions, VezidiVerudListsRoundingsWithTheirAnswers) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr12")(pilot, "Lvl_pr12", "practice", 400)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(question.text, m, std::regex(R"(Round ([\d,]+) to the nearest ([\d,]+)\.)")))
        << question.text;
    const int number = Value(m[1]), unit = Value(m[2]);
    EXPECT_LE(unit, number) << question.text;
    EXPECT_NE(number % unit, 0) << question.text;
    EXPECT_EQ(question.answer, WithCommas((number + unit / 2) / unit * unit)) << question.text;
  }
}

/// Voruruzo Dezar's exits: each numeral of the question read back, summed or taken away, and written again.
TEST(VevuziQuestions, VoruruzoDezarListsRomanSumsAndDifferencesWithTheirNumerals) {
  Pilot pilot;
  const std::map<char, int> kValues{{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}};
  const auto value = [&](const std::string& numeral) {
    int total = 0;
    for (size_t i = 0; i < numeral.size(); ++i) {
      const int v = kValues.at(numeral[i]);
      total += i + 1 < numeral.size() && kValues.at(numeral[i + 1]) > v ? -v : v;
    }
    return total;
  };
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr09")(pilot, "Lvl_pr09", "practice", 50)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(question.text, m, std::regex(R"(([IVXLC]+) (\+|−) ([IVXLC]+))"))) << question.text;
    const int answer = m[2] == "+" ? value(m[1]) + value(m[3]) : value(m[1]) - value(m[3]);
    EXPECT_GE(answer, 1) << question.text;
    EXPECT_EQ(value(question.answer), answer) << question.text;
  }
}

/// Rovove Daverir's requests: the babies listed as right are those whose digit in the asked place is the asked one.
TEST(VevuziQuestions, RovoveDaverirListsEveryBabyThatAnswersItsRequest) {
  Pilot pilot;
  const std::vector<ListedQuestion> listed = QuestionLister::For("Lvl_pr10")(pilot, "Lvl_pr10", "practice", 60);
  ASSERT_EQ(listed.size(), 60u);
  const std::vector<std::string> places{"one", "ten", "hundred", "thousand"};
  for (const ListedQuestion& question : listed) {
    std::smatch match;
    ASSERT_TRUE(std::regex_search(question.text, match, std::regex(R"(value of (\d) (\w+?)(s?)\.)"))) << question.text;
    const int digit = std::stoi(match[1]);
    EXPECT_EQ(match[3] == "s", digit != 1) << question.text;
    const size_t place = std::find(places.begin(), places.end(), match[2].str()) - places.begin();
    ASSERT_LT(place, places.size()) << question.text;
    std::vector<std::string> right;
    for (const std::string& option : question.options) {
      const std::string digits = Replace(option, ",", "");
      if (digits[digits.size() - 1 - place] - '0' == digit) right.push_back(option);
    }
    EXPECT_FALSE(right.empty()) << question.text;
    EXPECT_EQ(question.answer, Join(right, " or ")) << question.text;
  }
}

/// The sheet's questions as Dozuzadezur Idozu's second stage lists them, each worked out again from its words.
TEST(VevuziQuestions, TheSheetsListedQuestionsHaveTheAnswersThatTheirWordsAskFor) {
  Pilot pilot;
  const std::vector<ListedQuestion> listed = QuestionLister::For("Lvl_pr01_2")(pilot, "Lvl_pr01_2", "practice", 100);
  ASSERT_EQ(listed.size(), 100u);
  for (const ListedQuestion& question : listed) {
    SCOPED_TRACE(question.text);
    EXPECT_NEAR(SolveSheetQuestion(question.text), SheetNumber(question.answer), 1e-9);
    EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1);
  }
}

/// Its second stage: every other question a bridge that counts on from its first two numbers, and the sheet's between.
TEST(VevuziQuestions, DuraruvIvizavizsSecondStageListsCountingBridgesWithTheSheetsQuestions) {
  Pilot pilot;
  const std::vector<ListedQuestion> listed = QuestionLister::For("Lvl_pr13_2")(pilot, "Lvl_pr13_2", "practice", 40);
  ASSERT_EQ(listed.size(), 40u);
  for (size_t i = 0; i < listed.size(); ++i) {
    const ListedQuestion& question = listed[i];
    SCOPED_TRACE(question.text);
    if (i % 2 == 1) {
      EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1);
      continue;
    }
    ASSERT_EQ(question.key, "counting");
    const std::vector<std::string> shown = Split(question.text, "; ");
    ASSERT_EQ(shown.size(), 5u);
    const int step = Value(shown[1]) - Value(shown[0]);
    EXPECT_EQ(Value(shown[4]), Value(shown[1]) + 3 * step);
    EXPECT_EQ(question.answer, WithCommas(Value(shown[1]) + step) + " / " + WithCommas(Value(shown[1]) + 2 * step));
    for (const int gap : {1, 2}) {
      EXPECT_EQ(std::count(question.options.begin(), question.options.end(), WithCommas(Value(shown[1]) + gap * step)),
                1);
    }
  }
}

/// Deda Rezuruvu's leaves: of each pair, the number that is a multiple of the one counted on, each the next after the
/// pair before, from the first multiple of each.
TEST(VevuziQuestions, DedaRezuruvuListsTheStrongVinesOfEachMultipleInTurn) {
  Pilot pilot;
  int counted = 0, last = 0;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr04")(pilot, "Lvl_pr04", "practice", 45)) {
    SCOPED_TRACE(question.text);
    const int multiple = std::stoi(question.key);
    if (multiple != counted) counted = multiple, last = 0;
    std::smatch leaves;
    ASSERT_TRUE(std::regex_search(question.text, leaves, std::regex(R"(leaf (\d+), a back vine's leaf (\d+)\]$)")));
    std::vector<int> right;
    for (const int leaf : {std::stoi(leaves[1]), std::stoi(leaves[2])}) {
      if (leaf % multiple == 0) right.push_back(leaf);
    }
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right.front(), last + multiple);
    EXPECT_EQ(question.answer, std::to_string(right.front()));
    last = right.front();
  }
}

/// Rivadoza Zevo's numerals read by hand, and the answer's digits found on the nest, one row after another.
TEST(VevuziQuestions, RivadozaZevoListsNumeralsWhoseDigitsLieOnTheEggs) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr14")(pilot, "Lvl_pr14", "practice", 40)) {
    SCOPED_TRACE(question.text);
    std::smatch numeral, eggs;
    ASSERT_TRUE(std::regex_search(question.text, numeral, std::regex(R"(\b([IVXLCDM]+)\b)")));
    EXPECT_EQ(question.answer, std::to_string(FromRoman(numeral[1])));
    if (question.key == "year") EXPECT_TRUE(FromRoman(numeral[1]) >= 1990 && FromRoman(numeral[1]) <= 2020);
    ASSERT_TRUE(std::regex_search(question.text, eggs, std::regex(R"(from the top: ([\d /]+)\]$)")));
    const std::vector<std::string> rows = Split(eggs[1].str(), " / ");
    ASSERT_EQ(rows.size(), 4u);
    for (size_t digit = 0; digit < question.answer.size(); ++digit) {
      EXPECT_NE(rows[digit].find(question.answer[digit]), std::string::npos) << "row " << digit;
    }
  }
}

/// Dadiro Vorov's targets: the temperature named, or that many degrees below or above the one named, give or take 8.
TEST(VevuziQuestions, DadiroVorovListsTheTemperatureThatEachTargetAsks) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_pr15")(pilot, "Lvl_pr15", "practice", 40)) {
    SCOPED_TRACE(question.text);
    std::smatch m;
    int wanted = 0;
    if (std::regex_match(question.text, m,
                         std::regex(R"(Keep every fire near (-?\d+)° (lower|higher) than (-?\d+)°\.)"))) {
      wanted = std::stoi(m[3]) + (m[2] == "lower" ? -1 : 1) * std::stoi(m[1]);
    } else {
      ASSERT_TRUE(std::regex_match(question.text, m, std::regex(R"(Keep every fire near (-?\d+)°\.)")));
      wanted = std::stoi(m[1]);
    }
    EXPECT_TRUE(wanted >= -50 && wanted <= 50);
    EXPECT_EQ(question.answer, fmt::format("{}° to {}°", wanted - 8, wanted + 8));
  }
}

}  // namespace
}  // namespace vorby::vevuzi
