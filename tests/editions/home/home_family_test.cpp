#include <gtest/gtest.h>

#include "editions/home/home_edition.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "school/scratch_folder.h"
#include "story/heim/speller.h"

namespace vorby {
namespace {

constexpr char kMjolnir[] = "Levels/Heim/Mjolnir/Stage1";
constexpr float kListeningSeconds = 3, kSecondsPerLetter = 1.5f;

/// Starts the home edition on the device as `./play home` does, and waits for its first menu.
std::unique_ptr<Pilot> StartAtHome(const PilotOptions& options) {
  auto pilot = std::make_unique<Pilot>(options);
  UseEdition(std::make_unique<HomeEdition>());
  LoadScene("App/Intro");
  pilot->WaitForScene(kHomeMenu);
  pilot->Wait(1);
  return pilot;
}

void TurnUntil(Pilot& pilot, const std::function<bool()>& found) {
  for (int turns = 0; !found(); ++turns) {
    if (turns > 20) throw std::runtime_error("it is not on any page");
    pilot.Tap("Next");
    pilot.Wait(0.5f);
  }
}

/// From the first menu to Mjolnir's ten difficulties, by way of Heim.
void OpenMjolnir(Pilot& pilot) {
  pilot.Tap("Planets");
  pilot.WaitForScene(kHomePlanets);
  TurnUntil(pilot, [&] { return pilot.Read("PlanetName") == "Heim"; });
  pilot.Tap("Choose this planet");
  TurnUntil(pilot, [&] { return pilot.CanTap("Mjolnir"); });
  pilot.Tap("Mjolnir");
}

/// Spells each word on the card letter by letter until the hammer has won.
void PlayMjolnir(Pilot& pilot) {
  pilot.Tap("Play");
  for (pilot.Wait(kListeningSeconds); !pilot.GameOver(); pilot.Wait(kListeningSeconds)) {
    for (const std::string& letter : Characters(heim::ReadWordCard(pilot).word)) {
      pilot.Wait(kSecondsPerLetter);
      if (pilot.GameOver()) break;
      for (const SeenText& seen : pilot.TextsOn("Letters")) {
        if (seen.text != letter) continue;
        pilot.Tap(seen.label);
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
    EXPECT_GE(pilot->Score(), 800);
    pilot->Wait(2);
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
    EXPECT_EQ(pilot->Read("Gems"), "3");
    EXPECT_TRUE(pilot->CanTap("Play 2"));
  }
  const auto pilot = StartAtHome(options);
  EXPECT_EQ(pilot->Read("Energy"), "80");
  EXPECT_EQ(pilot->Read("Gems"), "3");
  OpenMjolnir(*pilot);
  EXPECT_TRUE(pilot->CanTap("Play 2"));
  EXPECT_TRUE(pilot->CanTap("Unlock 3"));
}

}  // namespace
}  // namespace vorby
