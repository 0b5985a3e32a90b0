#include <gtest/gtest.h>

#include "texts/table_family.h"

namespace vorby::vodovadi {
namespace {

using table_family::Written;

TEST(VodovadiTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  const Written two = Written::InTwo;
  table_family::ExpectFamily({
      {"VodovadiChargingBatteriesStage1",
       {{0, 16}, {2, 12}, {4, 21}, {6, 1}, {8, 3}},
       two,
       {{kEnglish, 2, 2, "1\n2\nOne Half"},
        {kRiverPlate, 2, 2, "1\n2\nUn Medio"},
        {kEnglish, 4, 20, "__"},
        {kEnglish, 8, 1, "Go"},
        {kRiverPlate, 8, 1, "Ir"},
        {kEnglish, 4, 19, ""}}},
      {"VodovadiComparisonScrapyardStage1",
       {{0, 11}, {2, 26}, {4, 20}, {6, 7}, {8, 7}},
       two,
       {{kEnglish, 8, 5, "is ______"},
        {kRiverPlate, 8, 5, "es ______"},
        {kEnglish, 4, 19, "Del"},
        {kEnglish, 2, 6, "Greater than:\n10.76 > 10.74\n10.76 is greater than 10.74"},
        {kEnglish, 8, 6, ""}}},
      // Its level table has no River Plate Spanish either.
      {"VodovadiCoreCatastropheStage1",
       {{0, 10}, {2, 4}, {4, 6}, {6, 3}, {8, 2}},
       Written::InEnglishTwice,
       {{kEnglish, 6, 0, "What is "}, {kRiverPlate, 8, 1, "Speed"}, {kEnglish, 0, 0, "Mission 1:"}}},
      {"VodovadiMixingFuelStage1",
       {{0, 12}, {2, 13}, {4, 1}, {6, 1}, {8, 5}},
       two,
       {{kEnglish, 2, 11, "10\n10\nTen tenths"},
        {kRiverPlate, 2, 2, "1\n10\nUn décimo"},
        {kEnglish, 8, 2, "ADD"},
        {kEnglish, 8, 1, ""},
        {kEnglish, 0, 3, "Count up and down in tenths"}}},
      {"VodovadiTrainGameStage1",
       {{0, 5}, {2, 10}, {4, 1}, {6, 3}},
       two,
       {{kEnglish, 4, 0, "Energy"},
        {kEnglish, 2, 2, "Drag the fuel that represents # ÷ 100 to Vorby."},
        {kEnglish, 6, 0, "Do you know hundredths?"}}},
      // Three stage tables hold the English again in their Spanish slot.
      {"VodovadiExplosiveExerciseStage1",
       {{0, 18}, {2, 2}, {4, 1}, {6, 1}, {8, 1}},
       Written::InEnglishTwice,
       {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiMissileCommandStage1",
       {{0, 5}, {2, 20}, {4, 5}, {6, 45}},
       Written::InEnglishTwice,
       {{kEnglish, 0, 3, "Simple money problems involving decimals"}}},
      {"VodovadiMovingMetalStage1", {{0, 16}, {2, 23}, {4, 1}, {6, 1}, {8, 6}}, two, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiRefineryStage1",
       {{0, 4}, {2, 5}, {4, 3}, {6, 5}, {8, 100}, {10, 3}},
       Written::InEnglishTwice,
       {{kEnglish, 0, 3, "Round decimals to the nearest whole number"}}},
      {"VodovadiRoboticRecyclingStage1",
       {{0, 17}, {2, 23}, {4, 1}, {6, 1}, {8, 12}},
       two,
       {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiSortingNutsStage1", {{0, 15}, {2, 14}, {4, 21}, {6, 1}, {8, 8}}, two, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"VodovadiWasteFilledWatersStage1",
       {{0, 15}, {2, 18}, {4, 1}, {6, 4}, {8, 11}},
       two,
       {{kEnglish, 0, 4, "Vodovadi"}}},
  });
}

TEST(VodovadiTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  const Written nine = Written::InNine;
  // Where a game shows more than its level's texts, its own rows follow them: "120 + 1".
  table_family::ExpectFamily({
      {"Vodovadi/ChargingBatteries",
       {{0, 51}},
       nine,
       {{kEnglish, 0, 18, "1\n2\nOne Half"},
        {kArabic, 0, 18, "1\n2\n نصف"},
        {kEnglish, 0, 50, "Go"},
        {kFrench, 0, 50, "OK"},
        {kRussian, 0, 4, "Водовади"},
        {kPortugueseBrazil, 0, 48, "__"},
        {kTurkish, 0, 3, "Kesirleri Sayı Olarak Kullanma"},
        {kSpanish, 0, 20, "2\n3\nDos Tercios"}}},
      {"Vodovadi/BeamBedlum", {{0, 14}}, nine, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/ComparisonScrapyard", {{0, 70}}, nine, {{kEnglish, 0, 69, "is ______"}}},
      // The level's texts give the River Plate Spanish slot the English again.
      {"Vodovadi/CoreCatastrophe", {{0, 25}}, nine, {{kEnglish, 0, 24, "Speed"}}, {kRiverPlate}},
      {"Vodovadi/ExplosiveExercise", {{0, 19}}, nine, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/DesolateDefender", {{0, 75}}, nine, {{kEnglish, 0, 4, "Aim for where the enemies are going to be."}}},
      {"Vodovadi/MixingFuel", {{0, 30}}, nine, {{kEnglish, 0, 27, "ADD"}}},
      {"Vodovadi/MonorailMania",
       {{0, 19}},
       nine,
       {{kEnglish, 0, 17, "Hundredths are fractions of a whole that go from 1/100 to 100/100"}}},
      {"Vodovadi/MovingMetal", {{0, 48}}, nine, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/Pool",
       {{0, 30}},
       nine,
       {{kEnglish, 0, 5, "Learning: Can you convert tenths and hundredths to decimals?"}}},
      {"Vodovadi/ProjectedPipes", {{0, 30}}, nine, {}},
      {"Vodovadi/RefiningScrap",
       {{0, 120 + 1}},
       nine,
       {{kEnglish, 0, 3, "Round decimals to the nearest whole number"}}},
      {"Vodovadi/RoboticRecycling", {{0, 52 + 4}}, nine, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/SortingNuts", {{0, 57}}, nine, {{kEnglish, 0, 4, "Vodovadi"}}},
      {"Vodovadi/WasteFilledWaters", {{0, 47}}, nine, {{kEnglish, 0, 4, "Vodovadi"}}},
  });
}

}  // namespace
}  // namespace vorby::vodovadi
