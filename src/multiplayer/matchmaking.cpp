/*
 * Asks the lobby service for lobbies over HTTP and ties the current one to a relay connection held
 * by the peer. Requests go through Ask, apart from the leave itself, so that they wait for a leave
 * still under way. Creating and joining both end in Enter, which connects the peer, stores the
 * lobby and starts the refresh loop, and for a host the heartbeat too. LeaveLobby undoes this, and
 * both loops also end once the peer is no longer connected.
 */
#include "multiplayer/matchmaking.h"

#include "engine/runtime.h"
#include "service/pupil_client.h"

namespace vorby::multiplayer {
namespace {

constexpr char kObjectName[] = "Network Manager";
constexpr float kHeartbeatInterval = 15, kLobbyRefreshRate = 2;  ///< real seconds
/// Short, because the next request, and quitting the game, wait for it.
constexpr float kLeaveSeconds = 3;

std::string PathOf(int lobbyId) { return fmt::format("/api/lobbies/{}", lobbyId); }

// A failure whose status is not in the table counts as Unreachable: 409 gives Full, while 500
// gives Unreachable.
Outcome OutcomeOf(const Reply& reply) {
  static const std::map<int, Outcome> kRefusals = {{403, Outcome::Locked}, {404, Outcome::Gone}, {409, Outcome::Full}};
  if (reply.ok()) return Outcome::Done;
  log::Warning("The lobby service did not do as asked: {}", reply.error);
  const auto refusal = kRefusals.find(reply.status);
  return refusal == kRefusals.end() ? Outcome::Unreachable : refusal->second;
}

}  // namespace

Ref<MatchmakingService> MatchmakingService::Current() {
  const Ref<Object> holder = Find(kObjectName);
  // A doomed holder counts as none, so that Create makes a new one instead of handing out one that
  // is about to go.
  return holder && !IsDoomed(holder) ? holder->Get<MatchmakingService>() : nullptr;
}

Ref<MatchmakingService> MatchmakingService::Create() {
  if (const Ref<MatchmakingService> current = Current()) return current;
  const Ref<Object> holder = NewObject({}, kObjectName);
  KeepAcrossLoads(holder);
  return holder->Add<MatchmakingService>(PupilClient());
}

void MatchmakingService::OnCreate() {
  peer = Add<net::Peer>();
  // This is asked only once the game is quitting, and spares the others the wait for a silent player.
  HoldQuitWhile([self = Ref(this)] {
    // However often this is asked, only the first call sends a leave: LeaveLobby empties
    // currentLobby_, so later calls keep the same leaving_ to wait for.
    if (self) self->LeaveLobby();
    return self && !self->leaving_.done();
  });
}

Routine MatchmakingService::GatherLobbies(std::optional<std::vector<Lobby>>& lobbies) {
  Reply reply;
  co_await Ask(HttpRequest::Get("/api/lobbies"), reply);
  // On failure `lobbies` stays as the caller passed it, which tells a failed request from an empty
  // list.
  if (OutcomeOf(reply) != Outcome::Done) co_return;
  lobbies = reply.As<std::vector<Lobby>>();
  std::erase_if(*lobbies, [](const Lobby& lobby) { return !lobby.playable(); });
}

Routine MatchmakingService::CreateLobbyWithAllocation(LobbyData chosen, Data player, Outcome& outcome) {
  Reply reply;
  co_await Ask(HttpRequest::PostForm("/api/relay/allocate", {}), reply);
  // Without an allocation there is no join code to publish, so no lobby is made, and the outcome
  // below is read from the allocation's own reply.
  if (reply.ok()) {
    const Data data{{Constants::JoinKey, reply.json["join_code"].AsString()},
                    {Constants::GameTypeKey, std::to_string(chosen.Type)},
                    {Constants::DifficultyKey, std::to_string(chosen.Difficulty)}};
    const HttpFields form{{"name", chosen.Name},
                          {"max_players", std::to_string(chosen.MaxPlayers)},
                          {"data", ToJson(data)},
                          {"player", ToJson(player)}};
    co_await Ask(HttpRequest::PostForm("/api/lobbies", form), reply);
  }
  outcome = OutcomeOf(reply);
  if (outcome == Outcome::Done) Enter(reply.As<Lobby>(), net::kHost);
}

Routine MatchmakingService::JoinLobbyWithAllocation(int lobbyId, Data player, Outcome& outcome) {
  Reply reply;
  const HttpFields entry{{"player", ToJson(player)}};
  co_await Ask(HttpRequest::PostForm(PathOf(lobbyId) + "/join", entry), reply);
  outcome = OutcomeOf(reply);
  if (outcome != Outcome::Done) co_return;

  Lobby lobby = reply.As<Lobby>();
  const HttpFields code{{"join_code", lobby.data[Constants::JoinKey]}};
  co_await Ask(HttpRequest::PostForm("/api/relay/join", code), reply);
  outcome = OutcomeOf(reply);
  if (outcome == Outcome::Done) {
    Enter(std::move(lobby), reply.json["client_id"].AsInt());
  } else {
    // The service has already let the player in, so the place is given back. Keeping the handle in
    // leaving_ makes the next request wait for that, while `outcome` still tells why the relay
    // refused.
    leaving_ = StartRoutine(SendLeave(lobbyId));
  }
}

Routine MatchmakingService::SetReady(Outcome& outcome) {
  Reply reply;
  const HttpFields form{{"player", ToJson(Data{{Constants::ReadyKey, "true"}})}};
  co_await Tell("player", form, reply);
  outcome = OutcomeOf(reply);
  RefreshSoon();
}

Routine MatchmakingService::LockLobby() {
  Reply reply;
  co_await Tell("lock", {}, reply);
  if (!reply.ok()) log::Debug("Failed closing lobby: {}", reply.error);
}

// The loops stop before currentLobby_ is emptied, because the refresh loop reads it without a
// check. The exchange empties it at once, so a second call sends nothing.
void MatchmakingService::LeaveLobby() {
  heartbeat_.Stop();
  refreshing_.Stop();
  peer->Shutdown();
  if (currentLobby_) leaving_ = StartRoutine(SendLeave(std::exchange(currentLobby_, std::nullopt)->id));
}

// The request is taken by value because the wait may suspend before it is used; `reply` must
// outlive the wait in the caller.
Routine MatchmakingService::Ask(HttpRequest request, Reply& reply) {
  co_await leaving_;
  co_await authentication_.Ask(std::move(request), reply);
}

Routine MatchmakingService::Tell(std::string action, HttpFields form, Reply& reply) {
  reply.error = "There is no lobby";
  if (currentLobby_) co_await Ask(HttpRequest::PostForm(PathOf(currentLobby_->id) + "/" + action, form), reply);
}

// Connect comes before the loops, which end as soon as they find the peer unconnected, and the
// join code is read before the lobby is moved from. Only the host sends heartbeats.
void MatchmakingService::Enter(Lobby lobby, net::ClientId client) {
  const ServiceClient& player = authentication_.client();
  peer->Connect({.url = player.site.address + "/api/relay/exchange",
                 .token = player.accessToken,
                 .joinCode = lobby.data[Constants::JoinKey],
                 .client = client});
  currentLobby_ = std::move(lobby);
  if (client == net::kHost) heartbeat_ = StartRoutine(Heartbeat());
  refreshing_ = StartRoutine(PeriodicallyRefreshLobby());
}

// This posts directly, since Ask would wait for leaving_, the handle of this very routine. The
// short timeout is set on a copy of the client, and the id is passed in because currentLobby_ may
// be empty by now.
Routine MatchmakingService::SendLeave(int lobbyId) {
  log::Debug("I am leaving the lobby");
  ServiceClient player = authentication_.client();
  player.timeoutSeconds = kLeaveSeconds;
  co_await player.Post(PathOf(lobbyId) + "/leave", {}, Auth::Token);
}

// Both loops go on after a failure. A lobby that has gone takes its relay along, and the peer tells of that.

Routine MatchmakingService::Heartbeat() {
  while (peer->connected()) {
    Reply reply;
    co_await Tell("heartbeat", {}, reply);
    co_await RealSeconds(kHeartbeatInterval);
  }
}

Routine MatchmakingService::PeriodicallyRefreshLobby() {
  nextRefresh_ = Now(Clock::Real) + kLobbyRefreshRate;
  while (peer->connected()) {
    co_await Until([this] { return Now(Clock::Real) >= nextRefresh_; });
    // Set before the request, so that a RefreshSoon during it is not overwritten. A fetch at 100
    // makes the next due at 102; RefreshSoon at 101 sets 0, and the next pass does not wait.
    nextRefresh_ = Now(Clock::Real) + kLobbyRefreshRate;
    Reply reply;
    co_await Ask(HttpRequest::Get(PathOf(currentLobby_->id)), reply);
    // A failed reply, or one about another lobby, leaves the last known lobby in place until the
    // next turn.
    if (!reply.ok() || reply.json["id"].AsInt() != currentLobby_->id) continue;
    currentLobby_ = reply.As<Lobby>();
    if (CurrentLobbyRefreshed) CurrentLobbyRefreshed();
  }
}

}  // namespace vorby::multiplayer
