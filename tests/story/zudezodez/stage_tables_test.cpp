/*
 * Checks that text tables hold the right words at the right address, which is a language, a file
 * and a paragraph. The same texts are reached in two layouts: stage tables spread them over
 * even-numbered files, while level tables gather them into long files, mainly file 0. The first
 * two tests read the storages directly and compare whole strings, so a trimmed space or a shifted
 * row shows up. The last two pass expected sizes and sample texts to shared helpers, so a table
 * that gains or loses rows needs its count changed here too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "pilot/pilot.h"
#include "texts/table_family.h"
#include "texts/text_table.h"

namespace vorby::zudezodez {
namespace {

// These are the language numbers that the storages are asked for, and the first value of each
// sample text in the lists below.
constexpr int kEnglish = 0, kRiverPlate = 1;

// A file or paragraph number out of range throws from `at`, and a file without contents throws
// from `value`, so a wrong address fails the test instead of reading stray memory. The result
// refers into `files`, which must outlive it.
const std::string& At(const GenericStorage::Files& files, int file, int paragraph) {
  return files.at(file).value().at(paragraph);
}

TEST(ZudezodezStageTables, TheStageLayoutsHoldTheFlatTablesTextsWithTheirOwnSpacesAndBlanks) {
  Pilot pilot;
  const GenericStorage::Files& shots = GenericStorage::Named("ZudezodezSlingingShotsStage1").GetTextStorage(kEnglish);
  EXPECT_EQ(At(shots, 0, 3), "   Measurements: Length");
  // The line break belongs to the paragraph: the unit and its long form are one text, not two
  // rows.
  EXPECT_EQ(At(shots, 8, 4), "m\n(metres)");
  EXPECT_EQ(At(shots, 6, 0), "Correct");
  EXPECT_EQ(At(shots, 14, 5), "One millimetre");
  // Blank paragraphs hold a place. If paragraph 0 of file 0 were dropped, the heading expected at
  // paragraph 3 would move to 2. Only the first pair spells out its type; the others take theirs
  // from it.
  for (const auto& [file, paragraph] : {std::pair{0, 0}, {0, 4}, {2, 0}, {4, 0}, {6, 2}, {8, 10}, {14, 6}}) {
    EXPECT_EQ(At(shots, file, paragraph), "") << file << "." << paragraph;
  }
  // A single space is a different text from the empty ones above, so a loader that trims would
  // fail here.
  EXPECT_EQ(At(shots, 16, 0), " ");
  EXPECT_EQ(At(shots, 18, 0), " ");
  // `->` does not check that the file is there, but the lookups in file 8 above already have. With
  // 11 paragraphs, the blank one at 10 is the last.
  EXPECT_EQ(shots.at(8)->size(), 11u);

  const GenericStorage::Files& cards = GenericStorage::Named("ZudezodezComparingCardsStage1").GetTextStorage(kEnglish);
  EXPECT_EQ(At(cards, 0, 0), " ");
  // This is a piece from the middle of a sentence, so its comma and both outer spaces must survive
  // or the words around it would run together.
  EXPECT_EQ(At(cards, 2, 8), ", the time is now ");
  EXPECT_EQ(At(cards, 6, 0), "Vorby went to collect olives for ");
  EXPECT_EQ(At(cards, 8, 8), "What time will it be when Vorby finishes?");
  EXPECT_EQ(cards.at(8)->size(), 10u);

  const GenericStorage::Files& shop = GenericStorage::Named("ZudezodezShoppingStage1").GetTextStorage(kRiverPlate);
  // Here the paragraph number is the number being spelled, so zero sits at 0.
  EXPECT_EQ(At(shop, 8, 0), "Cero");
  EXPECT_EQ(At(shop, 6, 21), " ");
  EXPECT_EQ(At(shop, 6, 28), "Vorby debería gastar ");
  EXPECT_EQ(At(shop, 12, 1), "p");
  // Comes after the lookups so that an error logged during one of them fails the test even where
  // the texts match.
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST(ZudezodezStageTables, TheTimeMachinesTwoLanguageTableBeginsTheTimeGamesFirstFileWordForWord) {
  Pilot pilot;
  const GenericStorage& machine = GenericStorage::Named("Zudezodez/TimeMachine");
  const GenericStorage& game = GenericStorage::Named("Zudezodez/TimeTurbulence");
  for (const int language : {kEnglish, kRiverPlate}) {
    const GenericStorage::File& paragraphs = *machine.GetTextStorage(language).at(0);
    // 158 is the sum of this game's stage files, 4 + 14 + 11 + 29 + 100, laid end to end. It must
    // hold before the comparison below means anything.
    ASSERT_EQ(paragraphs.size(), 158u);
    // The game's own forms of the units after a number follow.
    const GenericStorage::File& own = *game.GetTextStorage(language).at(0);
    // This has to stop the test on failure: the `std::equal` below is given no end for the second
    // range and would read past a shorter one.
    ASSERT_GT(own.size(), paragraphs.size());
    EXPECT_TRUE(std::equal(paragraphs.begin(), paragraphs.end(), own.begin()));
  }
  // The stage table has this text at file 2, paragraph 8; after the 4 paragraphs of file 0 that
  // makes row 4 + 8 = 12.
  EXPECT_EQ(At(machine.GetTextStorage(kEnglish), 0, 12), "Collect the gem to gain points.");
  EXPECT_TRUE(log::TakeErrors().empty());
}

using table_family::EvenFiles;

// Each entry gives a table, the paragraph counts of its files and some sample texts. The counts
// belong to files 0, 2, 4 and so on, so the fifth is for file 8: 11 for the slinging shots, as
// checked above. In the number files of 100 paragraphs the rows run from 0 to 99, which is why 45
// is found at paragraph 45.
TEST(ZudezodezStageTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  table_family::ExpectStageTables({
      {"ZudezodezBombsStage1",
       EvenFiles({4, 9, 10, 12, 100, 13}),
       {{kEnglish, 4, 0, "The building is "},
        {kEnglish, 8, 45, "Forty-Five"},
        {kRiverPlate, 8, 45, "Cuarenta y cinco"},
        {kEnglish, 6, 2, "AM"},
        {kEnglish, 2, 6, "Press the up arrows to increase a digit."}}},
      {"ZudezodezCatapultConversionStage1",
       EvenFiles({4, 57, 17, 20, 100, 7}),
       {{kEnglish, 2, 21, "21 = Twenty-one"},
        {kEnglish, 8, 21, "Twenty-One"},
        {kRiverPlate, 8, 99, "Noventa y nueve"},
        {kEnglish, 6, 3, "Metres"},
        {kRiverPlate, 4, 0, "El edificio está a "}}},
      {"ZudezodezComparingCardsStage1", EvenFiles({10, 10, 8, 29, 10}), {{kEnglish, 2, 8, ", the time is now "}}},
      {"ZudezodezIrregularPerimeterStage1",
       EvenFiles({5, 102, 8, 11, 100}),
       {{kEnglish, 2, 97, "97 = Ninety-seven"},
        {kRiverPlate, 2, 97, "97 = Noventa y siete"},
        {kEnglish, 2, 100, "cm = Centimetres"},
        {kEnglish, 8, 21, "Twenty-One"},
        {kEnglish, 6, 0, "Perimeter"}}},
      {"ZudezodezLionsStage1",
       EvenFiles({4, 103, 13, 13, 100, 7}),
       {{kEnglish, 6, 0, "The <color=#EE3D37FF>red</color> pen has an area of"},
        {kEnglish, 10, 1, "The "},
        {kEnglish, 10, 3, " of this "},
        {kRiverPlate, 10, 3, " de esta "},
        {kEnglish, 8, 97, "Ninety-Seven"}}},
      {"ZudezodezOozyOilStage1",
       EvenFiles({5, 5, 5, 4, 9, 1, 1, 1, 1, 1}),
       {{kEnglish, 0, 0, " "},
        {kEnglish, 6, 0, "I'd like xx.yy litres of oil please."},
        {kEnglish, 8, 8, ""},
        {kRiverPlate, 18, 0, " "}}},
      {"ZudezodezPuzzlingPinsStage1",
       EvenFiles({10, 8, 16, 7, 17, 6, 1, 1, 1, 1}),
       {{kEnglish, 8, 0, "How many seconds are there in a minute?"},
        {kEnglish, 8, 15, "How many days are there in a leap year?"},
        {kRiverPlate, 8, 1, "¿Cuántos días tiene enero?"},
        {kEnglish, 10, 5, ""},
        {kEnglish, 12, 0, " "}}},
      {"ZudezodezRegularPerimeterStage1",
       EvenFiles({4, 54, 8, 8, 51, 2}),
       {{kEnglish, 0, 0, "Mission Log 1"},
        {kEnglish, 2, 50, "50 = Fifty"},
        {kEnglish, 6, 6, " "},
        {kEnglish, 8, 21, "Twenty-one"},
        {kRiverPlate, 8, 21, "Veintiuno"}}},
      {"ZudezodezRockingRocksStage1",
       EvenFiles({5, 13, 1, 9, 7, 1, 1, 1, 1, 1}),
       {{kEnglish, 0, 3, "    Measurements: Mass"},
        {kRiverPlate, 0, 3, "    Medidas:  Masa"},
        {kEnglish, 2, 3, "0\nZero"},
        {kEnglish, 12, 0, " "}}},
      {"ZudezodezVezlingSurpriseStage1",
       EvenFiles({10, 11, 10, 8, 2, 5, 1, 1, 1, 1}),
       {{kEnglish, 6, 1, "XX/100"}, {kRiverPlate, 10, 0, "XX.YY"}, {kEnglish, 0, 0, ""}, {kEnglish, 14, 0, " "}}},
      {"ZudezodezShoppingStage1", EvenFiles({4, 104, 13, 35, 100, 8, 2}), {{kRiverPlate, 8, 0, "Cero"}}},
      {"ZudezodezSlingingShotsStage1",
       EvenFiles({5, 1, 1, 3, 11, 3, 2, 7, 1, 1}),
       {{kEnglish, 0, 3, "   Measurements: Length"}}},
      {"ZudezodezTimeMachineStage1",
       EvenFiles({4, 14, 11, 29, 100}),
       {{kEnglish, 8, 0, "Zero"},
        {kEnglish, 8, 99, "Ninety-Nine"},
        {kRiverPlate, 8, 30, "Treinta"},
        {kRiverPlate, 8, 31, "Treinta y uno"},
        {kEnglish, 2, 8, "Collect the gem to gain points."}}},
  });
}

// Each entry pairs a file number with its row count. A sample's row is its stage address counted
// through the earlier files: "Metres", at file 6, paragraph 3 of the catapult's stage table, is
// row 4 + 57 + 17 + 3 = 81. Inserting a row therefore shifts all the later ones, including rows
// 234 to 239 of the lions' table, which the villa question's test reads by number.
TEST(ZudezodezTextTables, EveryLevelTableIsWrittenInItsLanguages) {
  // Where a game shows more than its level's texts, its own rows follow them: "66 + 1".
  table_family::ExpectLevelTables({
      {"Zudezodez/Bombs", {{0, 49}, {2, 13}}, {{kEnglish, 0, 25, "AM"}}},
      {"Zudezodez/CatapultConversion", {{0, 206}, {1, 2}, {2, 10}, {3, 21}}, {{kEnglish, 0, 81, "Metres"}}},
      {"Zudezodez/ComparingCards", {{0, 66 + 1 + 9}}},
      {"Zudezodez/IrregularPerimeter", {{0, 226 + 12}}, {{kEnglish, 0, 115, "Perimeter"}}},
      {"Zudezodez/Lions", {{0, 240 + 25}}, {{kEnglish, 0, 120, "The <color=#EE3D37FF>red</color> pen has an area of"}}},
      {"Zudezodez/MosaicGame", {{0, 26}}},
      {"Zudezodez/OozyOil", {{0, 28}}, {{kEnglish, 0, 15, "I'd like xx.yy litres of oil please."}}},
      {"Zudezodez/PuzzlingPins", {{0, 63}}, {{kEnglish, 0, 41, "How many seconds are there in a minute?"}}},
      {"Zudezodez/RegularPerimeter", {{0, 127}}},
      {"Zudezodez/RockingRocks", {{0, 36}}},
      {"Zudezodez/Shopping", {{0, 266 + 13}}},
      {"Zudezodez/SlingingShots", {{0, 30 + 10}}},
      {"Zudezodez/TimeMachine", {{0, 158}}},
      {"Zudezodez/TimeTurbulence", {{0, 158 + 42}, {2, 2}}},
      {"Zudezodez/VezizodavsHideout", {{0, 47}, {2, 10}}},
      {"Zudezodez/VezlingSurprise", {{0, 47}}},
  });
}

}  // namespace
}  // namespace vorby::zudezodez
