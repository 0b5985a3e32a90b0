#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/table_family.h"
#include "texts/text_table.h"

namespace vorby::rurore {
namespace {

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
      ASSERT_EQ(texts.size(), paragraphs) << game;
      for (size_t i = 0; i < paragraphs && language != kEnglish; ++i) {
        if (english[i].size() > 6) EXPECT_NE(texts[i], english[i]) << game << " in language " << language;
      }
      std::string joined;
      for (const auto& file : Table("Rurore" + game + "Stage1", language)) joined += file ? Join(*file, "") : "";
      EXPECT_EQ(Replace(joined, "Aprendizaje: ¿Conocés estos animales?", ""),
                Replace(Join(texts, ""), "Aprendizaje: ¿Conocés estos animales?", ""));
    }
  }
}

TEST(RuroreTexts, TheRiverPlateAndVietnameseTempleTextsMatchTheEnglish) {
  Pilot pilot;
  EXPECT_EQ(Table("RuroreSearchingTheTempleStage1", 1)[0]->at(15), "Apretá 'Ya' para mover a Vorby");
  EXPECT_THAT(Table("Rurore/SearchingTheTemple", 7)[0]->at(38), testing::HasSubstr("Bốn Sư tử"));
}

TEST(RuroreTexts, EveryTableHoldsItsFilesInItsLanguages) {
  const table_family::Written nine = table_family::Written::InNine, two = table_family::Written::InTwo;
  table_family::ExpectFamily({
      {"Rurore/CountingAnimals", {{0, 45}}, nine, {}},
      {"Rurore/FilteringGraphs", {{0, 73}}, nine, {}},
      {"Rurore/SearchingTheTemple", {{0, 43}}, nine, {}},
      {"Rurore/TempleOfMirrors", {{0, 53}}, nine, {}},
      {"RuroreCountingAnimalsStage1", {{0, 20}, {2, 22}, {4, 1}, {6, 1}, {8, 2}}, two, {}},
      {"RuroreFilteringGraphsStage1", {{0, 21}, {2, 22}, {4, 1}, {6, 17}, {8, 13}}, two, {}},
      {"RuroreSearchingTheTempleStage1", {{0, 17}, {2, 22}, {4, 1}, {6, 1}, {8, 4}}, two, {}},
      {"RuroreTempleOfMirrorsStage1", {{0, 11}, {2, 8}, {4, 20}, {6, 10}, {8, 5}}, two, {}},
  });
}

TEST(MultiplayerTexts, TheAsteroidDuelsTablesHoldTheirFilesInTheirLanguages) {
  table_family::ExpectFamily({
      {"Multiplayer/AsteroidVs",
       {{0, 55}},
       table_family::Written::InNine,
       {{kEnglish, 0, 3, "Recognising equivalent fractions"}, {kEnglish, 0, 4, "Vodovadi"}}},
      {"MultiplayerAsteroidVsStage1",
       {{0, 17}, {2, 23}, {4, 1}, {6, 2}, {8, 12}},
       table_family::Written::InTwo,
       {{kEnglish, 0, 3, "Recognising equivalent fractions"}, {kEnglish, 0, 0, ""}}},
  });
}

}  // namespace
}  // namespace vorby::rurore
