// The text table of Comparison Scrapyard, in nine languages.
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi {
namespace {

// Checks the level's 70 text rows in each language against fixed signs and numbers and against the
// English rows, then compares the two Spanish tables with each other. Each load switches the
// current language first, so the rows compared are kept as copies.
constexpr char kLevel[] = "Vodovadi/ComparisonScrapyard";
constexpr int kRiverPlate = 1, kSpanish = 2, kRussian = 6, kVietnamese = 7;

std::vector<std::string> Rows(int language) {
  TextReader::ChangeLanguage(language);
  return TextReader(kLevel).GetFile(0);
}

TEST(ComparisonScrapyardTexts, EveryLanguageHasEveryRowTheSymbolsAndTheExamplesNumbers) {
  Pilot pilot;
  const std::vector<std::string> english = Rows(kEnglish);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows(language);
    ASSERT_EQ(rows.size(), 70u);
    for (int blank : {10, 36}) EXPECT_EQ(rows[blank], "") << blank;
    // The equal sign's card teaches "=", not another sign.
    const char* signs[] = {">", "<", "="};
    for (int card = 0; card < 3; ++card) {
      // The sign is the first character of the card's first line, as in "=\nEqual to"; one byte is
      // enough because all three are ASCII.
      EXPECT_EQ(Split(rows[11 + card], "\n").at(0).substr(0, 1), signs[card]) << 11 + card;
    }
    for (const char* number : {"10.76", "10.74", "14.32", "14.98", "7.58"}) {
      // The three rows are joined, so a translation may place a number in whichever of them suits
      // its wording.
      EXPECT_NE((rows[17] + rows[18] + rows[19]).find(number), std::string::npos) << number;
    }
    EXPECT_EQ(rows[0].back(), ':');
    EXPECT_NE(rows[1].find("\n\n"), std::string::npos);
    for (int letter = 37; letter <= 55; ++letter) {
      // Rows 37 to 55 must equal the English except throughout Russian and in Vietnamese row 49,
      // where a match fails instead.
      const bool own = language == kRussian || (language == kVietnamese && letter == 49);
      EXPECT_EQ(rows[letter] == english[letter], !own) << letter;
    }
    if (language != kEnglish) {
      // Only rows listed here must differ from English, so a newly translated row is not covered
      // until its number is added.
      for (int row : {0, 1, 3, 14, 20, 29, 57, 58, 59, 60, 63, 64, 67, 68}) {
        EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
      }
    }
  }
  const std::vector<std::string> spanish = Rows(kSpanish), riverPlate = Rows(kRiverPlate);
  for (int row = 0; row < 70; ++row) {
    // The two tables must differ in exactly these four rows; changing any other row in just one of
    // them fails.
    const bool own = row == 0 || row == 1 || row == 9 || row == 14;
    EXPECT_EQ(spanish[row] == riverPlate[row], !own) << row;
  }
  EXPECT_EQ(english[13], "=\nEqual to");
  EXPECT_EQ(english[57], "Can you order the boxes?");
}

}  // namespace
}  // namespace vorby::vodovadi
