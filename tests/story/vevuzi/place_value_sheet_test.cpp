/*
 * Builds question sheets from rows of text cells, draws questions from them and checks the
 * wording, the answers and the level each came from. The early tests use small sheets made by Row
 * under a heading row, so one rule can be tried at a time. The later ones draw repeatedly from the
 * shared sheet, level by level. Levels are written from 1 in a row but counted from 0 in code. The
 * last test also switches the reader's language, which is shared state, and sets it back to
 * English at the end.
 */
#include "story/vevuzi/common/place_value_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi {
namespace {

using Cells = std::vector<std::string>;

// The defaults make a plain valid row: with 5 in place of $, its options come to 5, 6 and 4, and
// the blank fourth adds none. A test then spells out only the cells it is about.
Cells Row(std::string key, std::string difficulty, std::string line1 = "?", std::string line2 = "",
          std::string generation = "5", Cells options = {"$", "Add|$|1", "Sub|$|1", ""}) {
  // Position gives a cell its meaning: key in cell 1, difficulty in 3, the two question lines in 5
  // and 6, the generation in 7, then the options in 8 to 11.
  Cells row{"1", key, "", difficulty, "", line1, line2, generation};
  row.insert(row.end(), options.begin(), options.end());
  return row;
}

// Twelve cells, as many as Row makes. It stands first in each sheet built here and yields no
// question of its own.
const Cells kHeader(12, "heading");

// A set drops repeats, so callers compare its size with the list's to learn whether two answers
// are the same.
std::set<std::string> Distinct(const std::vector<std::string>& answers) { return {answers.begin(), answers.end()}; }

TEST(VevuziPlaceValueSheet, RowsGoToTheirLevelsAndBadOnesAreLeftOut) {
  // Difficulty 3 lands in levels()[2] and 7 in levels()[6]. Left out without a logged error are
  // the number line row, the difficulties 0 and 11, the one written as a word, and the row that
  // stops after four cells.
  const NumPlaceQuestions sheet({kHeader,
                                 Row("a", "3", "\"What is 1,000 more than $?\""),
                                 Row("b", "3", "Where?", "Numberline"),
                                 Row("c", "7"),
                                 Row("d", "0"),
                                 Row("e", "11"),
                                 Row("f", "three"),
                                 {"1", "g", "", "3"}});
  EXPECT_TRUE(log::TakeErrors().empty());
  ASSERT_EQ(sheet.levels().size(), 10u);
  ASSERT_EQ(sheet.levels()[2].rows.size(), 1u);
  // The quotation marks around the cell's text are gone by the time it becomes a rule.
  EXPECT_EQ(sheet.levels()[2].rows[0].rules.questionP1, "What is 1,000 more than $?");
  ASSERT_EQ(sheet.levels()[6].rows.size(), 1u);
  EXPECT_EQ(sheet.levels()[6].rows[0].topicKey, "c");

  // Only indexes 2 and 6 have rows. Index 4 is two away from both and goes to the lower, 5 goes to
  // 6, and indexes outside the sheet, such as -3 and 12, still find the nearer end.
  const std::pair<int, int> kNearest[] = {{0, 2}, {2, 2}, {4, 2}, {5, 6}, {9, 6}, {-3, 2}, {12, 6}};
  for (const auto& [asked, given] : kNearest) EXPECT_EQ(sheet.NearestLevelWithRows(asked), given) << asked;
  RandomSource random;
  // The question reports the level it was really drawn from, 6, and not the 9 asked for.
  EXPECT_EQ(SpawnEasyQuestion(sheet, 9, random).currentLevel, 6);
  // With no rows at all there is no nearest level to give, so the search throws instead of
  // returning an index.
  EXPECT_THROW(NumPlaceQuestions({kHeader}).NearestLevelWithRows(0), std::runtime_error);
}

// RoundUp and RoundDown give the multiples on either side of the rounded number, not of the number
// itself: 43 rounds to 40, so they give 50 and 30. For -45, rounded to -50, up is -40 and down is
// -60. Where the number is already a multiple, as 50 is, the last option repeats the first and
// three answers remain.
TEST(VevuziPlaceValueSheet, HalvesRoundAwayFromZeroAndTheOtherMultiplesSurroundThem) {
  const struct {
    const char* number;
    std::vector<std::string> answers;
  } kCases[] = {
      {"45", {"50", "60", "40", "45"}}, {"43", {"40", "50", "30", "43"}},      {"50", {"50", "60", "40"}},
      {"150", {"150", "160", "140"}},   {"-45", {"-50", "-40", "-60", "-45"}}, {"1,250", {"1,250", "1,260", "1,240"}},
  };
  RandomSource random;
  for (const auto& [number, answers] : kCases) {
    const NumPlaceQuestions sheet({kHeader, Row("r", "1", "Round $ to the nearest 10.", "", number,
                                                {"Round|$|10", "RoundUp|$|10", "RoundDown|$|10", "$"})});
    const SheetQuestion asked = SpawnEasyQuestion(sheet, 0, random);
    EXPECT_EQ(asked.text, fmt::format("Round {} to the nearest 10.", number));
    EXPECT_EQ(asked.answers, answers) << number;
  }
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST(VevuziPlaceValueSheet, ARepeatedAnswerIsDroppedAndTheRightOneIsAlwaysShown) {
  RandomSource random;
  // Here $ becomes 5, so the second option repeats the first and is dropped, Add gives 7 and the
  // blank gives nothing. The second line of the question follows the first after a line break.
  const NumPlaceQuestions sheet({kHeader, Row("t", "1", "Which?", "$", "5", {"$", "5", "Add|$|2", ""})});
  const SheetQuestion asked = SpawnEasyQuestion(sheet, 0, random);
  EXPECT_EQ(asked.text, "Which?\n5");
  EXPECT_EQ(asked.answers, (std::vector<std::string>{"5", "7"}));

  const NumPlaceQuestions dividing({kHeader, Row("num37", "1")});
  for (int draw = 0; draw < 50; ++draw) {
    const SheetQuestion five = SpawnEasyQuestion(dividing, 0, random);
    ASSERT_EQ(five.answers.size(), 5u);
    // Asking for 6 goes past the five answers there are, so all five come back. Asking for 2 must
    // still leave the right one in, exactly once.
    for (const int most : {2, 4, 6}) {
      const std::vector<std::string> shown = AnswersToShow(five, most, random);
      EXPECT_EQ(shown.size(), std::min<size_t>(most, 5));
      EXPECT_EQ(std::count(shown.begin(), shown.end(), five.correctAnswerString()), 1);
      EXPECT_EQ(Distinct(shown).size(), shown.size());
    }
  }
}

/// Works each built-in question out from its text, as a child would.
TEST(VevuziPlaceValueSheet, BuiltInQuestionsAreRightAndTheirAnswersDiffer) {
  RandomSource random;
  for (const char* key : {"num36", "num37", "num38"}) {
    const NumPlaceQuestions sheet({kHeader, Row(key, "5")});
    for (int draw = 0; draw < 200; ++draw) {
      const SheetQuestion asked = SpawnEasyQuestion(sheet, 4, random);
      SCOPED_TRACE(asked.text);
      EXPECT_EQ(Distinct(asked.answers).size(), asked.answers.size());
      if (asked.topicKey == "num36") {
        // The sum is cut into its three known numbers: "30 + _ + 20 = 100" becomes "30|20|100",
        // and the answer has to be the 50 that completes it.
        const std::string sum = Replace(Replace(asked.text, "What is the missing number?\n", ""), " ", "");
        const std::vector<std::string> parts = Split(Replace(Replace(sum, "+_+", "|"), "=", "|"), "|");
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(std::stoi(parts[0]) + std::stoi(asked.correctAnswerString()) + std::stoi(parts[1]),
                  std::stoi(parts[2]));
        EXPECT_EQ(asked.answers.size(), 4u);
        // Wrong answers must be whole tens too, or the right one could be picked out by its last
        // digit.
        for (const std::string& answer : asked.answers) EXPECT_EQ(std::stoi(answer) % 10, 0);
      } else {
        // "3,000 ÷ 10 =", its thousands with their commas.
        const std::vector<std::string> parts = Split(Replace(Replace(asked.text, " =", ""), ",", ""), " ÷ ");
        ASSERT_EQ(parts.size(), 2u);
        // Multiplying back avoids repeating the division under test: 300 times 10 must give 3,000.
        // The tolerance is for quotients with decimals, which a double may not hold exactly.
        EXPECT_NEAR(std::stod(Replace(asked.correctAnswerString(), ",", "")) * std::stod(parts[1]), std::stod(parts[0]),
                    1e-9);
        EXPECT_EQ(asked.answers.size(), asked.topicKey == "num37" ? 5u : 4u);
        // A decimal must not trail a zero, so 2.50 would fail while 300 passes.
        for (const std::string& answer : asked.answers) EXPECT_FALSE(Contains(answer, ".") && answer.ends_with("0"));
      }
    }
  }
}

TEST(VevuziPlaceValueSheet, TheSheetAsksAtEveryLevelWithThreeOrMoreAnswers) {
  const NumPlaceQuestions& sheet = NumPlaceQuestions::Shared();
  RandomSource random;
  for (int level = 0; level < kSheetLevels; ++level) {
    ASSERT_GE(sheet.levels()[level].rows.size(), 3u) << level + 1;
    for (const SheetRow& row : sheet.levels()[level].rows) {
      // Built-in rows are passed over here, as their questions do not come from the row's own
      // templates; the draws below still cover them.
      if (!IsBuiltIn(row.topicKey)) EXPECT_EQ(topics::templates::FaultOf(row.rules), "") << row.rules.questionP1;
    }
    for (int draw = 0; draw < 100; ++draw) {
      const SheetQuestion asked = SpawnEasyQuestion(sheet, level, random);
      // Equality shows that the level has questions of its own and did not borrow from a
      // neighbour.
      EXPECT_EQ(asked.currentLevel, level);
      EXPECT_FALSE(asked.text.empty());
      // A $ or | left in the text would mean a placeholder or a rule that was never filled in.
      EXPECT_FALSE(Contains(asked.text, "$") || Contains(asked.text, "|")) << asked.text;
      EXPECT_GE(asked.answers.size(), 3u) << asked.text;
      EXPECT_EQ(Distinct(asked.answers).size(), asked.answers.size()) << asked.text;
    }
  }
  EXPECT_TRUE(log::TakeErrors().empty());
}

// A pupil who reads another language is asked every question of the sheet in it, with the same numbers and answers.
TEST(VevuziPlaceValueSheet, EveryQuestionIsAskedInThePupilsLanguage) {
  const NumPlaceQuestions& sheet = NumPlaceQuestions::Shared();
  // Three Latin letters in a row count as an English word. A number starts with a digit and takes
  // its commas along, so 1,250 is one match.
  const std::regex english(R"([A-Za-z]{3})"), number(R"(\d[\d,]*)");
  for (const int language : {kRussian, kArabic, kVietnamese}) {
    SCOPED_TRACE(language);
    for (int level = 0; level < kSheetLevels; ++level) {
      for (uint32_t seed = 1; seed <= 30; ++seed) {
        // Two sources with the same seed make the same draws, so both languages get the same
        // question. One source used twice would move on to another.
        RandomSource inEnglish(seed), translated(seed);
        TextReader::ChangeLanguage(kEnglish);
        const SheetQuestion asked = SpawnEasyQuestion(sheet, level, inEnglish);
        TextReader::ChangeLanguage(language);
        const SheetQuestion local = SpawnEasyQuestion(sheet, level, translated);
        // Cyrillic and Arabic questions keep no English word; a Vietnamese one reads otherwise than the English.
        if (language == kVietnamese) {
          // A bare sum such as "3,000 ÷ 10 =" has no words to translate and may read the same in
          // both, so only questions with an English word are compared, by their first line.
          if (std::regex_search(asked.text, english)) EXPECT_NE(Split(local.text, "\n")[0], Split(asked.text, "\n")[0]);
        } else {
          EXPECT_FALSE(std::regex_search(local.text, english)) << local.text << " from " << asked.text;
        }
        // The lists are compared whole, so the order of the answers must match as well.
        EXPECT_EQ(local.answers, asked.answers) << asked.text;
        // Its numbers are the English question's, though a place may be named in words, as "до десятков" is.
        int numbers = 0;
        for (std::sregex_iterator it(local.text.begin(), local.text.end(), number), end; it != end; ++it, ++numbers) {
          EXPECT_TRUE(Contains(asked.text, it->str())) << it->str() << " in " << local.text << " from " << asked.text;
        }
        // Without this, a translation that lost its numbers would pass the loop above unchecked.
        EXPECT_GT(numbers, 0) << local.text;
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::vevuzi
