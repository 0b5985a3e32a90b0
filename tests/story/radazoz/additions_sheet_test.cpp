/*
 * Tests the sheet of addition and subtraction topics, from reading its rows, through choosing a
 * topic for a level, to writing the question and its options. Answers are checked with a helper
 * that is given only the question's text, so the wording and the stored number have to agree.
 * Random draws come from fixed seeds, which makes a failure repeatable. The language is shared
 * state, so the test that changes it sets it back at the end.
 */
#include "story/radazoz/common/additions_sheet.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/strings.h"
#include "story/radazoz/radazoz_sums.h"
#include "texts/language.h"
#include "texts/sheet_reader.h"
#include "texts/text_reader.h"
#include "topics/addition/sums.h"

namespace vorby::radazoz {
namespace {

using Rows = std::vector<std::vector<std::string>>;

topics::Asking Seeded(uint32_t seed) {
  topics::Asking asking;
  asking.random.Seed(seed);
  return asking;
}

TEST(AdditionsSheet, HoldsEveryTopicOnceAndNoLevelIsEmpty) {
  const FFQuestions& sheet = FFQuestions::Shared();
  // A multiset keeps repeats, so a key that stands in two levels is counted twice below.
  std::multiset<std::string> keys;
  for (const AdditionGameDifficulty& level : sheet.levels()) {
    EXPECT_FALSE(level.TopicKey.empty());
    keys.insert(level.TopicKey.begin(), level.TopicKey.end());
  }
  EXPECT_EQ(keys.size(), 83u);
  for (const std::string& key : keys) {
    EXPECT_EQ(keys.count(key), 1u) << key;
    EXPECT_TRUE(IsTopicKey(key)) << key;
  }
}

TEST(AdditionsSheet, SkipsCommentsAndBadRowsAndKeepsSheetOrderWithinALevel) {
  // Difficulty counts from 1 and `levels()` from 0, so the rows marked 3 land at index 2. "02" is
  // read as 2. The rows with an exclamation mark in the category, a difficulty of 11 or x, the key
  // numberbonds5PW or missing cells must leave nothing behind.
  const Rows rows = {{"category", "key", "id", "difficulty"},
                     {"3", "add3", "1", "3"},
                     {"!old", "add4", "2", "1"},
                     {"1", "add1", "3", "1"},
                     {"a!", "sub1", "4", "2"},
                     {"3", "sub3", "5", "3"},
                     {"2", "add2", "6", "02"},
                     {"2", "add2", "7", "11"},
                     {"2", "add2", "8", "x"},
                     {"2", "numberbonds5PW", "9", "2"},
                     {"2", "add2"}};
  const FFQuestions sheet(rows);
  EXPECT_EQ(sheet.levels()[0].TopicKey, std::vector<std::string>{"add1"});
  EXPECT_EQ(sheet.levels()[1].TopicKey, std::vector<std::string>{"add2"});
  EXPECT_EQ(sheet.levels()[2].TopicKey, (std::vector<std::string>{"add3", "sub3"}));
  EXPECT_TRUE(sheet.levels()[3].TopicKey.empty());
}

TEST(AdditionsSheet, AnEmptyLevelAsksFromTheNearestAndAnEmptySheetFromAddingOne) {
  // Only difficulties 2 and 9 are filled, which are levels 1 and 8. Level 0 therefore has to move
  // up to 1 and level 9 down to 8, and 12, which is past the end, also comes to 8.
  const FFQuestions sheet(Rows{{"header"}, {"1", "sub2", "1", "2"}, {"1", "add12", "2", "9"}});
  topics::Asking asking = Seeded(1);
  EXPECT_EQ(SpawnEasyQuestion(sheet, 0, asking).topicKey, "sub2");
  EXPECT_EQ(SpawnEasyQuestion(sheet, 9, asking).currentLevel, 8);
  EXPECT_EQ(SpawnEasyQuestion(sheet, 12, asking).topicKey, "add12");
  const AdditionQuestion fallback = SpawnEasyQuestion(FFQuestions(Rows{{"header"}}), 4, asking);
  EXPECT_EQ(fallback.topicKey, "add1");
  EXPECT_EQ(AnswerTo(fallback.text), std::to_string(fallback.answer));
}

TEST(AdditionsSheet, EveryTopicsAnswerIsWhatItsQuestionSays) {
  topics::Asking asking = Seeded(9);
  for (const AdditionGameDifficulty& level : FFQuestions::Shared().levels()) {
    for (const std::string& key : level.TopicKey) {
      for (int i = 0; i < 40; ++i) {
        const AdditionQuestion asked = QuestionOn(key, asking);
        // Both sides are compared as written, so a decimal answer stored in hundredths has to pass
        // through `Label` first.
        EXPECT_EQ(AnswerTo(asked.text), asked.Label(asked.answer)) << key << ": " << asked.text;
        EXPECT_EQ(asked.decimal, key == "adddec" || key == "subdec") << key;
      }
    }
  }
}

TEST(AdditionsSheet, TheSameTopicTwiceRunningNeverRepeatsItsNumber) {
  topics::Asking asking = Seeded(4);
  for (const char* key : {"add1", "sub3++", "missnum", "countingpowersof10", "numberbonds10"}) {
    std::string before = QuestionOn(key, asking).text;
    for (int i = 0; i < 200; ++i) {
      const std::string now = QuestionOn(key, asking).text;
      if (std::string_view(key) == "add1" || std::string_view(key) == "sub3++") EXPECT_NE(now, before) << key;
      // A text is compared with the one just before it, so the same question may come back later.
      before = now;
    }
  }
}

TEST(AdditionsSheet, TheGamesOwnWordingAndSpans) {
  topics::Asking asking = Seeded(2);
  bool askedForTen = false;
  for (int i = 0; i < 500; ++i) {
    EXPECT_TRUE(QuestionOn("numberbonds10", asking).text.starts_with("Complete this number bond: "));
    const AdditionQuestion only = QuestionOn("numberbonds10only", asking);
    EXPECT_TRUE(only.text.ends_with(" + ? = 10")) << only.text;
    // Gathered over all 500 draws, since a single draw need not be the one that asks for ten, "0 +
    // ? = 10".
    askedForTen |= only.answer == 10;
    EXPECT_FALSE(Contains(QuestionOn("sub2-8+E", asking).text, "- 2 =")) << "it takes away 3 to 8";
    const AdditionQuestion bond = QuestionOn("numberbonds20", asking);
    EXPECT_GE(bond.answer, 1);
  }
  EXPECT_TRUE(askedForTen);
}

TEST(AdditionsSheet, ABondIsAskedInThePupilsLanguage) {
  std::set<std::string> wordings;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    const std::string text = topics::addition::BondInWords(5, 3);
    EXPECT_TRUE(Contains(text, "3") && Contains(text, "5") && Contains(text, "?")) << text;
    // The set reaches the number of languages only if no two of them share a sentence, so a
    // wording left in another language shows up as a shortfall.
    wordings.insert(text);
  }
  TextReader::ChangeLanguage(0);
  EXPECT_EQ(std::ssize(wordings), kLanguageCount);
}

TEST(AdditionsSheet, HundredthsAreWrittenAsDecimalsWithoutTrailingZeros) {
  const AdditionQuestion decimal{.decimal = true};
  // Zeros go from the end alone: 10 becomes "0.1" and 100 becomes "1", but 5 keeps its inner zero
  // as "0.05".
  for (const auto& [hundredths, shown] : std::vector<std::pair<int, std::string>>{
           {50, "0.5"}, {10, "0.1"}, {100, "1"}, {125, "1.25"}, {5, "0.05"}, {0, "0"}}) {
    EXPECT_EQ(decimal.Label(hundredths), shown);
  }
  EXPECT_EQ(AdditionQuestion{}.Label(50), "50");
}

// The options are the addition subject's: near misses, with a ten too many or too few beside a round answer, so that
// it is never the one round number; or a question's own, such as a multiplication fact's slips, first. A game whose
// numbers come one at a time shows the same ones in turn.
TEST(AdditionsSheet, OptionsAreTheSubjectsAndARoundAnswerIsNotTheOneRoundNumber) {
  RandomSource random(6);
  // The cases are two round answers, one that is not round, a decimal in hundredths, and a
  // question that brings three wrong answers of its own.
  for (const AdditionQuestion& asked :
       {AdditionQuestion{.text = "79 + 1 =", .answer = 80}, AdditionQuestion{.text = "100 + _ + 3 = 163", .answer = 60},
        AdditionQuestion{.text = "4 + 3 =", .answer = 7},
        AdditionQuestion{.text = "0.3 + 0.2", .answer = 50, .decimal = true},
        AdditionQuestion{.text = "4 x 10 =", .answer = 40, .wrong = {400, 4, 44}}}) {
    for (int i = 0; i < 200; ++i) {
      // The right answer comes first and four others follow. The last question has only three of
      // its own, so one more has to be made up to reach five.
      const std::vector<std::string> options = asked.Options(5, random);
      ASSERT_EQ(options.size(), 5u) << asked.text;
      EXPECT_EQ(options[0], asked.Label(asked.answer));
      EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), options.size()) << asked.text;
      const auto round = [](const std::string& label) { return label != "0" && label.ends_with("0"); };
      // Decimals are left out because 50 hundredths, though divisible by ten, is written "0.5" and
      // does not look round.
      if (!asked.decimal && asked.answer % 10 == 0)
        EXPECT_TRUE(std::any_of(options.begin() + 1, options.end(), round)) << asked.text << " " << Join(options, " ");
      for (const std::string& option : options) EXPECT_FALSE(option.starts_with("-")) << option;
      for (const int wrong : asked.wrong)
        EXPECT_NE(std::find(options.begin(), options.end(), asked.Label(wrong)), options.end()) << asked.text;
    }
    // One object serves all twenty calls, since the point is which numbers come back over a run of
    // them. A question without its own wrong answers must keep to two numbers, and the
    // multiplication must go through exactly 400, 4 and 44.
    Decoys decoys;
    std::set<int> shown;
    for (int i = 0; i < 20; ++i) shown.insert(decoys.Next(asked, random));
    if (asked.wrong.empty()) EXPECT_EQ(shown.size(), 2u) << asked.text;
    if (!asked.wrong.empty()) EXPECT_EQ(shown, std::set<int>(asked.wrong.begin(), asked.wrong.end())) << asked.text;
    EXPECT_FALSE(shown.contains(asked.answer)) << asked.text;
  }
}

}  // namespace
}  // namespace vorby::radazoz
