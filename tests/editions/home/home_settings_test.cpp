/*
 * Tests the home edition's stored state and rules without its menus: energy, gems, coins, game
 * results, damaged saves and the list of games. The fixture's Start sets up the services on one
 * scratch device, and calling it again acts as a restart at a chosen time. Tests change the
 * settings object, let the pilot take a step, start again and compare what was loaded. After a
 * restart they take the new reference or go through HomeAppSettings::settings. The recharge tests
 * at the end call static functions and need no device.
 */
#include <gmock/gmock.h>

#include "editions/home/home_edition.h"
#include "editions/home/home_planets.h"
#include "editions/home/home_settings.h"
#include "editions/school/school_edition.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "pilot/pilot.h"
#include "school/scratch_folder.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

using testing::HasSubstr;

constexpr int64_t kMonday = 1'773'655'200;  // 16 March 2026, 10:00
constexpr int64_t kDay = 24 * 60 * 60;

/// A device on which the home edition starts, and starts again.
class HomeSettings : public testing::Test {
 protected:
  /// Starts the home edition's services on the device, that long after Monday morning, with these values stored.
  HomeAppSettings& Start(int64_t later = 0, const std::map<std::string, std::string>& stored = {}) {
    // The old pilot goes before the new one is built; assignment alone would build the new one
    // first, and two would share the data folder for a moment.
    pilot_.reset();
    pilot_ = std::make_unique<Pilot>(
        PilotOptions{.dataFolder = folder_.File("device"), .stopOnError = false, .calendarStart = kMonday + later});
    UseEdition(std::make_unique<HomeEdition>());
    // These must be stored before the two Create calls below, which load from them.
    for (const auto& [key, value] : stored) prefs::SetString(key, value);
    ZavadSave::Create(false);
    HomeAppSettings& settings = *HomeAppSettings::Create();
    pilot_->Step();
    return settings;
  }

  static HomeGame SomeGame(const HomeAppSettings& settings, int difficulty) {
    // The first game of the first planet, so tests need not name a game that might change.
    return settings.planets.front().games.at(0).AtDifficulty(difficulty);
  }

  school::ScratchFolder folder_;
  // Declared after the folder, so it is destroyed first, while the folder still exists.
  std::unique_ptr<Pilot> pilot_;
};

TEST_F(HomeSettings, AFirstStartStoresFullEnergyFiveGemsTheStartingCoinsAndAnEmptySave) {
  const HomeAppSettings& settings = Start();
  EXPECT_EQ(settings.energyLevel, 100);
  EXPECT_EQ(settings.gems, 5);
  EXPECT_EQ(prefs::GetInt("energy"), 100);
  EXPECT_EQ(prefs::GetInt("gems"), 5);
  EXPECT_EQ(prefs::GetInt("coins"), settings.Coins());
  EXPECT_GT(settings.Coins(), 0);
  EXPECT_EQ(prefs::GetString("homesave"), R"({"gameSaves":[]})");
  // No date is stored until energy has been spent.
  EXPECT_FALSE(prefs::Has("EnergyDate"));
}

TEST_F(HomeSettings, EnergyRefillsOnTheFirstStartOfADayAfterTheLastSpend) {
  struct Case {
    int64_t later;
    int energy;
    int after;
  } cases[] = {
      {0, 40, 40},              // the same day
      {15 * 60 * 60, 40, 100},  // one in the morning on Tuesday
      {3 * kDay, 99, 100},      // days later
      {kDay, 130, 130},         // bought energy stays
  };
  for (const Case& each : cases) {
    Start(0).energyLevel = each.energy;
    // Taking nothing still counts as a spend, so the level set above is stored together with the
    // day. The refill goes by the calendar day: Monday 10:00 plus 15 hours is Tuesday 01:00, and
    // that is enough.
    HomeAppSettings::settings->RemoveEnergy(0);
    pilot_->Step();
    EXPECT_EQ(Start(each.later).energyLevel, each.after) << each.energy << " after " << each.later << " s";
  }
}

