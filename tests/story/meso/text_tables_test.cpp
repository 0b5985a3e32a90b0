#include <gtest/gtest.h>

#include "texts/table_family.h"

namespace vorby::meso {
namespace {

using table_family::Written;

TEST(MesoTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  const Written two = Written::InTwo;
  table_family::ExpectFamily({
      {"MesoBejewledStage1", {{0, 6}, {2, 8}, {4, 3}, {6, 1}, {8, 5}}, two, {}},
      {"MesoCalendarStage1", {{0, 6}, {2, 4}, {4, 6}, {6, 6}, {8, 6}}, two, {}},
      {"MesoDuckHuntStage1", {{0, 6}, {2, 4}, {4, 4}, {6, 23}, {8, 1}}, two, {}},
      {"MesoElectricGemsStage1", {{0, 6}, {2, 11}, {4, 3}, {6, 5}, {8, 3}}, two, {}},
      {"MesoMazeStage1", {{0, 6}, {2, 1}, {4, 8}, {6, 4}, {8, 29}}, two, {}},
      {"MesoRunnerStage1",
       {{0, 5}, {2, 10}, {4, 27}, {6, 2}, {8, 15}},
       two,
       {{kEnglish, 0, 4, "Learning: How can you solve a correspondence problem?"}}},
      {"MesoSnakeStage1", {{0, 6}, {2, 13}, {4, 8}, {6, 4}, {8, 29}}, two, {}},
      {"MesoSundialStage1", {{0, 6}, {2, 4}, {4, 4}, {6, 1}, {8, 18}}, two, {}},
  });
}

TEST(MesoTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  const Written nine = Written::InNine;
  // Where a language is listed after a table's texts, the level's texts leave that language in English.
  table_family::ExpectFamily({
      {"Meso/Bejewled", {{0, 23}}, nine, {}},
      {"Meso/Calendar", {{0, 28}}, nine, {}},
      {"Meso/DuckHunt", {{0, 20}}, nine, {}, {kRiverPlate}},
      {"Meso/ElectricGems", {{0, 28}}, nine, {{kEnglish, 0, 4, "Learning: What are factors?"}}},
      {"Meso/VorbyEscape", {{0, 20}}, nine, {}, {kRiverPlate}},
      {"Meso/Runner", {{0, 59 + 80}}, nine, {}},
      {"Meso/Snakes", {{0, 60}}, nine, {}},
      {"Meso/Sundial", {{0, 33}}, nine, {}},
  });
}

}  // namespace
}  // namespace vorby::meso
