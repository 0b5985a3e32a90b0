/*
 * Pins down the size of the Vodovadi text tables and a few sample texts from them, so that a lost,
 * added or shifted row shows up as a failure. Both tests only list expectations, and the
 * table_family helpers do the comparing. A sample names a language, a file, a row counted from 0
 * and the text expected there. Stage tables are split over several files, while each level table
 * listed keeps its rows in file 0.
 */
#include <gtest/gtest.h>

#include "texts/table_family.h"

namespace vorby::vodovadi {
namespace {

using table_family::EvenFiles;
using table_family::Written;

// EvenFiles takes the row counts of files 0, 2, 4 and so on. For {16, 12, 21, 1, 3}, file 4 has 21
// rows, so the sample at file 4, row 20 is its last one. A row inserted into a file changes that
// file's count and also moves each sample behind it. Written belongs to a single entry, so the
// order of the entries does not matter.
TEST(VodovadiTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  table_family::ExpectStageTables({
      {"VodovadiChargingBatteriesStage1",
       EvenFiles({16, 12, 21, 1, 3}),
       {{kEnglish, 2, 2, "1\n2\nOne Half"},
        {kRiverPlate, 2, 2, "1\n2\nUn Medio"},
        {kEnglish, 4, 20, "__"},
        {kEnglish, 8, 1, "Go"},
        {kRiverPlate, 8, 1, "Ir"},
        {kEnglish, 4, 19, ""}}},
      {"VodovadiComparisonScrapyardStage1",
       EvenFiles({11, 26, 20, 7, 7}),
       {{kEnglish, 8, 5, "is ______"},
        {kRiverPlate, 8, 5, "es ______"},
        {kEnglish, 4, 19, "Del"},
        {kEnglish, 2, 6, "Greater than:\n10.76 > 10.74\n10.76 is greater than 10.74"},
        {kEnglish, 8, 6, ""}}},
      {"VodovadiCoreCatastropheStage1",
       EvenFiles({10, 4, 6, 3, 2}),
       {{kEnglish, 6, 0, "What is "}, {kRiverPlate, 8, 1, "Velocidad"}, {kEnglish, 0, 0, "Mission 1:"}}},
      {"VodovadiMixingFuelStage1",
       EvenFiles({12, 13, 1, 1, 5}),
       {{kEnglish, 2, 11, "10\n10\nTen tenths"},
        {kRiverPlate, 2, 2, "1\n10\nUn décimo"},
        {kEnglish, 8, 2, "Add"},
        {kEnglish, 8, 1, ""},
        {kEnglish, 0, 3, "Count up and down in tenths"}}},
      {"VodovadiTrainGameStage1",
       EvenFiles({5, 10, 1, 3}),
       {{kEnglish, 4, 0, "Energy"},
        {kEnglish, 2, 2, "Drag the fuel that represents # ÷ 100 to Vorby."},
        {kEnglish, 6, 0, "Do you know hundredths?"}}},
      // Three stage tables hold the English again in their Spanish slot.
      {"VodovadiExplosiveExerciseStage1",
       EvenFiles({18, 2, 1, 1, 1}),
       {{kEnglish, 0, 4, "Vodovadi"}},
       Written::InEnglishTwice},
      {"VodovadiMissileCommandStage1",
       EvenFiles({5, 20, 5, 45}),
       {{kEnglish, 0, 3, "Simple money problems involving decimals"}},
       Written::InEnglishTwice},
      {"VodovadiMovingMetalStage1", EvenFiles({16, 23, 1, 1, 6}), {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiRefineryStage1",
       EvenFiles({4, 5, 3, 5, 100, 3}),
       {{kEnglish, 0, 3, "Round decimals to the nearest whole number"}},
       Written::InEnglishTwice},
      {"VodovadiRoboticRecyclingStage1", EvenFiles({17, 23, 1, 1, 12}), {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiSortingNutsStage1", EvenFiles({15, 14, 21, 1, 8}), {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiWasteFilledWatersStage1", EvenFiles({15, 18, 1, 4, 11}), {{kEnglish, 0, 4, "Vodovadi"}}},
  });
}

// The pair gives the file and its number of rows, so {0, 70} has its last row at 69, where "is
// ______" is expected. The counts can't be derived from the stage tables: CoreCatastrophe has 25
// rows in both, but the stage sizes of ChargingBatteries add up to 53 against 51 here. An entry
// without samples, such as ProjectedPipes, names only its size. The rows of SortingNuts are also
// read by number in that game's own test, which looks up fraction names in rows 17 to 27, so
// moving them affects both places.
TEST(VodovadiTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  // Where a game shows more than its level's texts, its own rows follow them: "120 + 1".
  table_family::ExpectLevelTables({
      {"Vodovadi/ChargingBatteries",
       {{0, 51}},
       {{kEnglish, 0, 18, "1\n2\nOne Half"},
        {kArabic, 0, 18, "1\n2\n نصف"},
        {kEnglish, 0, 50, "Go"},
        {kFrench, 0, 50, "OK"},
        {kRussian, 0, 4, "Водовади"},
        {kPortugueseBrazil, 0, 48, "__"},
        {kTurkish, 0, 3, "Kesirleri Sayı Olarak Kullanma"},
        {kSpanish, 0, 20, "2\n3\nDos Tercios"}}},
      {"Vodovadi/BeamBedlum", {{0, 14}}, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/ComparisonScrapyard", {{0, 70}}, {{kEnglish, 0, 69, "is ______"}}},
      // The level's texts give the River Plate Spanish slot the English again.
      {"Vodovadi/CoreCatastrophe", {{0, 25}}, {{kEnglish, 0, 24, "Speed"}, {kRiverPlate, 0, 24, "Velocidad"}}},
      {"Vodovadi/ExplosiveExercise", {{0, 19}}, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/DesolateDefender", {{0, 76}}, {{kEnglish, 0, 4, "Aim for where the enemies are going to be."}}},
      {"Vodovadi/MixingFuel", {{0, 30}}, {{kEnglish, 0, 27, "Add"}}},
      {"Vodovadi/MonorailMania",
       {{0, 20}},
       {{kEnglish, 0, 17, "Hundredths are fractions of a whole that go from 1/100 to 100/100"}}},
      {"Vodovadi/MovingMetal", {{0, 49}}, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/Pool", {{0, 30}}, {{kEnglish, 0, 5, "Learning: Can you convert tenths and hundredths to decimals?"}}},
      {"Vodovadi/ProjectedPipes", {{0, 31}}},
      {"Vodovadi/RefiningScrap", {{0, 121 + 1}}, {{kEnglish, 0, 3, "Round decimals to the nearest whole number"}}},
      {"Vodovadi/RoboticRecycling", {{0, 52 + 7}}, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/SortingNuts", {{0, 60}}, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/WasteFilledWaters", {{0, 47}}, {{kEnglish, 0, 4, "Vodovadi"}}},
  });
}

}  // namespace
}  // namespace vorby::vodovadi
