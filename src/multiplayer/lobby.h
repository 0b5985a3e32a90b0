// What the lobby service says of a room and its players.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace vorby::multiplayer {

inline constexpr char kLobbyScene[] = "_Game/Scenes/Lobby";

namespace Constants {
/// The keys of a lobby's data.
inline constexpr char JoinKey[] = "j", GameTypeKey[] = "t", DifficultyKey[] = "d";
/// The keys of a player's.
inline constexpr char PlayerNameKey[] = "PlayerName", AvatarKey[] = "Avatar", ScoreKey[] = "Score",
                      ReadyKey[] = "Ready";
/// In the order of the save object's `allAppInfo`.
inline constexpr std::array GameTypes{"Spelling", "Addition",    "Multiplication",   "Fractions",  "Grammar",
                                      "Geometry", "Measurement", "Number and Place", "Statistics", "Roman Numerals",
                                      "Algebra",  "Phonics",     "Number Sense",     "Ratios",     "Maths Vocab"};
}  // namespace Constants

inline constexpr int kHardestDifficulty = 10;
inline constexpr int kFewestPlayers = 2, kMostPlayers = 32;

using Data = std::map<std::string, std::string>;

/// What the host chooses.
struct LobbyData {
  std::string Name;
  int MaxPlayers = 0;
  int Difficulty = 0;
  int Type = 0;  ///< a place in `GameTypes`
};

struct LobbyPlayer {
  int id = 0;
  Data data;

  /// Empty when there is none.
  std::string Value(const std::string& key) const;
  bool ready() const { return Value(Constants::ReadyKey) == "true"; }

  void Fields(JsonFields& f);
};

/// A room as it stood when the service was last asked.
struct Lobby {
  int id = 0;
  std::string name;
  int host_id = 0;
  std::string host_name;  ///< the pupil's, as the school has it
  int max_players = 0;
  Data data;
  std::vector<LobbyPlayer> players;

  /// Whether its subject is one of ours and its difficulty a number. The next two need that.
  bool playable() const;
  int gameType() const;
  int difficulty() const;

  void Fields(JsonFields& f);
};

/// The data with which a player enters a lobby. `costume` is the pet's outfit as JSON, followed by its age.
Data NewPlayer(std::string name, std::string costume);

}  // namespace vorby::multiplayer
