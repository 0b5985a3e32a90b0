// The text tables of Crocodile Creek, Frantic Frog Feeding and Banana Bait.
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::reravezud {
namespace {

constexpr int kLanguages = 9;
// These are positions in the same 0 to 8 range that the loops below pass to ChangeLanguage.
constexpr int kRiverPlate = 1, kSpanish = 2, kArabic = 4, kRussian = 6;

TEST(CreekAndPondTexts, EveryLanguageHoldsEveryParagraphAndLeavesOnlyTheGapsEmpty) {
  const struct {
    const char* table;
    size_t paragraphs;
    // Indices of the paragraphs that must be empty in every language; all others must hold text.
    std::vector<int> empty;
  } kTables[] = {
      {"Reravezud/CrocodileCreek2", 15, {}},
      {"Reravezud/FeedingFrogFrenzy2", 26, {0, 4, 5, 10, 17, 20, 21}},
      {"Reravezud/BananaBait", 9, {}},
  };
  Pilot pilot;
  for (const auto& table : kTables) {
    for (int language = 0; language < kLanguages; ++language) {
      SCOPED_TRACE(std::string(table.table) + " " + std::to_string(language));
      TextReader::ChangeLanguage(language);
      const std::vector<std::string> words = TextReader(table.table).GetFile(0);
      // A wrong count ends the test here, so riverPlate[8] and riverPlate[12] further down can't
      // index past the end of a short table.
      ASSERT_EQ(words.size(), table.paragraphs);
      for (int paragraph = 0; paragraph < static_cast<int>(words.size()); ++paragraph) {
        const bool gap = std::count(table.empty.begin(), table.empty.end(), paragraph) > 0;
        // Checks both ways: in the second table paragraph 4 must be empty and paragraph 6 must
        // not, while an empty list, as for the first table, demands text in all 15.
        EXPECT_EQ(words[paragraph].empty(), gap) << paragraph;
      }
      for (int file = 1; file <= 8; ++file) EXPECT_TRUE(TextReader(table.table).GetFile(file).empty());
    }
  }
  // The creek speaks to a River Plate pupil as "vos"; the pond's Spanish slot is its River Plate one, spoken as "tú".
  TextReader::ChangeLanguage(kRiverPlate);
  EXPECT_EQ(TableText("Reravezud/CrocodileCreek2", 0, 9),
            "Intentá alimentar a los cocodrilos lo más rápido posible. Cuanto antes los alimentes, más puntos vas a "
            "ganar.");
  // Read while River Plate is still the current language, because GetFile takes no language and
  // the next line switches it.
  const std::vector<std::string> riverPlate = TextReader("Reravezud/FeedingFrogFrenzy2").GetFile(0);
  TextReader::ChangeLanguage(kSpanish);
  ExpectSpainsRowsAreTheRiverPlatesInTu(TextReader("Reravezud/FeedingFrogFrenzy2").GetFile(0), riverPlate);
  // Rows 8 and 12 hold the same words but break the line after "que" and after "un", so the exact
  // strings pin the break too.
  EXPECT_EQ(riverPlate[8], "menor que\nun ángulo recto");
  EXPECT_EQ(riverPlate[12], "menor que un\nángulo recto");
  TextReader::ChangeLanguage(0);
}

TEST(CreekAndPondTexts, TheButtonsSpeakThePupilsLanguage) {
  const struct {
    const char* scene;
    int language;
    const char* word;
  } kCases[] = {
      {"Levels/Reravezud/CrocodileCreek/Stage1", kArabic, "متوازيان"},
      {"Levels/Reravezud/CrocodileCreek/Stage1", kRussian, "Перпендикулярные"},
      {"Levels/Reravezud/FranticFrogFeeding/Stage1", kArabic, "أصغر من زاوية قائمة"},
      {"Levels/Reravezud/FranticFrogFeeding/Stage1", kRussian, "больше прямого угла"},
      {"Levels/Reravezud/BananaBait/Stage1", kArabic, "كم قياس هذه الزاوية؟"},
      {"Levels/Reravezud/BananaBait/Stage1", kRussian, "Огонь"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.scene);
    Pilot pilot;
    // The pilot starts without a scene so that the language is already set when Open loads one.
    TextReader::ChangeLanguage(c.language);
    pilot.Open(c.scene);
    pilot.StartPlaying();
    EXPECT_TRUE(pilot.Sees(c.word)) << c.language;
  }
  // The language is set through a static call and outlasts the test, so it goes back to 0 for
  // whichever test runs next.
  TextReader::ChangeLanguage(0);
}

}  // namespace
}  // namespace vorby::reravezud
