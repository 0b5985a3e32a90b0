// The edition: the menus and the save that the games are played inside. A game, a subject or a screen below the hub
// asks it where to go and hands it the result, and never asks which edition it is.
//
//     CurrentEdition().TakeResult({.levelId = "Lvl_m10", .score = 850, .gems = GemsFor(850)});
//     CurrentEdition().LeaveGame(GameKind::Level);
//
// An edition is a folder of its own beside src/editions/school/, and its entry point registers it with `UseEdition`
// before the first scene loads.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "service/records/results.h"

namespace vorby {

/// What an edition may have or leave out. Code that offers one of these asks `Edition::Has` first.
enum class Feature {
  Duels,        ///< duels between two pupils, and their pages in an app's menu
  Races,        ///< races against other pupils from an app's menu
  Ranks,        ///< a subject's rank that the edition keeps itself (`Edition::KeptRank`), apart from the school's
  Homework,     ///< homework and class clashes set by a teacher
  Energy,       ///< starting a game costs energy, which refills with time
  StoryMaps,    ///< an app's menu has a story page with its planet's map of levels
  AllSubjects,  ///< the trophies of every subject; without it only those of the subjects played at home
  PetOutfits,   ///< a new ability level dresses the pet
  School,       ///< the pupil signs in to a school, and the game asks its service for the season, versions and schools
};

enum class GameKind {
  Level,  ///< a minigame: a story level, a learn round or a planet's game
  Topic,  ///< a subject's practice, rating, endless or catch-up game, or a fixed test
};

/// What a game hands over once, at its end, or when the pupil leaves it early.
struct GameResult {
  GameKind kind = GameKind::Level;
  std::string levelId;  ///< a level's id; empty for a topic game
  int score = 0;
  int gems = 1;            ///< 1 to 3
  bool finished = true;    ///< false when the pupil left before the end
  bool learnMode = false;  ///< a learn round, which is counted but not saved
  bool rated = false;      ///< the score is a rating game's: it may become the subject's rating
  /// The answers, by topic and one by one, with the homework that they count for; empty when the game hands in none.
  std::optional<Submission> answers;
};

/// Every edition implements the pure calls; the others have defaults that suit an edition without that feature.
class Edition {
 public:
  virtual ~Edition() = default;

  virtual bool Has(Feature feature) const = 0;
  /// The menu that opens after start-up and sign-in.
  virtual std::string FirstMenu() const = 0;
  /// The hub of subjects: an app's menu goes back to it, and the Loading scene falls back to it when a scene is
  /// missing.
  virtual std::string HubScene() const = 0;
  /// Leaves a game for where the pupil came from. A minigame's menus and the topic hosts call it after their own
  /// clearing up; the scene changes straight afterwards.
  virtual void LeaveGame(GameKind kind) = 0;
  /// Takes a game's result once: keeps the score, pays for it and sends it wherever this edition sends results.
  virtual void TakeResult(const GameResult& result) = 0;

  /// The words, in the player's language, on the button of an end page that plays the same game again: by default
  /// "Try Again" after a minigame and "Play Again" after a topic game.
  virtual std::string PlayAgainText(GameKind kind) const;
  /// The difficulty that the player chose before the game, in an edition that lets them; a question generator that
  /// gets one asks at it in place of its own level.
  virtual std::optional<int> ChosenDifficulty() const { return std::nullopt; }
  /// With `Feature::Ranks`: the rank, 0 to 10, that the edition keeps for an app; empty for an app that has none.
  virtual std::optional<int> KeptRank(int app) const { return std::nullopt; }
  /// With `Feature::Ranks`: keeps a new rank for an app that has one.
  virtual void KeepRank(int app, int rank) {}
  /// Asked when a game is played again from its pause or end page. An edition that charges for a game takes its price
  /// and gives true, or gives false when it cannot be paid, and the game is then left as by `LeaveGame`.
  virtual bool PayToPlayAgain() { return true; }
  /// Told by the Loading scene of each scene that it has opened.
  virtual void SceneLoaded(const std::string& path) {}
  /// Asked when the player has changed something outside a game, such as the pet. An edition that keeps such things
  /// on the device itself stores them and gives true; the default gives false, and the caller saves them as the
  /// school's save object does.
  virtual bool KeepOnDevice() { return false; }
};

/// The level, 0 to 9, at which a question generator asks: one below the difficulty that the player chose, when the
/// edition lets them choose one, and otherwise `ownLevel` (the pupil's ability, or the game's own). The chosen
/// difficulty always wins, so that a harder difficulty asks harder questions whatever the ability.
int AskingLevel(int ownLevel);

/// The edition registered last. Before any is, an edition that has no menus, keeps nothing and leaves nowhere, so that
/// a scene can be played on its own.
Edition& CurrentEdition();
/// Registers the edition for the rest of the run, replacing the one before.
void UseEdition(std::unique_ptr<Edition> edition);

}  // namespace vorby
