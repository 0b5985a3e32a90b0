// The text table of Beam Bedlum, in nine languages.
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi {
namespace {

// Loads the level's text rows in each language in turn and checks their count, how some rows
// repeat others, and which must differ from the English. The English rows are read once, up front,
// as the yardstick.
constexpr char kLevel[] = "Vodovadi/BeamBedlum";
constexpr int kRiverPlate = 1, kSpanish = 2;

std::vector<std::string> Rows(int language) {
  TextReader::ChangeLanguage(language);
  return TextReader(kLevel).GetFile(0);
}

TEST(BeamBedlumTexts, EveryLanguageHasEveryRowAndItsOwnFireButton) {
  Pilot pilot;
  const std::vector<std::string> english = Rows(kEnglish);
  // Indexed by language number, so the order must follow kLanguages; both Spanish entries, 1 and
  // 2, share a word.
  const char* fire[] = {"Fire", "Fuego", "Fuego", "Ateş", "إطلاق النار", "Tirer", "Огонь", "Khai hỏa", "Disparar"};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows(language);
    // Stops the test on a wrong count, since the checks below index up to row 13.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[5], rows[10] + "\n\n" + rows[11]);
    EXPECT_EQ(rows[13], fire[language]);
    EXPECT_NE(rows[1].find("\n\n"), std::string::npos);
    // Must hold both ways: languages 4 and 6 have to write the name differently and the rest must
    // keep it, so the loop below skips row 4.
    EXPECT_EQ(rows[4] == "Vodovadi", language != 4 && language != 6);
    if (language != kEnglish) {
      for (int row = 1; row <= 12; ++row) {
        if (row != 4) EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
      }
    }
  }
  // The River Plate's questions would otherwise be empty: it reads the Spanish.
  EXPECT_EQ(Rows(kRiverPlate), Rows(kSpanish));
  EXPECT_EQ(english[2], "Work fast, if the blue bar reaches the gems you will lose!");
}

}  // namespace
}  // namespace vorby::vodovadi
