// The story menu's own table: its rows are addressed by number and split at "|", so a row out of place or a field
// too many shows the wrong words on a card or in the quiz.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"

namespace vorby {
namespace {

using testing::ElementsAre;

// Checks the story menu's texts by reading the "AppMenuText" storage directly and comparing row
// counts, keys and chosen wording with literals. The enum's values are indexes into a language's
// list of files, so their order must match the storage's. Each test constructs a Pilot before its
// first read; the tests then go through MenuFileIn for a whole file or Fields for one English row
// cut at its bars. The last test instead reads through TableText after changing the current
// language, to see what a pupil would be given.
enum MenuFile { kAchievements, kCollectables, kLevelCards, kMenuWords, kStatusWords, kQuiz, kQuizOptions };

const GenericStorage::File& MenuFileIn(int language, int file) {
  return *GenericStorage::Named("AppMenuText").GetTextStorage(language).at(file);
}

// Rows count from 0, and an empty last field still counts: "Col2_a01|Red Ship|" gives three
// fields, the third empty.
std::vector<std::string> Fields(int file, int row) { return Split(MenuFileIn(kEnglish, file).at(row), "|"); }

TEST(AppMenuText, EveryLanguageHasEveryFileAtItsLength) {
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    const GenericStorage::Files& files = GenericStorage::Named("AppMenuText").GetTextStorage(language);
    // Asserted first, since the list below names exactly seven lengths, in the enum's order.
    ASSERT_EQ(files.size(), 7u) << language;
    std::vector<size_t> rows;
    for (const auto& file : files) rows.push_back(file->size());
    EXPECT_THAT(rows, ElementsAre(84, 64, 104, 134, 5, 18, 18)) << language;
  }
}

TEST(AppMenuText, KeyedRowsHaveThreeFieldsAndTheirKeysInOrder) {
  Pilot pilot;
  struct Group {
    std::string prefix;
    int count;
  };
  // The counts add up to 77, and the seven planet trophies appended below bring the keys to 84,
  // the length of the achievements file.
  const std::vector<Group> planets = {{"p", 17}, {"a", 3}, {"m", 9}, {"f", 15}, {"c", 15}, {"t", 7}, {"pr", 11}};
  // These add up to 104, the length of the card file. The order of the groups matters as much as
  // the counts, because each key is compared with the row at its own place.
  const std::vector<Group> cards = {{"p", 21}, {"a", 4},   {"m", 11},       {"f", 21},     {"c", 19},
                                    {"t", 9},  {"pr", 15}, {"mechanus", 2}, {"daverod", 2}};
  std::vector<std::string> achievementKeys, cardKeys;
  for (const auto& [prefix, count] : planets) {
    for (int i = 1; i <= count; ++i) achievementKeys.push_back(fmt::format("Ach_{}{:02}", prefix, i));
  }
  for (const char* planet : {"Rurore", "Vevuzi", "Zudezodez", "Vodovadi", "Meso", "Reravezud", "Radazoz"}) {
    achievementKeys.push_back(fmt::format("Ach_{}", planet));
  }
  for (const auto& [prefix, count] : cards) {
    for (int i = 1; i <= count; ++i) cardKeys.push_back(fmt::format("Lvl_{}{:02}", prefix, i));
  }
  // Indexed by the file's enum value. The null entry leaves the keys of the collectables unchecked
  // here, though their field counts and titles are still checked.
  const std::vector<std::vector<std::string>*> keysOf = {&achievementKeys, nullptr, &cardKeys};
  for (const int file : {kAchievements, kCollectables, kLevelCards}) {
    std::set<std::string> titles;
    for (size_t row = 0; row < MenuFileIn(kEnglish, file).size(); ++row) {
      const std::vector<std::string> fields = Fields(file, row);
      // Stops the test on a wrong count, because the fields are then read by index.
      ASSERT_EQ(fields.size(), 3u) << file << ", " << row;
      if (keysOf[file]) EXPECT_EQ(fields[0], keysOf[file]->at(row));
      EXPECT_FALSE(fields[1].empty()) << fields[0];
      if (file == kLevelCards) {
        EXPECT_FALSE(fields[2].empty()) << fields[0];
        // insert() reports false for a title already in the set, so two cards may not share one.
        // Descriptions may repeat, as those of card rows 29 and 30 do.
        EXPECT_TRUE(titles.insert(fields[1]).second) << fields[1];
      }
    }
  }
  // Each level's trophy carries its card's title, but for the two whose trophies were named otherwise.
  for (size_t row = 0; row < 77; ++row) {
    const std::vector<std::string> trophy = Fields(kAchievements, row);
    // Dropping the four characters of "Ach_" leaves the part that both keys share: "Ach_p14"
    // becomes "Lvl_p14", found at card row 13. The lookup goes by key because the card groups are
    // longer, so the same level sits at different rows in the two files.
    const auto card = std::find(cardKeys.begin(), cardKeys.end(), "Lvl_" + trophy[0].substr(4));
    ASSERT_NE(card, cardKeys.end()) << trophy[0];
    const std::string cardTitle = Fields(kLevelCards, card - cardKeys.begin())[1];
    if (trophy[0] != "Ach_p14" && trophy[0] != "Ach_m05") EXPECT_EQ(trophy[1], cardTitle);
  }
}

TEST(AppMenuText, EachTranslatedRowNamesItsOwnThingInThreeFields) {
  Pilot pilot;
  for (int language = 1; language < kLanguageCount; ++language) {
    for (const int file : {kAchievements, kCollectables, kLevelCards}) {
      // Multisets ignore order but keep count, so a translation may list its rows in another
      // order, while a key written twice in place of another still fails.
      std::multiset<std::string> keys, englishKeys;
      for (size_t row = 0; row < MenuFileIn(language, file).size(); ++row) {
        const std::vector<std::string> fields = Split(MenuFileIn(language, file)[row], "|");
        ASSERT_EQ(fields.size(), 3u) << language << ", " << file << ", " << row;
        keys.insert(fields[0]);
        englishKeys.insert(Fields(file, row)[0]);
      }
      EXPECT_EQ(keys, englishKeys) << language << ", " << file;
    }
  }
  // Finds a row by its key, as the order of translated rows is not fixed by the check above. A
  // missing key gives an empty name, which fails the comparisons below.
  const auto name = [](int language, std::string_view key) {
    for (const std::string& row : MenuFileIn(language, kCollectables)) {
      if (row.starts_with(key)) return Split(row, "|")[1];
    }
    return std::string();
  };
  for (const int language : {kRiverPlate, kSpanish}) {
    EXPECT_EQ(name(language, "Col2_a09"), "Nave militar");
    EXPECT_EQ(name(language, "Col2_a10"), "Nave tribal");
  }
  // In English, 66 rows come before the "pr" group, so "Ach_pr06" is row 71; this holds the
  // Turkish row to that same place.
  EXPECT_EQ(MenuFileIn(kTurkish, kAchievements)[71].substr(0, 9), "Ach_pr06|");
}

TEST(AppMenuText, TextsStandAsWrittenWithTheirOddSpellingsAndEdgeBlanks) {
  Pilot pilot;
  struct Row {
    MenuFile file;
    int row;
    std::string text;
  };
  const Row rows[] = {
      {kAchievements, 0, "Ach_p01|Balancing Boxes|Completed Balancing Boxes."},
      {kAchievements, 1, "Ach_p02|Vuvazoro Razudo|Completed Vuvazoro Razudo"},
      {kAchievements, 13, "Ach_p14|Rabbit Run|Completed Diraru Dodo."},
      {kAchievements, 24, "Ach_m05|Calender Clicker|Completed Calender Clicker."},
      {kAchievements, 37, "Ach_f09|Beam Bedlum|Completed Beam Bedlum."},
      {kAchievements, 43, "Ach_f15|Projected Pipes|Completed Programable Pipes."},
      {kAchievements, 58, "Ach_c15|Ruzirododu Rozizid| Completed Ruzirododu Rozizid."},
      {kAchievements, 80, "Ach_Vodovadi|Vodovadi|Completed Vodovadi."},
      {kCollectables, 0, "Col1_a01|Vorby|The story's brave protagonist"},
      {kCollectables, 14, "Col2_a01|Red Ship|"},
      {kCollectables, 22, "Col2_a09|Camo Ship|"},
      {kCollectables, 63, "Col2_e10|Tribal Explorer|"},
  };
  for (const auto& [file, row, text] : rows) EXPECT_EQ(MenuFileIn(kEnglish, file).at(row), text);

  EXPECT_EQ(Fields(kLevelCards, 13)[1], "Diraru Dodo");
  EXPECT_EQ(Fields(kLevelCards, 29)[1], "Calendar Clicker");
  // A card that showed "Placeholder Text" says what it is.
  EXPECT_EQ(Fields(kLevelCards, 54)[2], "This game is still being built.");
  EXPECT_EQ(Fields(kLevelCards, 67)[1], "Shopping for Vorby");
  EXPECT_EQ(Fields(kLevelCards, 103)[1], "Rureve Rovozorav");
  EXPECT_EQ(Fields(kLevelCards, 29)[2], Fields(kLevelCards, 30)[2]);
  for (int row = 0; row < 104; ++row) EXPECT_NE(Fields(kLevelCards, row)[2].front(), ' ') << row;

  const GenericStorage::File& words = MenuFileIn(kEnglish, kMenuWords);
  EXPECT_EQ(words[0], "Login page 1-10");
  EXPECT_EQ(words[4], "Username");
  EXPECT_EQ(words[5], "Password");
  // The blank rows hold their places: without them "Play video" would no longer be row 28.
  for (int row = 6; row <= 10; ++row) EXPECT_EQ(words[row], "") << row;
  EXPECT_EQ(words[28], "Play video");
  EXPECT_EQ(words[29], "Select level");
  EXPECT_EQ(words[51], "Visit the <color=blue>website</color> to change account details.");
  EXPECT_EQ(words[60], "Once purchased the coins\nused cannot be returned");
  EXPECT_EQ(words[103], "Suggested Games 104-104");
  EXPECT_EQ(words[133], "You have # days left for this assessment");

  const GenericStorage::File& status = MenuFileIn(kEnglish, kStatusWords);
  EXPECT_THAT(std::vector(status.begin(), status.begin() + 3), ElementsAre("Loading", "Complete", "Saving"));
  // The last two status words repeat the title and description of card "Lvl_f06", which is row 41
  // (36 rows before the "f" group, then five). A change to either file must be made in both.
  EXPECT_EQ("Lvl_f06|" + status[3] + "|" + status[4], MenuFileIn(kEnglish, kLevelCards)[41]);
}

TEST(AppMenuText, TheQuizPairsEachQuestionWithItsOptionsRightAnswerFirst) {
  Pilot pilot;
  std::set<std::string> cardKeys;
  for (int row = 0; row < 104; ++row) cardKeys.insert(Fields(kLevelCards, row)[0]);
  for (int row = 0; row < 18; ++row) {
    const std::vector<std::string> question = Fields(kQuiz, row), options = Fields(kQuizOptions, row);
    ASSERT_EQ(question.size(), 5u) << row;
    ASSERT_EQ(options.size(), 5u) << row;
    EXPECT_TRUE(cardKeys.contains(question[0])) << question[0];
    // Question ids count from 1 while rows count from 0, so row 0 is "Q1". The options row ends
    // with the same id after its four answers, which ties the pair together.
    EXPECT_EQ(question[2], fmt::format("Q{}", row + 1));
    EXPECT_EQ(options[4], question[2]);
  }
  EXPECT_EQ(Fields(kQuiz, 0)[1], "Counting in multiples of 9, what is the next number in the sequence 10, 19, 28, 37?");
  // The sequence grows by 9, so 37 leads to 46, and the right answer stands in the first field.
  EXPECT_EQ(Fields(kQuizOptions, 0)[0], "46");
  EXPECT_THAT(Fields(kQuiz, 3)[1], testing::HasSubstr("£572"));
  EXPECT_THAT(Fields(kQuiz, 3)[1], testing::HasSubstr("on a ticket"));
  // The question ends in a space that does not break, which is part of the expected text; trimming
  // it would fail here.
  EXPECT_TRUE(Fields(kQuiz, 12)[1].ends_with("minutes is that?\u00A0"));
  EXPECT_EQ(Fields(kQuiz, 13)[4], "Solve problems using graphs\u00A0");
  // The answers that the four pictures are drawn for.
  EXPECT_EQ(Fields(kQuizOptions, 13)[0], "10");
  EXPECT_EQ(Fields(kQuizOptions, 15)[0], "7");
  EXPECT_EQ(Fields(kQuizOptions, 16)[0], "Cylinder");
  EXPECT_EQ(Fields(kQuizOptions, 17)[0], "(-2,-3)");
}

TEST(AppMenuText, APupilInAnotherLanguageStillGetsTheWholeQuiz) {
  Pilot pilot;
  for (const int language : {kTurkish, kArabic, 9, 12}) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(TableText("AppMenuText", kQuiz, 17), MenuFileIn(kEnglish, kQuiz)[17]) << language;
    EXPECT_EQ(TableText("AppMenuText", kQuizOptions, 0), "46|45|49|56|Q1") << language;
  }
  // The language is set through a static call, not on an object of this test, so it is put back by
  // hand. A failed EXPECT above still reaches this line, where a failed ASSERT would return before
  // it.
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby
