/*
 * Holds the text tables of the Rurore games and of one multiplayer game to known counts and
 * sentences. A level table is read here as one file of texts, while a stage table spreads its
 * texts over several, so the first test joins them before it compares the two. The other tests pin
 * single sentences or hand expected counts to the table_family helpers.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/table_family.h"
#include "texts/text_table.h"

namespace vorby::rurore {
namespace {

using table_family::EvenFiles;

const GenericStorage::Files& Table(const std::string& name, int language) {
  return GenericStorage::Named(name).GetTextStorage(language);
}

TEST(RuroreTexts, LevelTablesAreTranslatedAndStageTablesHoldTheSameTexts) {
  Pilot pilot;
  const std::pair<std::string, size_t> games[] = {
      {"CountingAnimals", 45}, {"FilteringGraphs", 73}, {"SearchingTheTemple", 43}};
  for (const auto& [game, paragraphs] : games) {
    const GenericStorage::File& english = *Table("Rurore/" + game, kEnglish)[0];
    for (int language = 0; language < kLanguageCount; ++language) {
      const GenericStorage::File& texts = *Table("Rurore/" + game, language)[0];
      // A wrong count leaves the test here, before the loop below could read past the end of a
      // shorter table.
      ASSERT_EQ(texts.size(), paragraphs) << game;
      for (size_t i = 0; i < paragraphs && language != kEnglish; ++i) {
        // Texts of up to six bytes may be the same in two languages, as a bare number would be.
        if (english[i].size() > 6) EXPECT_NE(texts[i], english[i]) << game << " in language " << language;
      }
      std::string joined;
      // A null file adds nothing, and joining without a separator makes the comparison blind to
      // where one file ends and the next begins.
      for (const auto& file : Table("Rurore" + game + "Stage1", language)) joined += file ? Join(*file, "") : "";
      // This sentence is taken out of both sides, so its presence in only one of the tables does
      // not count as a difference.
      EXPECT_EQ(Replace(joined, "Aprendizaje: ¿Conocés estos animales?", ""),
                Replace(Join(texts, ""), "Aprendizaje: ¿Conocés estos animales?", ""));
    }
  }
}

TEST(RuroreTexts, TheRiverPlateAndVietnameseTempleTextsMatchTheEnglish) {
  Pilot pilot;
  EXPECT_EQ(Table("RuroreSearchingTheTempleStage1", 1)[0]->at(15), "Apretá 'Ya' para mover a Vorby.");
  EXPECT_THAT(Table("Rurore/SearchingTheTemple", 7)[0]->at(38), testing::HasSubstr("Bốn Sư tử"));
}

TEST(RuroreTexts, EveryTableHoldsItsFilesInItsLanguages) {
  // The first three counts repeat those in the first test, so a change to the number of texts must
  // be made in both places.
  table_family::ExpectLevelTables({
      {"Rurore/CountingAnimals", {{0, 45}}},
      {"Rurore/FilteringGraphs", {{0, 73}}},
      {"Rurore/SearchingTheTemple", {{0, 43}}},
      {"Rurore/TempleOfMirrors", {{0, 53}}},
  });
  table_family::ExpectStageTables({
      {"RuroreCountingAnimalsStage1", EvenFiles({20, 22, 1, 1, 2})},
      {"RuroreFilteringGraphsStage1", EvenFiles({21, 22, 1, 17, 13})},
      {"RuroreSearchingTheTempleStage1", EvenFiles({17, 22, 1, 1, 4})},
      {"RuroreTempleOfMirrorsStage1", EvenFiles({11, 8, 20, 10, 5})},
  });
}

// Beside the counts, some English texts are pinned by file and index, so texts that trade places
// fail even when the counts hold.
TEST(MultiplayerTexts, TheAsteroidDuelsTablesHoldTheirFilesInTheirLanguages) {
  table_family::ExpectLevelTables({
      {"Multiplayer/AsteroidVs",
       {{0, 55}},
       {{kEnglish, 0, 3, "Recognising equivalent fractions"}, {kEnglish, 0, 4, "Vodovadi"}}},
  });
  table_family::ExpectStageTables({
      {"MultiplayerAsteroidVsStage1",
       EvenFiles({17, 23, 1, 2, 12}),
       {{kEnglish, 0, 3, "Recognising equivalent fractions"}, {kEnglish, 0, 0, ""}}},
  });
}

}  // namespace
}  // namespace vorby::rurore
