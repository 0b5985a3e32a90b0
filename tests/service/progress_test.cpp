/*
 * Checks the catalogues and the progress that rests on them: trophies, coins, season rewards and
 * learn games. The catalogue tests open a pilot of their own, while the others use the fixture's
 * save and its few mounted rows, which keeps the sums small enough to follow by hand.
 */
#include <set>

#include "engine/platform/resources.h"
#include "service/catalogues.h"
#include "service/fixture.h"

namespace vorby {
namespace {

using testing::Contains;

using ProgressTest = SaveTest;

TEST(Catalogues, IdsAreUniqueAndEveryTrophyCanBeSavedAndWon) {
  const Pilot pilot;
  EXPECT_EQ(catalogues::ReadApps().at(kKeyStage1App).id, "keystage1arithmetic");
  const std::vector<Levels> levels = catalogues::GetLevelsInfo();
  const std::vector<ZavadTrophy> trophies = catalogues::GetTrophyInfo(levels);
  // Levels and trophies share one set, so an id may not recur across the two kinds either.
  std::set<std::string> ids;
  for (const Levels& level : levels) {
    EXPECT_TRUE(level.id.starts_with('L') && ids.insert(level.id).second) << level.id;
  }
  for (const ZavadTrophy& trophy : trophies) {
    EXPECT_TRUE(trophy.id.starts_with('T') && ids.insert(trophy.id).second) << trophy.id;
    EXPECT_TRUE(trophy.picture.empty() || resources::Exists(trophy.picture)) << trophy.picture;
  }
  // Needs a second pass, since a group may name a trophy that comes later in the list.
  for (const ZavadTrophy& trophy : trophies) {
    const std::string& group = trophy.platinumGroup;
    EXPECT_TRUE(group.empty() || (group != trophy.id && ids.contains(group))) << trophy.id;
  }
  EXPECT_THAT(log::TakeErrors(), testing::IsEmpty());
}

TEST(Catalogues, TheTopicsOfAQuestionSheetCanBeSetAsHomework) {
  const Pilot pilot;
  // Two questions with one key make one topic. The first rows end in a carriage return and the
  // last in nothing, and neither may spoil the level.
  resources::Mount("sheets/Vadoriraru/Test.tsv",
                   "Category\tKey\tId\tDifficulty\r\nSums\ttest1\t1\t4\r\nSums\ttest1\t2\t4");
  std::vector<TopicId> topics = catalogues::ReadTopicIds();
  std::erase_if(topics, [](const TopicId& topic) { return topic.topic_key != "test1"; });
  ASSERT_EQ(topics.size(), 1u);
  EXPECT_EQ(topics[0].level, 4);
}

TEST_F(ProgressTest, ScoresWinTrophiesAndTheLastOneWinsThePlatinum) {
  // 800 is the first score that wins. The lower score after it, and unlocking the same trophy
  // again, change nothing, so coins stay at 50.
  save->SetScore("LT1", 799);
  save->SetScore("unknown", 900);
  EXPECT_EQ(save->coins, 0);
  save->SetScore("LT1", 800);
  save->SetScore("LT1", 300);
  save->UnlockTrophy("TLT1");
  EXPECT_EQ(save->FindLevel("LT1")->score, 800);
  EXPECT_EQ(save->coins, 50);

  save->SetScore("LT10", 1000);
  // LT10 wins its own trophy and completes the group for TSense, 300 coins between them.
  EXPECT_EQ(save->coins, 50 + 100 + 200);
  EXPECT_THAT(told, Contains("NotificationCam.TrophyPopUp TSense"));
  EXPECT_EQ(save->trophiesUnlocked[static_cast<int>(BelongsTo::Number_Sense)].unlocked, 3);
}

TEST_F(ProgressTest, CoinsStayInRangeAndWinTheirTrophies) {
  save->ChangeCoins(20);
  EXPECT_FALSE(save->ChangeCoins(-30));
  EXPECT_TRUE(save->ChangeCoins(-20));
  save->ChangeCoins(1000);
  EXPECT_TRUE(save->HasUnlockedTrophy("T24") && save->HasUnlockedTrophy("T34") && !save->HasUnlockedTrophy("T35"));
  // The refused -30 took nothing, so 20 - 20 + 1000 leaves 1000, and the trophies won add 100.
  EXPECT_EQ(save->coins, 1100);
  // Added to 1100 this would overflow an int, so the limit must hold before the sum wraps.
  save->ChangeCoins(std::numeric_limits<int>::max());
  EXPECT_EQ(save->coins, 999'999);
}

TEST_F(ProgressTest, EachSeasonRewardIsPaidOnceEvenAfterARestart) {
  SignIn(*pilot, "noah");
  const int before = save->coins;
  save->UpdatePlayerXP(14, 3000);
  EXPECT_EQ(save->coins, before + 150);
  Save();
  RestartAs("noah");
  // Ten more points make the rewards be looked at again, and those paid before the restart must
  // not be repeated.
  save->UpdatePlayerXP(14, 10);
  EXPECT_EQ(save->coins, before + 150);
}

TEST_F(ProgressTest, FinishingALearnGameForgetsOnlyThatTopic) {
  save->UpdatePlayerLearnSave("26", "satp", 3, "", false);
  save->UpdatePlayerLearnSave("26", "inmd", 1, "", false);
  save->UpdatePlayerLearnSave("26", "inmd", 4, "", true);
  ASSERT_EQ(save->playerLearnSaves.size(), 1u);
  EXPECT_EQ(save->playerLearnSaves[0].topic, "satp");
  // Round 3 was passed in, and 2 is what is kept.
  EXPECT_EQ(save->playerLearnSaves[0].round, 2);
}

}  // namespace
}  // namespace vorby
