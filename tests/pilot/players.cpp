#include "pilot/players.h"

#include <map>

#include "engine/scene/scene.h"

namespace vorby {
namespace {

/// In falling order, so that a prefix comes before any shorter one that it begins with.
auto& Players() {
  static std::map<std::string, std::function<void(Pilot&)>, std::greater<>> players;
  return players;
}

}  // namespace

ScenePlayer::ScenePlayer(std::string prefix, std::function<void(Pilot&)> play) {
  Players().emplace(std::move(prefix), std::move(play));
}

void PlayToTheEnd(Pilot& pilot) {
  for (const auto& [prefix, play] : Players()) {
    if (CurrentScenePath().starts_with(prefix)) return play(pilot);
  }
  throw std::runtime_error("no ScenePlayer is declared for " + CurrentScenePath());
}

}  // namespace vorby
