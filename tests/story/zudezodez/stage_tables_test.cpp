#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "pilot/pilot.h"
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

}  // namespace
}  // namespace vorby::zudezodez
