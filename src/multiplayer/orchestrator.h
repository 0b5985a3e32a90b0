#pragma once

#include "multiplayer/matchmaking.h"

namespace vorby::multiplayer {

class CanvasUtilities;
class CreateLobbyScreen;
class MainLobbyScreen;
class RoomScreen;

/// Runs the lobby scene: shows one screen at a time, takes the pupil into and out of rooms, and starts the race on
/// every device.
class LobbyOrchestrator : public net::Networked {
 public:
  Ref<MatchmakingService> matchmaking;
  Ref<MainLobbyScreen> mainLobbyScreen;
  Ref<CreateLobbyScreen> createScreen;
  Ref<RoomScreen> roomScreen;
  Ref<CanvasUtilities> canvas;

  LobbyOrchestrator();

  void Start() override;

 private:
  void ShowOnly(Ref<Node> screen);
  void GoBack();
  Routine CreateLobby(LobbyData chosen);
  Routine OnLobbySelected(int lobbyId);
  void EnterRoom(Outcome outcome);
  void OnLobbyLeft();
  void UpdateInterface();
  Routine SetMyselfReady();
  Routine OnGameStart();
  void SetUpSubject();

  void OnAttached() override;
  void OnPeerJoined(net::ClientId client) override;
  void OnPeerLeft(net::ClientId client) override;
  void OnConnectionLost() override;

  void NoteReadiness(net::ClientId client, bool ready);
  void PropagateToClients();
  void SetReadyServerRpc(net::ClientId sender, const Json& client);
  void UpdatePlayerClientRpc(net::ClientId sender, const Json& entry);
  void RemovePlayerClientRpc(net::ClientId sender, const Json& client);
  void SetupSubjectClientRpc(net::ClientId sender, const Json& nothing);

  /// Who is connected, and whether they are ready; a member's mirrors the host's. The room shows the lobby's own data,
  /// and a change here is the cue to fetch them afresh.
  std::map<net::ClientId, bool> playersInLobby_;
};

/// Declared at namespace scope by the topic games, which lie in a later layer: `prepare` makes the current app's next
/// game a race.
struct RacePreparation {
  explicit RacePreparation(std::function<void()> prepare);
};

}  // namespace vorby::multiplayer
