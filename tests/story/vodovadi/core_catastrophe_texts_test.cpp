// The text table of Core Catastrophe, in nine languages.
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi {
namespace {

// Reads the level's table once in English as the yardstick, then once for each language, and holds
// the row count, the blanks, the line breaks and the wording of chosen rows against it. Rows
// changes the reader's shared language on each call, and the English rows outlast that as a copy.
constexpr char kLevel[] = "Vodovadi/CoreCatastrophe";
constexpr int kRiverPlate = 1;

std::vector<std::string> Rows(int language) {
  TextReader::ChangeLanguage(language);
  return TextReader(kLevel).GetFile(0);
}

TEST(CoreCatastropheTexts, EveryLanguageHasEveryRowWithTheSameLineBreaks) {
  Pilot pilot;
  const std::vector<std::string> english = Rows(kEnglish);
  const auto breaks = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> rows = Rows(language);
    ASSERT_EQ(rows.size(), 25u);
    for (int blank : {9, 19}) EXPECT_EQ(rows[blank], "") << blank;
    for (int row = 0; row < 25; ++row) EXPECT_EQ(breaks(rows[row]), breaks(english[row])) << row;
    EXPECT_EQ(Split(rows[15], "\n\n\n\n\n").size(), 2u);
    // The River Plate's table has to equal the English one row for row, as checked after the loop,
    // so it cannot also differ here.
    if (language != kEnglish && language != kRiverPlate) {
      for (int row : {1, 3, 10, 12, 14, 15, 17, 20, 23, 24})
        EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
    }
  }
  EXPECT_EQ(Rows(kRiverPlate), english);
  EXPECT_EQ(english[24], "Speed");
}

}  // namespace
}  // namespace vorby::vodovadi
