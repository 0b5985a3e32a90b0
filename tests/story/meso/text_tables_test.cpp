/*
 * Pins the size of Meso's text tables and the exact wording of a few paragraphs, leaving the
 * comparison itself to the shared checks of table_family. Adding or removing a paragraph therefore
 * means changing its count here as well.
 */
#include <gtest/gtest.h>

#include "texts/table_family.h"

namespace vorby::meso {
namespace {

using table_family::EvenFiles;
using table_family::Written;

TEST(MesoTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  table_family::ExpectStageTables({
      {"MesoBejewledStage1", EvenFiles({6, 8, 3, 1, 6})},
      {"MesoCalendarStage1", EvenFiles({6, 4, 6, 6, 7})},
      {"MesoDuckHuntStage1", EvenFiles({6, 4, 4, 23, 1})},
      {"MesoElectricGemsStage1", EvenFiles({6, 11, 3, 5, 4})},
      {"MesoMazeStage1", EvenFiles({6, 1, 8, 4, 29})},
      {"MesoRunnerStage1",
       EvenFiles({5, 10, 27, 2, 15}),
       {{kEnglish, 0, 4, "Learning: How can you solve a correspondence problem?"}}},
      {"MesoSnakeStage1", EvenFiles({6, 13, 8, 4, 30})},
      {"MesoSundialStage1", EvenFiles({6, 4, 4, 1, 19})},
  });
}

// For most games the count is the sum of the stage table's files above: Bejewled has 6 + 8 + 3 + 1
// + 6 = 24. Runner's is written as a sum because its stage files give only 5 + 10 + 27 + 2 + 15 =
// 59 of the 139.
TEST(MesoTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  table_family::ExpectLevelTables({
      {"Meso/Bejewled", {{0, 24}}},
      {"Meso/Calendar", {{0, 29}}},
      {"Meso/DuckHunt", {{0, 20}}, {{kRiverPlate, 0, 19, "Lanzar"}}},
      {"Meso/ElectricGems", {{0, 29}}, {{kEnglish, 0, 4, "Learning: What are factors?"}}},
      {"Meso/VorbyEscape", {{0, 20}}, {{kRiverPlate, 0, 12, "Esquivá a los guardianes."}}},
      {"Meso/Runner", {{0, 59 + 80}}},
      {"Meso/Snakes", {{0, 61}}},
      {"Meso/Sundial", {{0, 34}}},
  });
}

}  // namespace
}  // namespace vorby::meso
