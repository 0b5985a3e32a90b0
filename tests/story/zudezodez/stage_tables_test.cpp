#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "pilot/pilot.h"
#include "texts/table_family.h"
#include "texts/text_table.h"

namespace vorby::zudezodez {
namespace {

constexpr int kEnglish = 0, kRiverPlate = 1;

const std::string& At(const GenericStorage::Files& files, int file, int paragraph) {
  return files.at(file).value().at(paragraph);
}

TEST(ZudezodezStageTables, TheStageLayoutsHoldTheFlatTablesTextsWithTheirOwnSpacesAndBlanks) {
  Pilot pilot;
  const GenericStorage::Files& shots = GenericStorage::Named("ZudezodezSlingingShotsStage1").GetTextStorage(kEnglish);
  EXPECT_EQ(At(shots, 0, 3), "   Measurements:  Length");
  EXPECT_EQ(At(shots, 8, 4), "m\n(metres)");
  EXPECT_EQ(At(shots, 6, 0), "Correct");
  EXPECT_EQ(At(shots, 14, 5), "One millimetre");
  for (const auto& [file, paragraph] : {std::pair{0, 0}, {0, 4}, {2, 0}, {4, 0}, {6, 2}, {8, 10}, {14, 6}}) {
    EXPECT_EQ(At(shots, file, paragraph), "") << file << "." << paragraph;
  }
  EXPECT_EQ(At(shots, 16, 0), " ");
  EXPECT_EQ(At(shots, 18, 0), " ");
  EXPECT_EQ(shots.at(8)->size(), 11u);

  const GenericStorage::Files& cards = GenericStorage::Named("ZudezodezComparingCardsStage1").GetTextStorage(kEnglish);
  EXPECT_EQ(At(cards, 0, 0), " ");
  EXPECT_EQ(At(cards, 2, 8), ", the time is now ");
  EXPECT_EQ(At(cards, 6, 0), "Vorby went to collect olives for ");
  EXPECT_EQ(At(cards, 8, 8), "What time will it be when Vorby finishes?");
  EXPECT_EQ(cards.at(8)->size(), 10u);

  const GenericStorage::Files& shop = GenericStorage::Named("ZudezodezShoppingStage1").GetTextStorage(kRiverPlate);
  EXPECT_EQ(At(shop, 8, 0), "Cero");
  EXPECT_EQ(At(shop, 6, 21), " ");
  EXPECT_EQ(At(shop, 6, 28), "Vorby debería gastar ");
  EXPECT_EQ(At(shop, 12, 1), "p");
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST(ZudezodezStageTables, TheTimeMachinesTwoLanguageTableBeginsTheTimeGamesFirstFileWordForWord) {
  Pilot pilot;
  const GenericStorage& machine = GenericStorage::Named("Zudezodez/TimeMachine");
  const GenericStorage& game = GenericStorage::Named("Zudezodez/TimeTurbulence");
  for (const int language : {kEnglish, kRiverPlate}) {
    const GenericStorage::File& paragraphs = *machine.GetTextStorage(language).at(0);
    ASSERT_EQ(paragraphs.size(), 158u);
    // The game's own forms of the units after a number follow.
    const GenericStorage::File& own = *game.GetTextStorage(language).at(0);
    ASSERT_GT(own.size(), paragraphs.size());
    EXPECT_TRUE(std::equal(paragraphs.begin(), paragraphs.end(), own.begin()));
  }
  EXPECT_EQ(At(machine.GetTextStorage(kEnglish), 0, 12), "Collect the gem to gain points.");
  EXPECT_TRUE(log::TakeErrors().empty());
}

using table_family::Written;

TEST(ZudezodezStageTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  const Written two = Written::InTwo;
  table_family::ExpectFamily({
      {"ZudezodezBombsStage1",
       {{0, 4}, {2, 9}, {4, 10}, {6, 12}, {8, 100}, {10, 13}},
       two,
       {{kEnglish, 4, 0, "The building is "},
        {kEnglish, 8, 45, "Forty-Five"},
        {kRiverPlate, 8, 45, "Cuarenta y cinco"},
        {kEnglish, 6, 2, "AM"},
        {kEnglish, 2, 6, "Press the up arrows to increase a digit."}}},
      {"ZudezodezCatapultConversionStage1",
       {{0, 4}, {2, 57}, {4, 17}, {6, 20}, {8, 100}, {10, 7}},
       two,
       {{kEnglish, 2, 21, "21 = Twenty-one"},
        {kEnglish, 8, 21, "Twenty-One"},
        {kRiverPlate, 8, 99, "Noventa y nueve"},
        {kEnglish, 6, 3, "Metres"},
        {kRiverPlate, 4, 0, "El edificio está a "}}},
      {"ZudezodezComparingCardsStage1",
       {{0, 10}, {2, 10}, {4, 8}, {6, 29}, {8, 10}},
       two,
       {{kEnglish, 2, 8, ", the time is now "}}},
      {"ZudezodezIrregularPerimeterStage1",
       {{0, 5}, {2, 102}, {4, 8}, {6, 11}, {8, 100}},
       two,
       {{kEnglish, 2, 97, "97 = Ninety-seven"},
        {kRiverPlate, 2, 97, "97 = Noventa y siete"},
        {kEnglish, 2, 100, "cm = Centimetres"},
        {kEnglish, 8, 21, "Twenty-One"},
        {kEnglish, 6, 0, "Perimeter"}}},
      {"ZudezodezLionsStage1",
       {{0, 4}, {2, 103}, {4, 13}, {6, 13}, {8, 100}, {10, 7}},
       two,
       {{kEnglish, 6, 0, "The <color=#EE3D37FF>red</color> pen has an area of"},
        {kEnglish, 10, 1, "The "},
        {kEnglish, 10, 3, " of this "},
        {kRiverPlate, 10, 3, " de esta "},
        {kEnglish, 8, 97, "Ninety-Seven"}}},
      {"ZudezodezOozyOilStage1",
       {{0, 5}, {2, 5}, {4, 5}, {6, 4}, {8, 9}, {10, 1}, {12, 1}, {14, 1}, {16, 1}, {18, 1}},
       two,
       {{kEnglish, 0, 0, " "},
        {kEnglish, 6, 0, "I'd like xx.yy litres of oil please."},
        {kEnglish, 8, 8, ""},
        {kRiverPlate, 18, 0, " "}}},
      {"ZudezodezPuzzlingPinsStage1",
       {{0, 10}, {2, 8}, {4, 16}, {6, 7}, {8, 17}, {10, 6}, {12, 1}, {14, 1}, {16, 1}, {18, 1}},
       two,
       {{kEnglish, 8, 0, "How many seconds are there in a minute?"},
        {kEnglish, 8, 15, "How many days are there in a leap year?"},
        {kRiverPlate, 8, 1, "¿Cuántos días tiene enero?"},
        {kEnglish, 10, 5, ""},
        {kEnglish, 12, 0, " "}}},
      {"ZudezodezRegularPerimeterStage1",
       {{0, 4}, {2, 54}, {4, 8}, {6, 8}, {8, 51}, {10, 2}},
       two,
       {{kEnglish, 0, 0, "Mission Log 1"},
        {kEnglish, 2, 50, "50 = Fifty"},
        {kEnglish, 6, 6, " "},
        {kEnglish, 8, 21, "Twenty-one"},
        {kRiverPlate, 8, 21, "Veintiuno"}}},
      {"ZudezodezRockingRocksStage1",
       {{0, 5}, {2, 13}, {4, 1}, {6, 9}, {8, 7}, {10, 1}, {12, 1}, {14, 1}, {16, 1}, {18, 1}},
       two,
       {{kEnglish, 0, 3, "    Measurements:  Mass"},
        {kRiverPlate, 0, 3, "    Medidas:  Masa"},
        {kEnglish, 2, 3, "0\nZero"},
        {kEnglish, 12, 0, " "}}},
      {"ZudezodezVezlingSurpriseStage1",
       {{0, 10}, {2, 11}, {4, 10}, {6, 8}, {8, 2}, {10, 5}, {12, 1}, {14, 1}, {16, 1}, {18, 1}},
       two,
       {{kEnglish, 6, 1, "XX/100"}, {kRiverPlate, 10, 0, "XX.YY"}, {kEnglish, 0, 0, ""}, {kEnglish, 14, 0, " "}}},
      {"ZudezodezShoppingStage1",
       {{0, 4}, {2, 104}, {4, 13}, {6, 35}, {8, 100}, {10, 8}, {12, 2}},
       two,
       {{kRiverPlate, 8, 0, "Cero"}}},
      {"ZudezodezSlingingShotsStage1",
       {{0, 5}, {2, 1}, {4, 1}, {6, 3}, {8, 11}, {10, 3}, {12, 2}, {14, 7}, {16, 1}, {18, 1}},
       two,
       {{kEnglish, 0, 3, "   Measurements:  Length"}}},
      {"ZudezodezTimeMachineStage1",
       {{0, 4}, {2, 14}, {4, 11}, {6, 29}, {8, 100}},
       two,
       {{kEnglish, 8, 0, "Zero"},
        {kEnglish, 8, 99, "Ninety-Nine"},
        {kRiverPlate, 8, 30, "Treinta"},
        {kRiverPlate, 8, 31, "Treinta y uno"},
        {kEnglish, 2, 8, "Collect the gem to gain points."}}},
  });
}

TEST(ZudezodezTextTables, EveryLevelTableIsWrittenInItsLanguages) {
  const Written nine = Written::InNine;
  // Where a game shows more than its level's texts, its own rows follow them: "66 + 1".
  table_family::ExpectFamily({
      {"Zudezodez/Bombs", {{0, 49}, {2, 8}}, nine, {{kEnglish, 0, 25, "AM"}}},
      {"Zudezodez/CatapultConversion", {{0, 205}, {1, 2}, {2, 10}, {3, 2}}, nine, {{kEnglish, 0, 81, "Metres"}}},
      {"Zudezodez/ComparingCards", {{0, 66 + 1 + 7}}, nine, {}},
      {"Zudezodez/IrregularPerimeter", {{0, 226 + 12}}, nine, {{kEnglish, 0, 115, "Perimeter"}}},
      {"Zudezodez/Lions",
       {{0, 240 + 25}},
       nine,
       {{kEnglish, 0, 120, "The <color=#EE3D37FF>red</color> pen has an area of"}}},
      {"Zudezodez/MosaicGame", {{0, 26}}, nine, {}},
      {"Zudezodez/OozyOil", {{0, 27}}, nine, {{kEnglish, 0, 15, "I'd like xx.yy litres of oil please."}}},
      {"Zudezodez/PuzzlingPins", {{0, 63}}, nine, {{kEnglish, 0, 41, "How many seconds are there in a minute?"}}},
      {"Zudezodez/RegularPerimeter", {{0, 127}}, nine, {}},
      {"Zudezodez/RockingRocks", {{0, 35}}, nine, {}},
      {"Zudezodez/Shopping", {{0, 266 + 12}}, nine, {}},
      {"Zudezodez/SlingingShots", {{0, 30 + 9}}, nine, {}},
      {"Zudezodez/TimeMachine", {{0, 158}}, nine, {}},
      {"Zudezodez/TimeTurbulence", {{0, 158 + 42}, {2, 1}}, nine, {}},
      {"Zudezodez/VezizodavsHideout", {{0, 46}, {2, 10}}, nine, {}},
      {"Zudezodez/VezlingSurprise", {{0, 46}}, nine, {}},
  });
}

}  // namespace
}  // namespace vorby::zudezodez
