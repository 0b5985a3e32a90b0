/*
 * Acts as another pupil's device by running the game's own matchmaking and race code without
 * screens. Calls to the service are routines, which `Finish` starts and then plays the pilot's
 * frames for until they end, so each method returns with its answer in hand. A room must be hosted
 * or joined before `EnterRace`, which fills `game`.
 */
#include "multiplayer/rival.h"

#include "pet/look/avatar.h"
#include "pet/look/zura_vorby.h"
#include "service/school_pilot.h"

namespace vorby::multiplayer {
namespace {

constexpr int kAdult = 5;

}  // namespace

Rival::Rival(Pilot& pilot, std::string name) : pilot_(&pilot) {
  // The colour comes from the name's last letter, so a pupil looks the same in each run: "mia"
  // ends in code 97, 97 % 8 is 1, and the colour is "@2". The name must not be empty.
  const std::string outfit = fmt::format(R"({{"leftColorId":"@{0}","rightColorId":"@{0}"}})", 1 + name.back() % 8);
  costume = outfit + std::to_string(kAdult);
  entrant = {.username = name, .avatarPng = pet::RoundAvatarImage(pet::OtherPet(kAdult, outfit)).ToPng()};
  const Ref<Object> device = NewObject({}, "Device of " + name);
  // The pilot changes scenes while rivals play on, so the device has to outlive them.
  KeepAcrossLoads(device);
  matchmaking = device->Add<MatchmakingService>(ClientOfPupil(pilot, name));
}

Outcome Rival::Host(LobbyData lobby) {
  // The routine writes here by reference, which holds because `Finish` returns only after it is
  // done.
  Outcome outcome{};
  Finish(matchmaking->CreateLobbyWithAllocation(std::move(lobby), NewPlayer(entrant.username, costume), outcome));
  return outcome;
}

Outcome Rival::Join(int lobbyId) {
  Outcome outcome{};
  Finish(matchmaking->JoinLobbyWithAllocation(lobbyId, NewPlayer(entrant.username, costume), outcome));
  return outcome;
}

Outcome Rival::JoinFirstListed() {
  std::optional<std::vector<Lobby>> lobbies;
  Finish(matchmaking->GatherLobbies(lobbies));
  // An empty list counts as a room that has gone; a list that did not come at all throws.
  return lobbies.value().empty() ? Outcome::Gone : Join(lobbies->front().id);
}

void Rival::GetReady() {
  Outcome outcome{};
  Finish(matchmaking->SetReady(outcome));
}

void Rival::StartRace() {
  // Locked first, so nobody can join once the call has gone out.
  Finish(matchmaking->LockLobby());
  Forge("Lobby", "call", "SetupSubjectClientRpc");
}

Ref<PlayerController> Rival::EnterRace() {
  game = NewObject(matchmaking, "Game")->Add<GameManager>(matchmaking, entrant);
  WaitForService(*pilot_, [&] { return static_cast<bool>(game->own()); });
  return game->own();
}

void Rival::Forge(const std::string& address, const char* verb, const std::string& name, Json content) {
  const Json message = Json::Object({{"object", address}, {verb, name}, {"content", std::move(content)}});
  matchmaking->peer->Send(net::kEveryone, message);
}

void Rival::Finish(Routine routine) {
  const RoutineHandle running = matchmaking->StartRoutine(std::move(routine));
  WaitForService(*pilot_, [&] { return running.done(); });
}

}  // namespace vorby::multiplayer
