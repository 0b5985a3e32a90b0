// The gems counted on each planet, and the level suggested next.
#include <gtest/gtest.h>

#include "editions/legacy/progress_panel.h"

namespace vorby::legacy {
namespace {

// Most levels here share one id, so the planet they are counted under has to come from the path.
Level At(std::string path, int firstScore, int score, int year = 3, std::string id = "Lvl_a01") {
  return {.id = std::move(id), .year = year, .levelPath = std::move(path), .firstScore = firstScore, .score = score};
}

TEST(StoryMenuProgress, FirstTriesAndBestScoresAreCountedInGems) {
  const std::vector<Level> levels = {At("Levels/Rurore/A", 250, 820), At("Levels/Rurore/B", 0, 0),
                                     At("Levels/Rurore/C", 0, 0), At("Levels/Rurore/D", 0, 0),
                                     At("Levels/Meso/E", 400, 800, 4)};
  const WorldProgress rurore = ProgressIn(levels, "Rurore", 0);
  // Four levels at three gems each. The 250 of the first try is worth one gem and the best score
  // of 820 three, hence 1/12 and 3/12. With one level played the mark stands at 2/12, between the
  // two.
  EXPECT_EQ(rurore.maxGems, 12);
  EXPECT_NEAR(rurore.FirstTryShare(), 1 / 12.f, 1e-6);
  EXPECT_NEAR(rurore.BestShare(), 3 / 12.f, 1e-6);
  EXPECT_NEAR(rurore.PlayedMark(), 2 / 12.f, 1e-6);
  const WorldProgress meso = ProgressIn(levels, "Meso", 0);
  EXPECT_EQ(meso.firstTryGems, 2) << "400 is two gems";
  EXPECT_EQ(meso.bestGems, 3) << "800 is three";
  EXPECT_EQ(ProgressIn(levels, "Meso", 3).maxGems, 0) << "a year-3 build counts only year 3";
  EXPECT_EQ(ProgressIn(levels, "Vevuzi", 0).played, 0);
}

TEST(StoryMenuProgress, TheSuggestionIsTheFirstLevelNotPassedWorldByWorldOfThoseTheMapsCount) {
  const std::vector<std::string> worlds = {"Rurore", "Zudezodez"};
  std::vector<Level> levels = {At("Levels/Rurore/1", 0, 500), At("Levels/Zudezodez/1", 0, 0),
                               At("Levels/Rurore/2", 0, 120)};
  // The third entry wins over the second: the order of the worlds goes before the order of the
  // table, and 120 is no pass.
  EXPECT_EQ(SuggestedLevel(levels, worlds, 0)->levelPath, "Levels/Rurore/2");
  levels[2].score = 400;
  EXPECT_EQ(SuggestedLevel(levels, worlds, 0)->levelPath, "Levels/Zudezodez/1") << "400 is a pass";
  levels[1].score = 450;
  // The scores are now 500, 450 and 400, so the 400 is the one to better.
  EXPECT_EQ(SuggestedLevel(levels, worlds, 0)->levelPath, "Levels/Rurore/2")
      << "all passed: the lowest, the earlier on a tie";

  // A year-4 build suggests a level of year 4, and none of a planet that no map shows, whatever its score.
  levels = {At("Levels/Rurore/1", 0, 0, 2), At("Levels/Daverod/1", 0, 0, 4, "Lvl_daverod01"),
            At("Levels/Zudezodez/1", 0, 0, 4), At("Levels/Rurore/2", 0, 0, 3)};
  // The Daverod level is also of year 4 and comes earlier in the table, but its planet is not
  // among the worlds passed in.
  EXPECT_EQ(SuggestedLevel(levels, worlds, 4)->levelPath, "Levels/Zudezodez/1");
  levels[2].score = 900;
  EXPECT_EQ(SuggestedLevel(levels, worlds, 4)->levelPath, "Levels/Zudezodez/1") << "the only one of year 4";
  EXPECT_EQ(SuggestedLevel(levels, worlds, 0)->levelPath, "Levels/Rurore/1");
  // With no level of that year the result is a null pointer, so a caller has to check it before
  // reading the path.
  EXPECT_EQ(SuggestedLevel(levels, worlds, 6), nullptr);
}

}  // namespace
}  // namespace vorby::legacy
