// The text tables of Funky Fruit Fun.
#include <gtest/gtest.h>

#include <set>

#include "pilot/pilot.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::reravezud {
namespace {

constexpr int kLanguages = 9;
constexpr int kArabic = 4;

TEST(FruitTexts, EveryLanguageHasThirtyParagraphsWithTheSameGapsAndThePlanetsName) {
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    SCOPED_TRACE(language);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/Fruit").GetFile(0);
    // Stops the test on a wrong count, because the lines below index paragraphs up to 29.
    ASSERT_EQ(words.size(), 30u);
    for (int paragraph = 0; paragraph < 30; ++paragraph) {
      // Checked both ways: these two paragraphs must be empty and the other 28 must not be.
      const bool empty = paragraph == 7 || paragraph == 24;
      EXPECT_EQ(words[paragraph].empty(), empty) << paragraph;
    }
    // A result of 0 means that paragraph 2 begins with the planet's name, which is paragraph 0.
    // Arabic is compared with a spelling of its own instead.
    EXPECT_EQ(words[2].find(language == kArabic ? "ريرافيزود" : words[0]), 0u);
    for (int file = 1; file <= 8; ++file) EXPECT_TRUE(TextReader("Reravezud/Fruit").GetFile(file).empty());
  }
  TextReader::ChangeLanguage(1);
  // Kept as a string before the language changes, so that both rows can be compared afterwards.
  const std::string riverPlate = TableText("Reravezud/Fruit", 0, 1);
  TextReader::ChangeLanguage(2);
  EXPECT_NE(TableText("Reravezud/Fruit", 0, 1), riverPlate);
  const std::string spain = TableText("Reravezud/Fruit", 0, 1);
  // The comparison starts at the first blank line; what stands before it may differ freely. If a
  // text has no blank line, find returns npos and substr throws, which fails the test.
  ExpectSpainsRowsAreTheRiverPlatesInTu({spain.substr(spain.find("\n\n"))},
                                        {riverPlate.substr(riverPlate.find("\n\n"))});
}

TEST(FruitTexts, TheStageTableHoldsTheSameWordsInItsOwnFiles) {
  Pilot pilot;
  for (int language = 0; language < 2; ++language) {
    SCOPED_TRACE(language);
    TextReader::ChangeLanguage(language);
    const TextReader stage("ReravezudFruitStage1"), game("Reravezud/Fruit");
    // The even files cut the game's 30 paragraphs into runs: 8 in file 0, 17 in file 2, 1 in file
    // 4 and 4 in file 6. File 2 therefore starts at paragraph 8, and file 6 at 8 + 17 + 1 = 26, so
    // its paragraph 3 is the game's 29.
    const std::pair<int, size_t> kFiles[] = {{0, 8}, {1, 0}, {2, 17}, {3, 0}, {4, 1}, {5, 0}, {6, 4}, {7, 0}, {8, 1}};
    for (const auto& [file, paragraphs] : kFiles) EXPECT_EQ(stage.GetFile(file).size(), paragraphs) << file;
    EXPECT_EQ(stage.GetFile(2)[0], game.GetFile(0)[8]);
    EXPECT_EQ(stage.GetFile(6)[3], game.GetFile(0)[29]);
    EXPECT_TRUE(stage.GetFile(8)[0].empty());
  }
  TextReader::ChangeLanguage(0);
  // The two spaces at the end belong to the expected text.
  EXPECT_EQ(TableText("ReravezudFruitStage1", 0, 3), "Identify lines of symmetry  ");
  EXPECT_EQ(TableText("ReravezudFruitStage1", 2, 0), "Equilateral \nTriangle");
}

TEST(FruitTexts, TheNamingStagesHaveEveryWordInEveryLanguageAndStage1sWordsBeside) {
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    SCOPED_TRACE(language);
    TextReader::ChangeLanguage(language);
    const TextReader naming("Reravezud/FruitNaming"), fruit("Reravezud/Fruit");
    const std::vector<std::string> words = naming.GetFile(0);
    ASSERT_EQ(words.size(), 39u);
    for (int paragraph = 0; paragraph < 30; ++paragraph) EXPECT_EQ(words[paragraph], fruit.GetFile(0)[paragraph]);
    for (int paragraph = 30; paragraph < 38; ++paragraph) EXPECT_FALSE(words[paragraph].empty()) << paragraph;
    // Eight things and two colours, from paragraph 1, each its own word.
    const std::pair<int, size_t> kLists[] = {{6, 8}, {8, 2}};
    for (const auto& [file, count] : kLists) {
      const std::vector<std::string> list = naming.GetFile(file);
      // Paragraph 0 is an empty placeholder, so eight things take nine paragraphs.
      ASSERT_EQ(list.size(), count + 1) << file;
      EXPECT_TRUE(list[0].empty());
      // A set drops duplicates, so two things sharing a word in some language would make it
      // smaller than count.
      EXPECT_EQ(std::set<std::string>(list.begin() + 1, list.end()).size(), count) << file;
      for (size_t i = 1; i < list.size(); ++i) EXPECT_FALSE(list[i].empty()) << file;
    }
  }
  // The loop leaves the last language, 8, chosen; this puts back 0.
  TextReader::ChangeLanguage(0);
}

}  // namespace
}  // namespace vorby::reravezud
