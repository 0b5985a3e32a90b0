#pragma once

#include "engine/net/networked.h"
#include "multiplayer/authentication.h"
#include "multiplayer/lobby.h"

namespace vorby::multiplayer {

enum class Outcome { Done, Gone, Full, Locked, Unreachable };

/// Lists, creates, joins and leaves lobbies, connects the peer to their relay, and keeps the current one alive and
/// fresh. The routines are for a caller to await.
class MatchmakingService : public Component {
 public:
  Ref<net::Peer> peer;
  std::function<void()> CurrentLobbyRefreshed;

  /// The pupil's own, on "Network Manager", which is kept across loads; empty outside multiplayer.
  static Ref<MatchmakingService> Current();
  /// Makes that, unless it exists.
  static Ref<MatchmakingService> Create();

  explicit MatchmakingService(ServiceClient pupil) : authentication_(std::move(pupil)) {}

  int myId() const { return authentication_.PlayerId(); }
  const std::optional<Lobby>& currentLobby() const { return currentLobby_; }

  /// The open lobbies that can be played; nothing when the service could not be asked.
  Routine GatherLobbies(std::optional<std::vector<Lobby>>& lobbies);
  Routine CreateLobbyWithAllocation(LobbyData chosen, Data player, Outcome& outcome);
  Routine JoinLobbyWithAllocation(int lobbyId, Data player, Outcome& outcome);
  Routine SetReady(Outcome& outcome);
  Routine LockLobby();
  /// Also shuts the peer down. It needs no waiting for: the service drops by itself a member whom it stops hearing.
  void LeaveLobby();
  /// Brings the next refresh forward.
  void RefreshSoon() { nextRefresh_ = 0; }

  void OnCreate() override;

 private:
  Routine Ask(HttpRequest request, Reply& reply);
  /// Posts to one of the current lobby's routes.
  Routine Tell(std::string action, HttpFields form, Reply& reply);
  void Enter(Lobby lobby, net::ClientId client);
  Routine SendLeave(int lobbyId);
  Routine Heartbeat();
  Routine PeriodicallyRefreshLobby();

  Authentication authentication_;
  std::optional<Lobby> currentLobby_;
  RoutineHandle heartbeat_, refreshing_, leaving_;
  double nextRefresh_ = 0;  ///< real seconds
};

}  // namespace vorby::multiplayer
