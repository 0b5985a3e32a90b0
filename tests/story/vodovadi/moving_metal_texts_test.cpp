// The text tables of Moving Metal: the level's, in nine languages, and its stage's, in two.
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "story/common/expected_texts.h"
#include "texts/language.h"
#include "texts/voseo.h"

namespace vorby::vodovadi {
namespace {

constexpr char kLevel[] = "Vodovadi/MovingMetal", kStage[] = "VodovadiMovingMetalStage1";
// Indices into the language table, in the form that ChangeLanguage takes; the loop below compares
// its counter with them.
constexpr int kRiverPlate = 1, kSpanish = 2;

TEST(MovingMetalTexts, EveryLanguageHasEveryRowWithTheSameFractionsAndBlanks) {
  Pilot pilot;
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::string> english = TextReader(kLevel).GetFile(0);
  // The rows are indexed below without a bounds check, up to row 47, so the test stops here if the
  // table is short. The same holds for each language's own table.
  ASSERT_EQ(english.size(), 49u);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> rows = TextReader(kLevel).GetFile(0);
    ASSERT_EQ(rows.size(), 49u);
    for (int blank : {0, 2, 16, 38, 39, 40}) EXPECT_EQ(rows[blank], "") << blank;
    EXPECT_EQ(Split(rows[1], "\n\n").size(), 2u);
    // A card is a numerator, a denominator and the fraction in words, each on its own line.
    // "4\n20\nFour over Twenty" gives "4/20", which must be the same in each language; the words
    // may differ.
    for (int card = 18; card <= 37; ++card) {
      const std::vector<std::string> lines = Split(rows[card], "\n"), inEnglish = Split(english[card], "\n");
      ASSERT_EQ(lines.size(), 3u) << card;
      EXPECT_EQ(lines[0] + "/" + lines[1], inEnglish[0] + "/" + inEnglish[1]) << card;
    }
    if (language != kEnglish) {
      for (int row : {1, 3, 5, 6, 10, 13, 17, 41, 43, 44, 45, 46, 47})
        EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
    }
    if (language == kSpanish) {
      TextReader::ChangeLanguage(kRiverPlate);
      const std::vector<std::string> riverPlate = TextReader(kLevel).GetFile(0);
      ExpectSpainsRowsAreTheRiverPlatesInTu(rows, riverPlate, {1, 3, 5});
    }
    // These four languages keep the name as it is. Comparing two booleans checks both directions:
    // the others must write it differently.
    const bool namedAlike = language == 0 || language == 3 || language == 5 || language == 7;
    EXPECT_EQ(rows[4] == "Vodovadi", namedAlike);
  }
}

// Each entry is a language, a table, a file in it, a row and the text expected there. The card
// 5/25 stands at row 37 of the level's table but at row 21 of the stage's file 2, sixteen rows
// earlier.
TEST(MovingMetalTexts, TheStageTableHoldsItsFilesAndTheCardsOfBothLanguages) {
  story::ExpectTexts({{kEnglish, kLevel, 0, 18, "1\n2\nOne Half"},
                      {kEnglish, kLevel, 0, 28, "1\n4\nOne Quarter"},
                      {kEnglish, kLevel, 0, 36, "4\n20\nFour over Twenty"},
                      {kEnglish, kLevel, 0, 37, "5\n25\nFive over Twenty-Five"},
                      {kEnglish, kLevel, 0, 3, "Recognising equivalent fractions"},
                      {kEnglish, kStage, 0, 4, "Vodovadi"},
                      {kEnglish, kStage, 2, 1, "Continue Game"},
                      {kEnglish, kStage, 2, 21, "5\n25\nFive over Twenty-Five"},
                      {kEnglish, kStage, 8, 2, "Grab"},
                      {kEnglish, kStage, 8, 4, "Drop"},
                      {kRiverPlate, kStage, 0, 4, "Vodovadi"},
                      {kRiverPlate, kStage, 0, 3, "Reconociendo fracciones equivalentes"},
                      {kRiverPlate, kStage, 2, 3, "2\n4\nDos sobre cuatro"},
                      {kRiverPlate, kStage, 2, 8, "2\n6\nDos sobre Seis"},
                      {kRiverPlate, kStage, 2, 21, "5\n25\nCinco sobre Veinticinco"},
                      {kRiverPlate, kStage, 8, 3, "Esperar"}});
  for (int language : {kEnglish, kRiverPlate}) {
    TextReader::ChangeLanguage(language);
    const TextReader stage(kStage);
    // Pairs of a file's number and its row count. Files 1, 3 and 10 must exist as empty ones; file
    // 2 needs its 23 rows to reach the card at row 21.
    const std::pair<int, size_t> files[] = {{0, 16}, {1, 0}, {2, 23}, {3, 0}, {4, 1}, {6, 1}, {8, 6}, {10, 0}};
    for (const auto& [file, paragraphs] : files) EXPECT_EQ(stage.GetFile(file).size(), paragraphs) << file;
  }
}

}  // namespace
}  // namespace vorby::vodovadi
