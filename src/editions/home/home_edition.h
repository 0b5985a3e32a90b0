// The home edition: a family plays on its own device with no school and no sign-in. Energy pays for a game, gems
// unlock a level's harder difficulties, and every result is kept on the device by `HomeAppSettings`.
#pragma once

#include <optional>
#include <string>

#include "framework/edition.h"

namespace vorby {

/// The home edition's menus: the first one, and the planets with their games.
inline constexpr char kHomeMenu[] = "HomeApp/Levels/HomeMenu";
inline constexpr char kHomePlanets[] = "HomeApp/Levels/HomeAdventureMenu";
/// The subjects, each with its trophies, its rank and the way into its menu.
inline constexpr char kHomeHub[] = "HomeApp/Levels/HomeHub";

class HomeEdition : public Edition {
 public:
  bool Has(Feature feature) const override;
  std::string FirstMenu() const override { return kHomeMenu; }
  /// The subjects, to which an app's menu goes back.
  std::string HubScene() const override { return kHomeHub; }
  /// Back to the planet of the game, or else to the menu of the subject that it was opened from.
  void LeaveGame(GameKind kind) override;
  /// A level's score is kept under its id and difficulty, paying its gems and, from 800, its trophy; then everything
  /// is stored on the device. A learn round and a game left early keep nothing.
  void TakeResult(const GameResult& result) override;
  /// "Try Again", after any game.
  std::string PlayAgainText(GameKind kind) const override;
  /// The difficulty, 1 to 10, of the game chosen on the planet screen.
  std::optional<int> ChosenDifficulty() const override;
  /// From the device's preferences, for the four subjects that the home hub ranks.
  std::optional<int> KeptRank(int app) const override;
  void KeepRank(int app, int rank) override;
  /// Takes a game's energy; without enough the player goes back to the planet, where the game says what it costs.
  bool PayToPlayAgain() override;
  /// Counts the scene's loads in this run, after which a home menu may ask for feedback.
  void SceneLoaded(const std::string& path) override;
  /// Stores everything, the pet with it.
  bool KeepOnDevice() override;
};

/// The preference that keeps an app's rank, by its id in the app list; empty for an app that has none.
std::string RankKey(std::string_view appId);

}  // namespace vorby
