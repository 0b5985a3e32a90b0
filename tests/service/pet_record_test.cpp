/*
 * Checks how a pet changes with time, and how its inventory counts. ComeBackTo cans a record dated
 * the wanted number of seconds back and then signs in, so that the time away is worked out from
 * the school's reply.
 */
#include "engine/platform/preferences.h"
#include "service/fixture.h"
#include "service/zura_stats.h"

namespace vorby {
namespace {

class PetRecordTest : public SaveTest {
 protected:
  /// Signs in with a pet that was last saved, and last aged, that long ago.
  void ComeBackTo(int age, int secondsAway) {
    Restart();
    // Taken after Restart, whose own 60 seconds would otherwise add to the time away.
    const std::string then = DateTime::Now().AddSeconds(-secondsAway).Format();
    canned["/api/vadoriraru"] = {200, fmt::format(R"({{"pupil_id": 3, "age": {}, "happiness": 80, "hunger": 60,
        "last_save": "{}", "state_changed": "{}", "equipped_items": "{{\"trailId\":\"trOld\"}}"}})",
                                                  age, then, then)};
    SignIn(*pilot, "noah");
  }
};

TEST_F(PetRecordTest, TimeAwayMakesItHungrierSadderAndOlder) {
  // Each record starts at happiness 80 and food 60. A date in the future (-9000) changes nothing,
  // and five days away stop at 0 rather than going below.
  const struct {
    int age, away, happiness, food, ageAfter;
  } kCases[] = {
      {2, 1300, 80, 60, 2}, {2, 1301, 79, 59, 2},   {2, 6500, 78, 58, 2},     {2, -9000, 80, 60, 2},
      {1, 7800, 80, 57, 1}, {3, 5 * kDay, 0, 0, 4}, {0, 7 * kDay, 50, 50, 0},
  };
  for (const auto& test : kCases) {
    ComeBackTo(test.age, test.away);
    const ZuraStats& pet = PetStats();
    EXPECT_EQ(std::tuple(pet.happiness, pet.food, pet.age), std::tuple(test.happiness, test.food, test.ageAfter))
        << test.away;
  }
  EXPECT_EQ(PetStats().customisation.shipId, "s1");
  // The record said "trOld", which gives way to "t1".
  EXPECT_EQ(PetStats().customisation.trailId, "t1");
}

TEST_F(PetRecordTest, ItChangesWhileTheGameRunsAndStarvingIsTimed) {
  // Thirty seconds short of a day, so the wait of 501 seconds takes the pet past it to age 3.
  ComeBackTo(2, kDay - 30);
  const int food = PetStats().food;
  pilot->Wait(501);
  EXPECT_EQ(PetStats().age, 3);
  EXPECT_EQ(PetStats().food, food - 1);

  // 0 comes first, so that 5 shows the start time being removed again.
  for (const int level : {0, 5}) {
    PetStats().food = level;
    pilot->Step();
    EXPECT_EQ(prefs::Has("NoahHungerStart"), level == 0);
  }
}

TEST(PetInventory, CountsItemsByKindAndHoldsATrophyOnce) {
  ZuraStats pet;
  for (const char* id : {"f2", "f2", "T29", "T29", "c14", "mg2", "t1"}) pet.AddItem(id);
  EXPECT_EQ(pet.collectables[0].quantity, 2);
  EXPECT_EQ(pet.collectables[1].quantity, 1);
  EXPECT_EQ(pet.GetAmountOfCosmetics(), 3);
  EXPECT_EQ(pet.GetAmountOfType("mg"), 1);

  // RemoveItem leaves this one in place; it goes with RemoveAllTrash.
  pet.RemoveItem("c14");
  EXPECT_TRUE(pet.CheckIfOwned("c14"));
  pet.RemoveAllTrash();
  EXPECT_FALSE(pet.CheckIfOwned("c14"));

  pet.customisation.decalId = "d1";
  EXPECT_TRUE(pet.CheckIfEquipped("mg1"));
  EXPECT_FALSE(pet.CheckIfEquipped("d1"));
}

}  // namespace
}  // namespace vorby
