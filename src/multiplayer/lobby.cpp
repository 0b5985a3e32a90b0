/*
 * Maps lobby records to JSON fields and turns their text values into numbers, with a fallback
 * where a value is missing or is not a number.
 */
#include "multiplayer/lobby.h"

#include "engine/core/numbers.h"

namespace vorby::multiplayer {
namespace {

std::string ValueIn(const Data& data, const std::string& key) {
  const auto found = data.find(key);
  return found == data.end() ? "" : found->second;
}

}  // namespace

std::string LobbyPlayer::Value(const std::string& key) const { return ValueIn(data, key); }

void LobbyPlayer::Fields(JsonFields& f) {
  f("id", id);
  f("data", data);
}

bool Lobby::playable() const {
  // A missing or unreadable subject gives -1 and fails here. The difficulty is parsed afresh
  // because difficulty() returns 0 both for "0" and for no number; this test accepts the first and
  // refuses the second.
  return gameType() >= 0 && gameType() < std::ssize(Constants::GameTypes) &&
         ParseInt(ValueIn(data, Constants::DifficultyKey));
}

int Lobby::gameType() const { return ParseInt(ValueIn(data, Constants::GameTypeKey)).value_or(-1); }

int Lobby::difficulty() const { return ParseInt(ValueIn(data, Constants::DifficultyKey)).value_or(0); }

void Lobby::Fields(JsonFields& f) {
  f("id", id);
  f("name", name);
  f("host_id", host_id);
  f("host_name", host_name);
  f("max_players", max_players);
  f("data", data);
  f("players", players);
}

Data NewPlayer(std::string name, std::string costume) {
  // Values are text, and ready() compares with exactly "true".
  return {{Constants::PlayerNameKey, std::move(name)},
          {Constants::AvatarKey, std::move(costume)},
          {Constants::ScoreKey, "0"},
          {Constants::ReadyKey, "false"}};
}

}  // namespace vorby::multiplayer
