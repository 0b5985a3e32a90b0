/*
 * Keeps one player object per device in a race and shares its values over the peer. Once attached,
 * a device asks the host for its player; the host makes it and tells the members to make the same
 * one. The device that owns it then fills in the entrant's details. Destroying the GameManager
 * leaves the lobby.
 */
#include "multiplayer/players.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "multiplayer/matchmaking.h"
#include "pet/look/avatar.h"
#include "service/zavad_save.h"

namespace vorby::multiplayer {
namespace {

constexpr size_t kMostNameBytes = 125;
/// Room for 110 by 110 pixels that do not compress at all, in base 64.
constexpr size_t kMostAvatarBytes = 68 * 1024;
constexpr int kLongestAvatarSide = 128;

// The limit is in bytes but whole characters are dropped, so a name with multi-byte characters
// keeps fewer of them.
std::string Shortened(std::string name) {
  while (name.size() > kMostNameBytes) name = WithoutLastCharacter(name);
  return name;
}

}  // namespace

PlayerController::PlayerController() {
  Declare("score", 0);
  // At four bytes a pixel, 110 by 110 is 48,400 bytes, or 64,536 in base 64; the limit of 69,632
  // leaves some over for the PNG's own overhead.
  Declare("avatarBytes", "", kMostAvatarBytes);
  Declare("username", "", kMostNameBytes);
  Declare("playerLevel", 0);
  Declare("finished", false);
}

void PlayerController::Introduce(const Entrant& entrant) {
  SetValue("avatarBytes", ToBase64(entrant.avatarPng));
  SetValue("username", Shortened(entrant.username));
  SetValue("playerLevel", entrant.playerLevel);
}

void PlayerController::OnValueChanged(const std::string& name) {
  // The first picture that decodes is kept for good. One that does not decode leaves avatar_
  // empty, so a later value can still fill it.
  if (name != "avatarBytes" || avatar_) return;
  if (auto image = Image::FromPng(FromBase64(value(name).AsString()), kLongestAvatarSide)) {
    avatar_ = Picture::FromImage(std::move(*image));
  }
}

GameManager::GameManager(Ref<MatchmakingService> matchmaking, Entrant entrant)
    : matchmaking_(matchmaking), entrant_(std::move(entrant)) {
  AcceptOnHost("SpawnPlayerServerRpc", &GameManager::SpawnPlayerServerRpc);
  AcceptFromHost("SpawnPlayerClientRpc", &GameManager::SpawnPlayerClientRpc);
}

std::vector<int> GameManager::scores() const {
  std::vector<int> scores;
  for (const Ref<PlayerController>& player : players_) scores.push_back(player->score());
  return scores;
}

// The connection may have ended while the scene was loading. onConnectionLost should therefore be
// set before Start runs, or that loss passes unnoticed.
void GameManager::Start() { matchmaking_->peer->connected() ? Attach(matchmaking_->peer, "Game") : OnConnectionLost(); }

void GameManager::OnDestroy() {
  if (matchmaking_ && matchmaking_->peer) matchmaking_->LeaveLobby();
}

void GameManager::OnAttached() { CallHost("SpawnPlayerServerRpc", peer()->id()); }

void GameManager::OnConnectionLost() {
  if (onConnectionLost) onConnectionLost();
}

void GameManager::SpawnPlayerServerRpc(net::ClientId sender, const Json& client) {
  if (client != Json(sender)) return;
  // A repeated request makes no second player, and so is not passed on.
  if (Spawn(sender)) CallMembers("SpawnPlayerClientRpc", sender);
}

void GameManager::SpawnPlayerClientRpc(net::ClientId, const Json& client) { Spawn(client.AsInt()); }

bool GameManager::Spawn(net::ClientId client) {
  const auto isClients = [&](const Ref<PlayerController>& player) { return player->owner() == client; };
  if (std::ssize(players_) >= kMostPlayers || std::any_of(players_.begin(), players_.end(), isClients)) return false;
  const auto player = players_.emplace_back(NewObject(this, "Player")->Add<PlayerController>());
  // The name has to be the same on every device for the values to meet, such as "Player/3" for
  // client 3. Attaching also sets the owner, so it must come before isOwner and Introduce, whose
  // writes count only on the owner's device.
  player->Attach(peer(), fmt::format("Player/{}", client), client);
  if (player->isOwner()) {
    own_ = player;
    player->Introduce(entrant_);
  }
  return true;
}

Entrant OwnEntrant() {
  ZavadSave& save = *ZavadSave::save;
  return {save.loginUsername, save.CurrentApp().abilityLevel, pet::RoundAvatarImage().ToPng()};
}

}  // namespace vorby::multiplayer
