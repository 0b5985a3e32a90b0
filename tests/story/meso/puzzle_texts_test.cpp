// The text tables of Meso's puzzle games.
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

constexpr int kLanguages = 9;

// Adds up the paragraphs of files 0, 2, 4, 6 and 8 of the stage table and expects as many as file
// 0 of the game table holds, so a paragraph added to one table needs its match in the other. Only
// the counts are compared, not the wording.
TEST(MesoPuzzleTexts, EachStageTableCutsUpAllOfItsGameTable) {
  Pilot pilot;
  const std::pair<const char*, const char*> tables[] = {{"Meso/Bejewled", "MesoBejewledStage1"},
                                                        {"Meso/Calendar", "MesoCalendarStage1"},
                                                        {"Meso/ElectricGems", "MesoElectricGemsStage1"},
                                                        {"Meso/Snakes", "MesoSnakeStage1"},
                                                        {"Meso/Sundial", "MesoSundialStage1"}};
  for (const auto& [game, stage] : tables) {
    size_t paragraphs = 0;
    for (int file = 0; file <= 8; file += 2) paragraphs += TextReader(stage).GetFile(file).size();
    EXPECT_EQ(paragraphs, TextReader(game).GetFile(0).size()) << stage;
  }
}

TEST(MesoPuzzleTexts, EveryLanguageKeepsWhatCrystalCalculationsFillsIn) {
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    // Two pieces mean that the text to be replaced occurs exactly once: without it the paragraph
    // stays in one piece, and a second occurrence would make three.
    EXPECT_EQ(Split(TableText("Meso/ElectricGems", 0, 14), "20").size(), 2u) << language;
    EXPECT_EQ(Split(TableText("Meso/ElectricGems", 0, 27), "X").size(), 2u) << language;
  }
}

}  // namespace
}  // namespace vorby::meso
