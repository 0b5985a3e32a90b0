/*
 * Plays the home edition through its screens as a family would, and checks energy, gems, coins,
 * trophies, the pet and the parental gate. The helpers find things by turning pages or scrolling,
 * and play the spelling game from its own word card. Tests of what lasts put the first pilot in an
 * inner block, so it is gone before a second one starts on the same data folder. Whatever the
 * second shows must then have come from storage. Amounts carry over from step to step within a
 * test, so the order of the purchases matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "editions/home/at_home.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "pet/account.h"
#include "pet/room/zura_ai.h"
#include "pilot/pilot.h"
#include "school/scratch_folder.h"
#include "service/zura_background_process.h"
#include "story/heim/speller.h"

namespace vorby {
namespace {

// The scene that a game of Mjolnir loads, used to wait until it is ready to play.
constexpr char kMjolnir[] = "Levels/Heim/Mjolnir/Stage1";
constexpr char kMjolnirTrophy[] = "TLvl_h_mjolnir";
// The pause before each word is read from the card, and the pause before each letter is tapped.
constexpr float kListeningSeconds = 3, kSecondsPerLetter = 1.5f;

void TurnUntil(Pilot& pilot, const std::function<bool()>& found) {
  // The condition is tested before the first tap, so nothing is turned if the page is already
  // right. After 21 turns without success it throws, so a missing page ends the test instead of
  // looping for ever.
  for (int turns = 0; !found(); ++turns) {
    if (turns > 20) throw std::runtime_error("it is not on any page");
    pilot.Tap("Next");
    pilot.Wait(0.5f);
  }
}

/// Scrolls a list down, as a mouse wheel does, until the words can be tapped.
void ScrollTo(Pilot& pilot, std::string_view list, std::string_view words) {
  // Like TurnUntil, this does nothing if the words can already be tapped, and gives up after 31
  // notches.
  for (int notches = 0; !pilot.CanTap(words); ++notches) {
    if (notches > 30) throw std::runtime_error(std::string(words) + " is not in the list");
    pilot.Scroll(pilot.Where(Find(list)), -1);
    pilot.Wait(0.2f);
  }
}

/// From the first menu to Mjolnir's ten difficulties, by way of Heim.
void OpenMjolnir(Pilot& pilot) {
  pilot.Tap("Planets");
  pilot.WaitForScene(kHomePlanets);
  // The same Next button serves twice: first it turns the planets, then, once Heim is chosen, the
  // pages of its games.
  TurnUntil(pilot, [&] { return pilot.Read("PlanetName") == "Heim"; });
  pilot.Tap("Choose this planet");
  TurnUntil(pilot, [&] { return pilot.CanTap("Mjolnir"); });
  pilot.Tap("Mjolnir");
}

/// Spells each word on the card letter by letter until the hammer has won.
void PlayMjolnir(Pilot& pilot) {
  pilot.Tap("Play");
  // The wait runs before every test of GameOver, the first included, so the card is not read
  // before the listening time has passed. The word is read afresh on each pass.
  for (pilot.Wait(kListeningSeconds); !pilot.GameOver(); pilot.Wait(kListeningSeconds)) {
    for (const std::string& letter : Characters(heim::ReadWordCard(pilot).word)) {
      pilot.Wait(kSecondsPerLetter);
      // The game can end in the middle of a word, so this is tested after each wait and before
      // looking for a letter to tap.
      if (pilot.GameOver()) break;
      for (const SeenText& seen : pilot.TextsOn("Letters")) {
        if (seen.text != letter) continue;
        pilot.Tap(seen.label);
        // One tap for each letter of the word: without the break, a letter shown on two buttons
        // would be tapped twice. A doubled letter gets its second tap from the next turn of the
        // outer loop.
        break;
      }
    }
  }
}

TEST(HomeFamily, PlaysAGameUnlocksAHarderOneAndFindsItAllAgainAfterARestart) {
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device")};
  {
    const auto pilot = StartAtHome(options);
    EXPECT_FALSE(pilot->Sees("Sign in"));
    EXPECT_EQ(pilot->Read("Energy"), "100");
    EXPECT_EQ(pilot->Read("Gems"), "5");
    OpenMjolnir(*pilot);
    EXPECT_TRUE(pilot->CanTap("Unlock 2"));
    pilot->Tap("Play 1");
    pilot->WaitForScene(kMjolnir);
    PlayMjolnir(*pilot);
    // From 800 a result also wins the trophy, on which the coins spent below and the cabinet check
    // after the restart depend.
    EXPECT_GE(pilot->Score(), 800);
    pilot->Wait(2);
    // Nobody has signed in, so no pupil's name shows; and the game can be tried again.
    EXPECT_FALSE(pilot->Sees("Pupil"));
    EXPECT_EQ(pilot->Read("Restart"), "Try Again");
    pilot->Tap("Back to menu");
    pilot->WaitForScene(kHomePlanets);
    pilot->Wait(1);
    // Back on the same planet's games, a game's energy spent and three gems won.
    EXPECT_EQ(pilot->Read("Levels/Sign"), "Heim");
    EXPECT_EQ(pilot->Read("Energy"), "80");
    EXPECT_EQ(pilot->Read("Gems"), "8");
    TurnUntil(*pilot, [&] { return pilot->CanTap("Mjolnir"); });
    pilot->Tap("Mjolnir");
    pilot->Tap("Unlock 2");
    // Unlocking costs five gems: 8 - 5 = 3.
    EXPECT_EQ(pilot->Read("Gems"), "3");
    EXPECT_TRUE(pilot->CanTap("Play 2"));

    // Gems bought with the coins that the trophy paid, once a grown-up has answered the gate.
    for (int pages = 0; pages < 3; ++pages) pilot->Tap("Back");
    pilot->WaitForScene(kHomeMenu);
    pilot->Wait(1);
    // Read only now, so that the trophy's coins are already counted and the purchase below is the
    // sole difference.
    const std::string coins = pilot->Read("Coins");
    pilot->Tap("Shop");
    pilot->Tap("Gems tab");
    pilot->Tap("Buy 5 gems");
    AnswerGate(*pilot, false);
    EXPECT_FALSE(pilot->CanTap("Buy 5 gems")) << "a wrong answer closes the shop";
    EXPECT_EQ(pilot->Read("Gems"), "3");
    // The wrong answer closed the shop without a sale, so the way to the offer starts again from
    // the menu.
    pilot->Tap("Shop");
    pilot->Tap("Gems tab");
    pilot->Tap("Buy 5 gems");
    AnswerGate(*pilot, true);
    EXPECT_EQ(pilot->Read("Gems"), "8");
    EXPECT_EQ(pilot->Read("Coins"), std::to_string(std::stoi(coins) - 50));
  }
  const auto pilot = StartAtHome(options);
  EXPECT_EQ(pilot->Read("Energy"), "80");
  EXPECT_EQ(pilot->Read("Gems"), "8");
  // The game's trophy stands in the cabinet, won, among the spelling trophies.
  pilot->Tap("Trophies");
  ScrollTo(*pilot, "TrophySubjects", "Spelling");
  pilot->Tap("Spelling");
  pilot->Tap(kMjolnirTrophy);
  EXPECT_EQ(pilot->Read("TrophyName"), "Mjolnir");
  pilot->Tap("Close");
  OpenMjolnir(*pilot);
  EXPECT_TRUE(pilot->CanTap("Play 2"));
  // Only the difficulty that was paid for has been kept open; the next one is still for sale.
  EXPECT_TRUE(pilot->CanTap("Unlock 3"));
}

/// The family's gems as the top bar shows them; a counter at zero shows nothing.
std::string GemsShown(const Pilot& pilot) { return pilot.TextsOn("Gems").empty() ? "0" : pilot.Read("Gems"); }

/// The offers that the shop shows just now, among these.
std::vector<std::string> OffersShown(const Pilot& pilot) {
  std::vector<std::string> shown;
  // The result follows the order of this list, not the order on the screen, so ElementsAre below
  // compares against this order.
  for (const char* offer : {"Buy 20 energy", "Buy 100 energy", "Buy 5 gems", "Buy 40 gems"}) {
    if (pilot.CanTap(offer)) shown.push_back(offer);
  }
  return shown;
}

TEST(HomeFamily, TheShopOpensOnEnergyFromTheMenuAndOnGemsFromALevelThatNeedsThem) {
  using testing::ElementsAre;
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device")};
  // Kept outside the block so that the expected amount outlives the first pilot. It runs 100, then
  // 70 after the energy, then 20 after the gems.
  int coins = 0;
  {
    const auto pilot = StartAtHome(options);
    coins = std::stoi(pilot->Read("Coins"));
    ASSERT_EQ(coins, 100) << "a new family's coins";
    pilot->Tap("Shop");
    EXPECT_THAT(OffersShown(*pilot), ElementsAre("Buy 20 energy", "Buy 100 energy"));
    pilot->Tap("Buy 20 energy");
    AnswerGate(*pilot, true);
    EXPECT_EQ(pilot->Read("Energy"), "120");
    // The subtraction also updates coins for the checks that follow.
    EXPECT_EQ(pilot->Read("Coins"), std::to_string(coins -= 30));
    pilot->Tap("Gems tab");
    EXPECT_THAT(OffersShown(*pilot), ElementsAre("Buy 5 gems", "Buy 40 gems"));
    pilot->Tap("Buy 5 gems");
    AnswerGate(*pilot, true);
    EXPECT_EQ(pilot->Read("Gems"), "10");
    EXPECT_EQ(pilot->Read("Coins"), std::to_string(coins -= 50));
    pilot->Tap("Close");

    // Two harder levels take the gems; the next one's button leads to the gems for sale.
    OpenMjolnir(*pilot);
    // The ten gems, five at the start and five bought, pay for exactly two levels at five each.
    pilot->Tap("Unlock 2");
    pilot->Tap("Unlock 3");
    EXPECT_EQ(GemsShown(*pilot), "0");
    pilot->Tap("Not enough gems 4");
    EXPECT_THAT(OffersShown(*pilot), ElementsAre("Buy 5 gems", "Buy 40 gems"));
    EXPECT_TRUE(pilot->Sees("This level needs 5 gems, and you have 0."));
    // What costs more than is left is refused, and says so.
    pilot->Tap("Buy 5 gems");
    // The gate comes before the price is checked: it must be answered rightly even for an offer
    // that is then refused, here 50 coins against the 20 left.
    AnswerGate(*pilot, true);
    EXPECT_EQ(pilot->Read("ShopSays"), fmt::format("That costs 50 coins, and you have {}.", coins));
    EXPECT_EQ(GemsShown(*pilot), "0");
    pilot->Key("escape");
    EXPECT_TRUE(pilot->CanTap("Not enough gems 4")) << "back at the level's difficulties";
  }
  const auto pilot = StartAtHome(options);
  // Energy bought beyond 100 is not cut back by a restart.
  EXPECT_EQ(pilot->Read("Energy"), "120");
  EXPECT_EQ(GemsShown(*pilot), "0");
  EXPECT_EQ(pilot->Read("Coins"), std::to_string(coins));
}

TEST(HomeFamily, PlayingAgainCostsEnergyAndWithoutEnoughLeadsBackToThePlanet) {
  const school::ScratchFolder folder;
  {
    const auto first = StartAtHome({.dataFolder = folder.File("device")});
    // The stored value is changed directly, and the second start below is the one that plays with
    // it. At 20 a game, 50 pays for two games and leaves 10, too little for a third.
    prefs::SetInt("energy", 50);
    first->Step();
  }
  const auto pilot = StartAtHome({.dataFolder = folder.File("device")});
  OpenMjolnir(*pilot);
  pilot->Tap("Play 1");  // 30 left
  pilot->WaitForScene(kMjolnir);
  pilot->Tap("Play");
  pilot->Wait(1);
  pilot->Tap("Pause");
  pilot->Tap("Restart");  // 10 left
  pilot->Wait(1);
  pilot->Tap("Play");
  pilot->Wait(1);
  pilot->Tap("Pause");
  // With 10 energy left this restart is refused: it loads the planets instead of the game and
  // takes nothing.
  pilot->Tap("Restart");
  pilot->WaitForScene(kHomePlanets);
  pilot->Wait(1);
  EXPECT_EQ(pilot->Read("Energy"), "10");
  // The game says before it is pressed that there is too little energy, and pressed it says how much is needed.
  TurnUntil(*pilot, [&] { return pilot->CanTap("Mjolnir"); });
  pilot->Tap("Mjolnir");
  EXPECT_FALSE(pilot->CanTap("Play 1"));
  pilot->Tap("Need more energy 1");
  EXPECT_TRUE(pilot->Sees("You need 20 energy to play, and you have 10."));
  EXPECT_EQ(pilot->Read("Energy"), "10");
}

TEST(HomeFamily, TheFamilysPetHatchesInItsRoomAndIsStillThereAfterARestart) {
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device")};
  {
    const auto pilot = StartAtHome(options);
    pilot->Tap("Your pet");
    EXPECT_TRUE(pilot->Sees("Vorby"));
    EXPECT_FALSE(pilot->Sees("Age: 0 days")) << "an age of nothing says nothing";
    pilot->Tap("Visit");
    pilot->WaitForScene(pet::kPetScene);
    pilot->Key("escape");
    pilot->Wait(5);
    for (int box = 0; box < 6; ++box) {
      pilot->Tap("NextStage");
      pilot->Wait(0.6f);
    }
    pilot->TapAt({16, 14});
    for (int tap = 0; tap < 3; ++tap) pilot->Tap(FindFirst<pet::ZuraAI>()->vorby);
    pilot->Wait(3);
    // An assertion that stops the test, since the checks after the restart mean nothing if the pet
    // has not hatched.
    ASSERT_EQ(PetStats().state, ZuraStats::LifeState::Baby);
    pilot->Tap("Back");
    pilot->WaitForScene(kHomeMenu);
    pilot->Wait(1);
  }
  const auto pilot = StartAtHome(options);
  // Read from the second pilot's start, so the hatched state has been stored and loaded.
  EXPECT_EQ(PetStats().state, ZuraStats::LifeState::Baby);
  pilot->Tap("Your pet");
  EXPECT_TRUE(pilot->Sees("Age: 1 day"));
}

TEST(HomeFamily, TheGrownUpsPagesOpenOnlyForTheRightAnswer) {
  const auto pilot = StartAtHome({});
  pilot->Tap("Grown-ups");
  AnswerGate(*pilot, false);
  EXPECT_FALSE(pilot->CanTap("Privacy"));
  // A wrong answer shuts the gate, so the corner has to be opened again for another question.
  pilot->Tap("Grown-ups");
  AnswerGate(*pilot, true);
  EXPECT_TRUE(pilot->Sees("you agree to these few rules"));
  EXPECT_EQ(pilot->Read("Version"), "Version: " + device::Version());
  pilot->Tap("Privacy");
  EXPECT_TRUE(pilot->Sees("keeps everything on this device"));
  pilot->Tap("Rate Vorby");
  EXPECT_TRUE(pilot->Sees("Thank you for playing Vorby!"));
  pilot->Tap("Close");
  EXPECT_TRUE(pilot->CanTap("Planets"));
}

TEST(HomeFamily, OnAWidePhoneNothingAtTheEdgesCanBeTouchedThroughAnOpenPage) {
  const auto pilot = StartAtHome({.width = 2400, .height = 1080});
  // Shows that the button can be tapped with no page open; otherwise the checks in the loop would
  // pass for a button that is out of reach anyway.
  EXPECT_TRUE(pilot->CanTap("Settings"));
  for (const char* page : {"Shop", "Trophies", "Your pet"}) {
    pilot->Tap(page);
    EXPECT_FALSE(pilot->CanTap("Settings")) << page;
    pilot->Tap("Close");
  }
}

TEST(HomeFamily, TheGateAsksEveryQuestionWithItsRightAnswerInEveryPlace) {
  const auto pilot = StartAtHome({});
  std::set<std::string> asked;
  std::set<std::pair<float, float>> rightPlaces;
  // Sixty openings leave chance little room: if the five questions are drawn evenly, one given
  // question stays away with a chance of 0.8 to the power of 60, below two in a million.
  for (int opening = 0; opening < 60; ++opening) {
    pilot->Tap("Shop");
    pilot->Tap("Buy 20 energy");
    // A question that is not in kGrownUpAnswers throws here, so a new question needs its answer
    // added there.
    const std::string right = kGrownUpAnswers.at(pilot->Read("GateQuestion"));
    asked.insert(pilot->Read("GateQuestion"));
    for (const SeenText& seen : pilot->TextsOn("ParentalGate")) {
      // Places are told apart by their exact centre, which relies on the buttons standing in the
      // same four spots at each opening.
      if (seen.text == right) rightPlaces.insert({seen.area.centre().x, seen.area.centre().y});
    }
    // A wrong answer closes gate and shop, so the next turn starts from the menu and no energy is
    // bought in sixty tries.
    AnswerGate(*pilot, false);
  }
  EXPECT_EQ(asked.size(), 5u);
  EXPECT_EQ(rightPlaces.size(), 4u);
  EXPECT_EQ(pilot->Read("Energy"), "100");
}

}  // namespace
}  // namespace vorby
