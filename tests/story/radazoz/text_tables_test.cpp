/*
 * Describes the expected shape of two groups of text tables and hands the lists to the shared
 * `table_family` helpers, which do the comparing. Each entry gives a table's name, its row count
 * for each file, and sample rows as language, file, row and text. Files and rows count from 0, so
 * a row added or removed in the middle shifts the samples after it. The last test takes no
 * expected wording: it reads one table itself and compares its rows with one another.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/table_family.h"
#include "texts/text_table.h"

namespace vorby::radazoz {
namespace {

using table_family::EvenFiles;
using table_family::Written;

// Only even file numbers are sampled here, and the sizes run in that order: in the first table 15,
// 47, 1, 3 and 37 belong to files 0, 2, 4, 6 and 8. Many samples sit on a file's last row to pin
// its end, blank rows included: file 8 has 37 rows, so its row 36 is the last and must be "". A
// size and the sample on its last row therefore change together.
TEST(RadazozTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  table_family::ExpectStageTables({
      {"RadazozCannonMathematicsStage1",
       EvenFiles({15, 47, 1, 3, 37}),
       {{kEnglish, 0, 3, "Mathematics Cannon"},
        {kRiverPlate, 0, 3, "Cañón Matemático"},
        {kEnglish, 4, 0, ""},
        {kEnglish, 6, 0, "You have # gems, \nhow many more do you need to\ngive you % gems?"},
        {kEnglish, 8, 19, "nineteen"},
        {kRiverPlate, 8, 19, "diecinueve"},
        {kEnglish, 8, 20, "ten"},
        {kEnglish, 8, 23, "forty"},
        {kEnglish, 8, 29, "hundred"},
        {kEnglish, 8, 35, "and"},
        {kEnglish, 8, 36, ""},
        {kEnglish, 2, 41, "thr"},
        {kRiverPlate, 2, 41, "tr"}}},
      {"RadazozColumnFishingStage1",
       EvenFiles({10, 9, 17, 20, 20, 25}),
       {{kEnglish, 0, 3, "Columnar addition and subtraction"},
        {kRiverPlate, 4, 10, "Bor"},
        {kEnglish, 6, 19, "Del"},
        {kRiverPlate, 8, 19, "Bor"},
        {kEnglish, 2, 8, ""}}},
      {"RadazozEstimationDivingStage1",
       EvenFiles({10, 23, 20, 40, 21}),
       {{kEnglish, 6, 0, "375"},
        {kEnglish, 6, 19, "343"},
        {kEnglish, 6, 21, "Basic Estimation:"},
        {kEnglish, 6, 39, "Reset"},
        {kEnglish, 8, 20, ""},
        {kRiverPlate, 4, 19, "Bor"}}},
      {"RadazozLootSweeperStage1",
       EvenFiles({10, 5, 19, 1, 3}),
       {{kEnglish, 0, 3, "Two step problem solving"},
        {kEnglish, 4, 0, "Column addition part 1"},
        {kEnglish, 4, 18, ""},
        {kEnglish, 8, 1, "Dig"},
        {kRiverPlate, 8, 1, "Cavar"},
        {kEnglish, 8, 2, ""}}},
      {"RadazozLostAtSeaStage1",
       EvenFiles({10, 1, 17, 20, 20, 12, 17}),
       {{kEnglish, 4, 10, "Submit"},
        {kEnglish, 4, 11, "Island A + Island B - Island C"},
        {kEnglish, 10, 0, ""},
        {kEnglish, 10, 2, "Fire"},
        {kEnglish, 10, 3, "1\n2"},
        {kEnglish, 10, 11, "Your health is critical!"},
        {kEnglish, 8, 19, "Del"},
        {kRiverPlate, 6, 19, "Bor"}}},
      {"RadazozPeckishPirateStage1",
       EvenFiles({10, 3, 4, 1, 4}),
       {{kEnglish, 2, 1, "How much is 354 + 436?"},
        {kEnglish, 4, 0, "Rounding method"},
        {kEnglish, 8, 0, "How much is num1 + num2?"},
        {kRiverPlate, 8, 0, "¿Cuánto es num1 + num2?"},
        {kEnglish, 8, 3, ""}}},
      {"RadazozStolenSchematicsStage1",
       EvenFiles({10, 1, 4, 20, 9}),
       {{kEnglish, 8, 0, "Turn the calculation round."},
        {kRiverPlate, 8, 0, "Invertí el cálculo."},
        {kEnglish, 8, 2, "Triple cannons!"},
        {kEnglish, 8, 7, "More torpedoes!"},
        {kEnglish, 8, 8, ""},
        {kEnglish, 6, 19, "Del"}}},
  });
}

// The sums keep the level's own rows apart from those that a game adds. In "37 + 10" the level's
// rows are 0 to 36, so the sample "Dig" at row 36 is the last of them and the added rows start at
// 37. Adding to the second number leaves the samples where they are, while a change to the first
// moves whatever follows it.
TEST(RadazozTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  // Where a game shows more than its level's texts, its own rows follow them: "101 + 7". Where a language is listed
  // after a table's texts, the level's texts leave that language in English.
  table_family::ExpectLevelTables({
      {"Radazoz/CannonMathematics",
       {{0, 101 + 1}},
       {{kEnglish, 0, 0, "Mission 2:"},
        {kEnglish, 0, 14, ""},
        {kEnglish, 0, 64, ""},
        {kEnglish, 0, 75, "ten"},
        {kEnglish, 0, 85, "ten"},
        {kEnglish, 0, 88, "forty"},
        {kEnglish, 0, 100, "and"},
        {kFrench, 0, 100, "et"},
        {kArabic, 0, 18, "1 و 9"},
        {kVietnamese, 0, 32, "5 & 5"},
        {kRussian, 0, 65, "ноль"},
        {kEnglish, 0, 62, "You have # gems, \nhow many more do you need to\ngive you % gems?"},
        {kSpanish, 0, 56, "tr"},
        {kEnglish, 0, 99, "quadrillion"}}},
      // The first file holds the level's rows in their order; the second, the words of the game's later stages.
      {"Radazoz/LostAtSea",
       {{0, 97}, {1, 18}},
       {{kEnglish, 0, 9, ""},
        {kEnglish, 0, 21, "Submit"},
        {kEnglish, 0, 28, "1"},
        {kArabic, 0, 69, "42"},
        {kEnglish, 0, 70, "Fire"},
        {kEnglish, 0, 74, "1\n5"},
        {kEnglish, 0, 79, "Your health is critical!"},
        {kEnglish, 0, 96, "Visit each island in order."},
        {kEnglish, 1, 7, "Clear"},
        {kEnglish, 1, 10, "Island"},
        {kPortugueseBrazil, 0, 4, "Radazoz"}}},
      {"Radazoz/ColumnFishing", {{0, 101 + 10}}, {{kEnglish, 0, 3, "Columnar addition and subtraction"}}},
      {"Radazoz/EstimationDiving", {{0, 114 + 7}}, {{kEnglish, 0, 75, "Basic Estimation:"}}},
      {"Radazoz/LootSweeper", {{0, 37 + 10}}, {{kEnglish, 0, 36, "Dig"}, {kRiverPlate, 0, 36, "Cavar"}}},
      {"Radazoz/PeckishPirate",
       {{0, 21 + 2}},
       {{kEnglish, 0, 18, "How much is num1 + num2?"}, {kRiverPlate, 0, 18, "¿Cuánto es num1 + num2?"}}},
      {"Radazoz/StolenSchematics",
       {{0, 33 + 71}},
       {{kEnglish, 0, 32, "More torpedoes!"}, {kRiverPlate, 0, 32, "¡Más torpedos!"}}},
  });
}

/// The level's instructions and tutorial stand twice, the second time word for word in these languages; the others may
/// word the repeat their own way.
TEST(RadazozTextTables, LostAtSeaRepeatsItsInstructionsAndTutorialWordForWord) {
  // Built before the table is looked up and kept until the test ends, though no later line names
  // it.
  Pilot pilot;
  const GenericStorage& table = GenericStorage::Named("Radazoz/LostAtSea");
  // Held as an int, so a failure names the language by its number.
  for (const int language : {kEnglish, kRiverPlate, kTurkish, kRussian, kPortugueseBrazil}) {
    // Both copies stand in the first file, so the second file's 18 rows take no part.
    const auto& rows = *table.GetTextStorage(language).at(0);
    // Stops the test rather than carrying on, because the loop below reads up to row 27 + 69 = 96,
    // the last of 97 rows, and a shorter file would be read past its end.
    ASSERT_EQ(rows.size(), 97u) << language;
    // Seventeen rows, 11 to 27, are matched with rows 80 to 96 at a fixed distance of 69. Row 21,
    // "Submit" in English, must stand again at row 90. A row put in between the two copies changes
    // that distance and the row count above.
    for (int row = 11; row <= 27; ++row)
      EXPECT_EQ(rows[row + 69], rows[row]) << "language " << language << ", row " << row;
  }
}

}  // namespace
}  // namespace vorby::radazoz