TEST_F(HomeSettings, SpendingNeverGoesBelowNothingAndAPriceEqualToTheCoinsBuysEnergy) {
  HomeAppSettings& settings = Start();
  settings.energyLevel = 3;
  settings.RemoveEnergy(5);
  EXPECT_EQ(settings.energyLevel, 0);
  EXPECT_FALSE(settings.HasEnoughEnergy(20));
  settings.energyLevel = 20;
  EXPECT_TRUE(settings.HasEnoughEnergy(20));

  const int coins = settings.Coins();
  // One coin too dear is refused and changes nothing, so the next purchase still starts from 20
  // energy and gives 20 + 50 = 70.
  EXPECT_FALSE(settings.BuyEnergy(50, coins + 1));
  EXPECT_TRUE(settings.BuyEnergy(50, coins));
  EXPECT_EQ(settings.Coins(), 0);
  EXPECT_EQ(settings.energyLevel, 70);
  // Same Monday morning again, so no refill hides the stored 70.
  EXPECT_EQ(Start().energyLevel, 70);
}

TEST_F(HomeSettings, AnUnreadableEnergyDateCountsAsNoneAndTheRestStillLoads) {
  Start().gems = 12;
  // A score of 500 pays two gems, which makes the 14 expected below from the 12 set above.
  HomeAppSettings::settings->AddGameSave(HomeGameSave("Lvl_x_1", true, 500));
  HomeAppSettings::settings->SaveAll();
  pilot_->Step();
  const HomeAppSettings& settings = Start(2 * kDay, {{"EnergyDate", "the fifth of March"}, {"energy", "30"}});
  // With a readable date two days back, the 30 would have been refilled to 100.
  EXPECT_EQ(settings.energyLevel, 30);
  EXPECT_EQ(settings.gems, 14);
  ASSERT_NE(settings.GetGameSave("Lvl_x_1"), nullptr);
}

TEST_F(HomeSettings, AGameResultPaysItsGemsOnceForEachBandAndItsTrophyFromEightHundred) {
  HomeAppSettings& settings = Start();
  const HomeGame game = SomeGame(settings, 3);
  // Gives the gems that one more result adds, not the total. The calls build on each other, so
  // their order matters.
  const auto gemsAfter = [&](int score) {
    const int before = settings.gems;
    settings.AddGameSave(HomeGameSave(game.gameId, true, score));
    return settings.gems - before;
  };
  EXPECT_EQ(gemsAfter(0), 0);
  EXPECT_EQ(gemsAfter(350), 1);
  // A lower score pays nothing and leaves the best score at 350.
  EXPECT_EQ(gemsAfter(300), 0);
  EXPECT_EQ(settings.GetGameSave(game.gameId)->score, 350);
  EXPECT_FALSE(ZavadSave::save->HasUnlockedTrophy(game.trophyid));
  const int coinsBefore = settings.Coins();
  // This score is worth three gems in all and one was paid at 350, so two are added. The 900 that
  // follows is in the same band and adds none.
  EXPECT_EQ(gemsAfter(850), 2);
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(game.trophyid));
  EXPECT_EQ(settings.Coins(), coinsBefore + 75) << "at home a trophy of any grade pays 75 coins";
  EXPECT_EQ(gemsAfter(900), 0);
  EXPECT_EQ(settings.GetGameSave(game.gameId)->score, 900);
  EXPECT_THAT(prefs::GetString("homesave"), HasSubstr(R"("score":900,"gemsUnlocked":3)"));

  // The trophy is still won after a restart, and is not paid for again.
  const int coins = settings.Coins();
  // Saved and stepped before the restart, so that the trophy and coins are there to load.
  settings.SaveAll();
  pilot_->Step();
  Start();
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(game.trophyid));
  EXPECT_EQ(HomeAppSettings::settings->Coins(), coins);
}

TEST_F(HomeSettings, ATopScoreForAGameThatNoPlanetHasIsStillKept) {
  HomeAppSettings& settings = Start();
  settings.AddGameSave(HomeGameSave("Lvl_gone_4", true, 950));
  // The five starting gems plus all three for a top score, although there is no planet game to
  // look a trophy up from.
  EXPECT_EQ(settings.gems, 8);
  EXPECT_THAT(prefs::GetString("homesave"), HasSubstr("Lvl_gone_4"));
}

TEST_F(HomeSettings, ADamagedSaveIsSetAsideAndNeverWrittenOver) {
  Start(0, {{"homesave", "{\"gameSaves\":[{\"gameId\":"}});
  EXPECT_EQ(prefs::GetString("homesave.damaged-1"), "{\"gameSaves\":[{\"gameId\":");
  // Stores a new save under the same key, which must leave the damaged copy alone.
  HomeAppSettings::settings->AddGameSave(HomeGameSave("Lvl_x_1", true, 200));
  pilot_->Step();
  Start(0, {{"homesave", "not a save"}, {"ZuraSave", "no pet"}, {"LastSave", "3/16/2026 9:00:00 AM"}});
  EXPECT_EQ(prefs::GetString("homesave.damaged-1"), "{\"gameSaves\":[{\"gameId\":");
  // The second damaged save takes the next free number instead of replacing the first; ZuraSave is
  // numbered on its own.
  EXPECT_EQ(prefs::GetString("homesave.damaged-2"), "not a save");
  EXPECT_EQ(prefs::GetString("ZuraSave.damaged-1"), "no pet");
}

