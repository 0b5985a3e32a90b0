// Another pupil's device, with no screens, inside the same run as the game.
#pragma once

#include "multiplayer/matchmaking.h"
#include "multiplayer/players.h"
#include "pilot/pilot.h"

namespace vorby::multiplayer {

class Rival {
 public:
  /// It signs in as the pupil of that user name (see `ClientOfPupil`), on a device of its own.
  Rival(Pilot& pilot, std::string name);

  /// Each plays frames until the service has answered.
  Outcome Host(LobbyData lobby);
  Outcome Join(int lobbyId);
  Outcome JoinFirstListed();
  void GetReady();
  /// As the host: locks the lobby and calls the others to the race.
  void StartRace();
  /// Does what the race's scene does, and plays frames until the host has made its player.
  Ref<PlayerController> EnterRace();
  /// Stops without a word.
  void Crash() { DestroyNow(matchmaking); }

  /// Sends a message of its own making to all the others, as a changed game could.
  void Forge(const std::string& address, const char* verb, const std::string& name, Json content = {});

  int lobbyId() const { return matchmaking->currentLobby().value().id; }

  Entrant entrant;
  std::string costume;
  Ref<MatchmakingService> matchmaking;
  Ref<GameManager> game;

 private:
  void Finish(Routine routine);

  Pilot* pilot_;
};

}  // namespace vorby::multiplayer
