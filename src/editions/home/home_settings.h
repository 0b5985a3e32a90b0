// The home edition's own state: energy, gems and the record of the games played on this device, kept in the
// device's preferences. The coin balance stays the save object's, which this reads at start-up and stores.
//
//     HomeAppSettings::settings->HasEnoughEnergy(20);
//     HomeAppSettings::settings->AddGameSave(HomeGameSave("Lvl_m10_3", true, 850));
//
// `HomeAppSettings::settings` is set only in the home edition, on an object named "HomeAppSettings" that is kept for
// the whole run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/dates.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace vorby {

class FeedbackForm;

/// How many gems a score earns: none for 0, then 1, 2 and 3 from the bands 1, 400 and 800.
int HomeGemsFor(int score);

/// One game's result on this device, under the game's save id ("Lvl_m10_3": the level id and its difficulty).
struct HomeGameSave {
  std::string gameId;
  bool unlocked = false;
  int score = 0;
  int gemsUnlocked = 0;  ///< 0 to 3

  HomeGameSave() = default;
  HomeGameSave(std::string id, bool isUnlocked, int bestScore)
      : gameId(std::move(id)), unlocked(isUnlocked), score(bestScore), gemsUnlocked(HomeGemsFor(bestScore)) {}

  void Fields(JsonFields& f) {
    f("gameId", gameId);
    f("unlocked", unlocked);
    f("score", score);
    f("gemsUnlocked", gemsUnlocked);
  }
};

struct HomeSave {
  std::vector<HomeGameSave> gameSaves;
  void Fields(JsonFields& f) { f("gameSaves", gameSaves); }
};

/// A level at one difficulty, as the planet screen offers it. It travels between buttons as JSON, so its picture is a
/// path.
struct HomeGame {
  bool enabled = true;
  std::string gameId;  ///< the level id, "_" and the difficulty
  std::string gameName = "GameName";
  std::string description = "Game Desc";
  int difficulty = 1;  ///< 1 to 10
  std::string levelPath;
  std::string trophyid;  ///< won by a score of 800 or more
  std::vector<std::string> bundles;
  std::string image;  ///< the level's card picture
  bool unlocked = false;
  bool alwaysUnlocked = false;
  int score = 0;
  int gemCost = 5;

  /// The same level at another difficulty.
  HomeGame AtDifficulty(int other) const;

  void Fields(JsonFields& f) {
    f("enabled", enabled);
    f("gameId", gameId);
    f("gameName", gameName);
    f("description", description);
    f("difficulty", difficulty);
    f("levelPath", levelPath);
    f("trophyid", trophyid);
    f("bundles", bundles);
    f("image", image);
    f("unlocked", unlocked);
    f("alwaysUnlocked", alwaysUnlocked);
    f("score", score);
    f("gemCost", gemCost);
  }
};

struct HomePlanet {
  std::string planetName;
  std::string planetSubject;
  std::string picture;
  bool enabled = true;
  /// Each of its levels at the first difficulty; `HomeGame::AtDifficulty` gives the others.
  std::vector<HomeGame> games;
};

class HomeAppSettings : public Component {
 public:
  /// Set only in the home edition.
  static Ref<HomeAppSettings> settings;
  /// Energy and gems that a first start gives.
  static constexpr int kFullEnergy = 100;
  static constexpr int kStartingGems = 5;

  /// Makes the kept object "HomeAppSettings" and loads what this device stored, unless it exists already.
  static Ref<HomeAppSettings> Create();

  std::vector<HomePlanet> planets;
  int currentDifficulty = 0;  ///< of the game being played, counted from 0
  int defaultEnergyCost = 20;
  int energyLevel = kFullEnergy;
  int gems = kStartingGems;
  HomeSave homeSave;
  bool hasInternetConnection = false;
  /// Whether this run has told the family that there is no internet, or that some games did not come: each is
  /// told once a run, not at every return to the menu.
  bool toldNoInternet = false, toldFailedDownload = false;
  bool hasGivenFeedback = false;
  std::map<std::string, int> stagesLoadCounts;  ///< loads of each scene in this run
  Ref<FeedbackForm> feedback;
  std::optional<HomePlanet> previousPlanet;
  std::optional<HomeGame> currentGame;

  /// Reads energy (with its daily refill), coins, gems and the game save, and stores a first start's values.
  void Setup();
  void GetEnergy();
  void GetCoins();
  void GetGems();
  /// Replaces `homeSave` by the stored one. Stored text that is no save is kept aside under a key of its own.
  void GetGameSaves();
  void SetGameSaves();
  void SaveEnergy();
  void RemoveEnergy(int amount);
  void RemoveEnergy() { RemoveEnergy(defaultEnergyCost); }
  bool HasEnoughEnergy(int amount) const { return energyLevel >= amount; }
  void AddEnergy(int count) { energyLevel += count; }
  void AddGems(int count) { gems += count; }
  void AddCoins(int amount);
  int Coins() const;
  bool HasEnoughCoins(int amount) const { return Coins() >= amount; }
  /// Pays coins for energy; a price above the balance is refused. Gives whether it was bought.
  bool BuyEnergy(int energy, int price);
  bool BuyGems(int count, int price);
  /// Spends gems; false, with nothing changed, when there are too few.
  bool SpendGems(int count);
  /// Energy, gems, coins, the game save and the pet.
  void SaveAll();
  /// Keeps a game's result: a new game pays its gems, a better band pays the difference, and 800 or more wins the
  /// game's trophy. Stores the save.
  void AddGameSave(const HomeGameSave& result);
  /// Null when there is none.
  const HomeGameSave* GetGameSave(std::string_view gameId) const;
  bool HasBoughtGame(std::string_view gameId) const { return GetGameSave(gameId) != nullptr; }
  /// Nothing when no planet has that game.
  std::optional<HomeGame> GetHomeGame(std::string_view id) const;
  /// Counts a load of the scene. The third and every later load of the same home menu in a run asks for feedback,
  /// until it is given, when the internet can be reached.
  void CountLoad(const std::string& path);
  void OpenFeedbackForm();
  /// For good, on this device.
  void GiveFeedback();
  /// The heading, "Full Recharge in:" in English, and on the next line the time to the next midnight, as 07:04:09.
  static std::string SecondsLeft(DateTime now, std::string_view heading = "Full Recharge in:");
  /// The same countdown while energy is short of full; nothing once it is full, as there is nothing to wait for.
  static std::string RechargeLeft(DateTime now, int energy, std::string_view heading = "Full Recharge in:");

  void OnDestroy() override;

 private:
  /// The game whose trophy a result wins; nothing for a score under 800 or a game that no planet has.
  std::optional<HomeGame> TrophyGame(const HomeGameSave& result) const;
  void UnlockTrophyOf(const HomeGameSave& result);
  void KeepTrophiesWon();
  /// The pet, kept on the device in place of the school's record of it; a fresh egg when none is kept.
  void LoadPet();
  void SavePet();
};

}  // namespace vorby