TEST_F(HomeSettings, EveryBuiltStoryLevelIsAGameAtTenDifficulties) {
  const HomeAppSettings& settings = Start();
  ASSERT_GE(settings.planets.size(), 4u);
  for (const HomePlanet& planet : settings.planets) {
    ASSERT_FALSE(planet.games.empty()) << planet.planetName;
    for (const HomeGame& first : planet.games) {
      for (int difficulty = 1; difficulty <= kHomeDifficulties; ++difficulty) {
        const HomeGame game = first.AtDifficulty(difficulty);
        EXPECT_TRUE(SceneExists(game.levelPath)) << game.gameId;
        EXPECT_EQ(game.gemCost, 5);
        // The id ends in its difficulty, so the text after the last underscore is "7" at
        // difficulty 7.
        EXPECT_EQ(game.gameId.substr(game.gameId.rfind('_') + 1), std::to_string(game.difficulty));
        EXPECT_EQ(game.alwaysUnlocked, game.difficulty == 1);
        // Looked up by id alone, so the level and difficulty must both be found again from that
        // text.
        const std::optional<HomeGame> found = settings.GetHomeGame(game.gameId);
        ASSERT_TRUE(found) << game.gameId;
        EXPECT_EQ(found->levelPath, game.levelPath);
        EXPECT_EQ(found->difficulty, difficulty);
      }
    }
    // One step past the last difficulty, an id can still be formed but no game is found for it.
    EXPECT_FALSE(settings.GetHomeGame(planet.games.front().AtDifficulty(kHomeDifficulties + 1).gameId));
  }
  EXPECT_EQ(settings.defaultEnergyCost, 20);
  // A game travels between buttons as JSON, picture and all.
  const HomeGame& game = SomeGame(settings, 7);
  const std::optional<HomeGame> copy = FromJson<HomeGame>(ToJson(game));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->gameId, game.gameId);
  EXPECT_EQ(copy->image, game.image);
}

TEST_F(HomeSettings, TheChosenDifficultyDecidesTheQuestionsWhateverThePupilsAbility) {
  HomeAppSettings& settings = Start();
  for (const int difficulty : {1, 7, 10}) {
    // The stored difficulty counts from 0, so difficulties 1, 7 and 10 ask at levels 0, 6 and 9,
    // whatever level is passed in.
    settings.currentDifficulty = difficulty - 1;
    EXPECT_EQ(AskingLevel(2), difficulty - 1);
    EXPECT_EQ(AskingLevel(9), difficulty - 1);
  }
  UseEdition(std::make_unique<SchoolEdition>());
  // Under the school edition the level passed in comes back unchanged, though currentDifficulty is
  // still 9.
  EXPECT_EQ(AskingLevel(2), 2);
}

TEST(HomeRecharge, CountsDownToTheNextMidnight) {
  EXPECT_EQ(HomeAppSettings::SecondsLeft(DateTime(2026, 3, 16, 16, 55, 51)), "Full Recharge in:\n07:04:09");
  EXPECT_EQ(HomeAppSettings::SecondsLeft(DateTime(2026, 3, 16, 23, 59, 59)), "Full Recharge in:\n00:00:01");
  // Midnight itself counts as the start of a full day, not as no time left.
  EXPECT_EQ(HomeAppSettings::SecondsLeft(DateTime(2026, 3, 16)), "Full Recharge in:\n24:00:00");
}

TEST(HomeRecharge, ShowsNoCountdownOnceEnergyIsFull) {
  const DateTime afternoon(2026, 3, 16, 16, 55, 51);
  EXPECT_EQ(HomeAppSettings::RechargeLeft(afternoon, HomeAppSettings::kFullEnergy - 1), "Full Recharge in:\n07:04:09");
  EXPECT_EQ(HomeAppSettings::RechargeLeft(afternoon, HomeAppSettings::kFullEnergy), "");
  // Bought energy can stand above full, and it shows no countdown either.
  EXPECT_EQ(HomeAppSettings::RechargeLeft(afternoon, HomeAppSettings::kFullEnergy + 40), "");
}

}  // namespace
}  // namespace vorby
