/*
 * Drives the lobby scene: taps and screen callbacks start routines that await the matchmaking
 * service, and the outcome decides between the room and an error line. Readiness travels over the
 * peer: a device reports to the host, which notes it in playersInLobby_ and passes the entries on
 * to the members. A change in that map only brings the next lobby fetch forward, and the room is
 * drawn from the fetched lobby. At the start the host locks the lobby, then has the members set up
 * the race as it does itself.
 */
#include "multiplayer/orchestrator.h"

#include "app/destinations.h"
#include "framework/scene_change.h"
#include "multiplayer/lines.h"
#include "multiplayer/screens/canvas_utilities.h"
#include "multiplayer/screens/create_screen.h"
#include "multiplayer/screens/list_screen.h"
#include "multiplayer/screens/room_screen.h"
#include "service/zavad_save.h"
#include "service/zura_stats.h"
#include "texts/text_manager.h"

namespace vorby::multiplayer {
namespace {

constexpr float kPropagateSeconds = 2.5f;

// A static inside the function is made on first use, so a RacePreparation at namespace scope can
// fill it whatever the order in which files are initialised. A later one replaces an earlier one.
std::function<void()>& PrepareRace() {
  static std::function<void()> prepare;
  return prepare;
}

std::string GetCostume() { return PetStats().customisation.ToJson() + std::to_string(PetStats().age); }

Data GetPlayer() { return NewPlayer(ZavadSave::save->loginUsername, GetCostume()); }

std::string Apology(Outcome outcome) {
  static const std::map<Outcome, int> kLines = {{Outcome::Gone, line::kGone},
                                                {Outcome::Full, line::kFull},
                                                {Outcome::Locked, line::kLocked},
                                                {Outcome::Unreachable, line::kUnreachable}};
  // Done has no line and at() throws for it, so this is for failures only.
  return TextManager::GetText(kLines.at(outcome));
}

}  // namespace

RacePreparation::RacePreparation(std::function<void()> prepare) { PrepareRace() = std::move(prepare); }

// The names must match those given to CallHost and CallMembers exactly, since calls are matched to
// their handlers by these strings.
LobbyOrchestrator::LobbyOrchestrator() {
  AcceptOnHost("SetReadyServerRpc", &LobbyOrchestrator::SetReadyServerRpc);
  AcceptFromHost("UpdatePlayerClientRpc", &LobbyOrchestrator::UpdatePlayerClientRpc);
  AcceptFromHost("RemovePlayerClientRpc", &LobbyOrchestrator::RemovePlayerClientRpc);
  AcceptFromHost("SetupSubjectClientRpc", &LobbyOrchestrator::SetupSubjectClientRpc);
}

void LobbyOrchestrator::Start() {
  const Ref self(this);
  mainLobbyScreen->LobbySelected = [self](int lobbyId) { self->StartRoutine(self->OnLobbySelected(lobbyId)); };
  mainLobbyScreen->create->OnTap(self, &LobbyOrchestrator::ShowOnly, createScreen);
  mainLobbyScreen->back->OnTap(self, &LobbyOrchestrator::GoBack);
  createScreen->LobbyCreated = [self](LobbyData chosen) { self->StartRoutine(self->CreateLobby(std::move(chosen))); };
  createScreen->back->OnTap(self, &LobbyOrchestrator::ShowOnly, mainLobbyScreen);
  roomScreen->ReadyPressed = Call(self, &LobbyOrchestrator::SetMyselfReady);
  roomScreen->start->OnTap(self, &LobbyOrchestrator::OnGameStart);
  roomScreen->leave->OnTap(self, &LobbyOrchestrator::OnLobbyLeft);
  matchmaking->CurrentLobbyRefreshed = Call(self, &LobbyOrchestrator::UpdateInterface);
  // Repeating the entries lets a member who attached after the last change catch up. NoteReadiness
  // ignores what is already known, so the repeats cause no extra fetches.
  Every(kPropagateSeconds, kPropagateSeconds, Call(self, &LobbyOrchestrator::PropagateToClients), Clock::Real);
  // The service outlives scenes and may still hold a lobby from before. Opening by way of leaving
  // drops it and shows the list.
  OnLobbyLeft();
}

// Into and out of a room.

void LobbyOrchestrator::ShowOnly(Ref<Node> screen) {
  for (const Ref<Node>& each : std::initializer_list<Ref<Node>>{mainLobbyScreen, createScreen, roomScreen}) {
    each->SetActive(each == screen);
  }
}

void LobbyOrchestrator::GoBack() {
  // The service is kept across loads, so going to the menu would not remove it by itself.
  Destroy(matchmaking);
  LoadingScreen::bundles = ZavadSave::save->CurrentApp().zavadBundles.GetMenupacks();
  LoadingScreen::doesSave = false;
  GoTo(app::kAppMenu);
}

Routine LobbyOrchestrator::CreateLobby(LobbyData chosen) {
  // The loader doubles as the busy flag. Nothing is awaited between this check and ShowLoader, so
  // a second tap cannot start a second request.
  if (canvas->loading()) co_return;
  canvas->ShowLoader("Making your room...");
  Outcome outcome{};
  co_await matchmaking->CreateLobbyWithAllocation(std::move(chosen), GetPlayer(), outcome);
  EnterRoom(outcome);
}

Routine LobbyOrchestrator::OnLobbySelected(int lobbyId) {
  if (canvas->loading()) co_return;
  canvas->ShowLoader("Joining...");
  Outcome outcome{};
  co_await matchmaking->JoinLobbyWithAllocation(lobbyId, GetPlayer(), outcome);
  // A refusal such as Full or Gone suggests that the list on show is out of date.
  if (outcome != Outcome::Done) mainLobbyScreen->FetchSoon();
  EnterRoom(outcome);
}

// The loader goes first on either path, since while it shows, loading() turns away further
// attempts. The last call draws the room at once from the lobby just stored, without waiting for
// the first refresh.
void LobbyOrchestrator::EnterRoom(Outcome outcome) {
  canvas->HideLoader();
  if (outcome != Outcome::Done) return canvas->ShowError(Apology(outcome));
  ShowOnly(roomScreen);
  Attach(matchmaking->peer, "Lobby");
  UpdateInterface();
}

void LobbyOrchestrator::OnLobbyLeft() {
  // Entries left from the last room would count towards kMostPlayers in the next.
  playersInLobby_.clear();
  matchmaking->LeaveLobby();
  ShowOnly(mainLobbyScreen);
}

void LobbyOrchestrator::OnConnectionLost() {
  // Worked out before OnLobbyLeft, which empties the current lobby. There must be a lobby here, as
  // the optional is read unchecked. A host is told that the service is out of reach, a member that
  // the room has gone.
  const bool wasHost = matchmaking->currentLobby()->host_id == matchmaking->myId();
  OnLobbyLeft();
  canvas->ShowError(Apology(wasHost ? Outcome::Unreachable : Outcome::Gone));
}

void LobbyOrchestrator::UpdateInterface() {
  if (const std::optional<Lobby>& lobby = matchmaking->currentLobby())
    roomScreen->Reconcile(*lobby, matchmaking->myId());
}

// Who is ready.

Routine LobbyOrchestrator::SetMyselfReady() {
  Outcome outcome{};
  co_await matchmaking->SetReady(outcome);
  // The pupil may have left while the request was under way; then there is no host to tell and no
  // error worth showing.
  if (!peer()->connected()) co_return;
  if (outcome == Outcome::Done) {
    CallHost("SetReadyServerRpc", peer()->id());
  } else {
    roomScreen->AskAgainIfReady();
    canvas->ShowError(Apology(Outcome::Unreachable));
  }
}

// The host counts itself as a player who joined. On a member this does nothing, because
// OnPeerJoined returns unless the peer is the host.
void LobbyOrchestrator::OnAttached() { OnPeerJoined(net::kHost); }

void LobbyOrchestrator::OnPeerJoined(net::ClientId client) {
  if (!peer()->isHost()) return;
  NoteReadiness(client, false);
  PropagateToClients();
}

void LobbyOrchestrator::OnPeerLeft(net::ClientId client) {
  if (!peer()->isHost()) return;
  // The host runs the handler on its own map, then has the members do the same.
  RemovePlayerClientRpc(net::kHost, client);
  CallMembers("RemovePlayerClientRpc", client);
}

void LobbyOrchestrator::NoteReadiness(net::ClientId client, bool ready) {
  const auto known = playersInLobby_.find(client);
  // A new client is turned away only when the map is full, and a known one only when nothing
  // changes. With client 3 stored as false, another false does nothing, while true is stored and
  // hastens a refresh.
  if (known == playersInLobby_.end() ? std::ssize(playersInLobby_) >= kMostPlayers : known->second == ready) return;
  playersInLobby_[client] = ready;
  matchmaking->RefreshSoon();
}

void LobbyOrchestrator::PropagateToClients() {
  for (const auto& [client, ready] : playersInLobby_) {
    CallMembers("UpdatePlayerClientRpc", Json::Object({{"client", client}, {"ready", ready}}));
  }
}

void LobbyOrchestrator::SetReadyServerRpc(net::ClientId sender, const Json& client) {
  // The id in the call must be the sender's own, so a device can report only itself ready.
  if (client != Json(sender)) return;
  NoteReadiness(sender, true);
  PropagateToClients();
}

void LobbyOrchestrator::UpdatePlayerClientRpc(net::ClientId, const Json& entry) {
  NoteReadiness(entry["client"].AsInt(), entry["ready"].AsBool());
}

void LobbyOrchestrator::RemovePlayerClientRpc(net::ClientId, const Json& client) {
  if (playersInLobby_.erase(client.AsInt()) > 0) matchmaking->RefreshSoon();
}

// The start.

Routine LobbyOrchestrator::OnGameStart() {
  if (canvas->loading()) co_return;
  canvas->ShowLoader("Starting...");
  // A failed lock is only logged, and the race starts all the same. The wait gives time for the
  // connection to change, hence the host check after it.
  co_await matchmaking->LockLobby();
  canvas->HideLoader();
  if (!peer()->isHost()) co_return;
  // The members are told first, because SetUpSubject loads another scene on this device.
  CallMembers("SetupSubjectClientRpc");
  SetUpSubject();
}

void LobbyOrchestrator::SetupSubjectClientRpc(net::ClientId, const Json&) { SetUpSubject(); }

void LobbyOrchestrator::SetUpSubject() {
  const Lobby& lobby = matchmaking->currentLobby().value();
  // A lobby that cannot be played is left as if the connection had gone, before any of its values
  // reach the save.
  if (!lobby.playable()) return OnConnectionLost();
  ZavadSave& save = *ZavadSave::save;
  save.currentApp = lobby.gameType();
  save.currentDifficulty = lobby.difficulty();
  // The first call fetches the stored function and the second runs it; it is empty when no game
  // has registered one. The current app is set above because the preparation and the scene path
  // both depend on it.
  if (PrepareRace()) PrepareRace()();
  // Each device takes the scene from its own catalogue, and never on another's word.
  LoadScene(save.CurrentApp().gamePath);
}

}  // namespace vorby::multiplayer
