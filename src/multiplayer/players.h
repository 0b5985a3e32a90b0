// The players of a race, as every device sees them.
#pragma once

#include "engine/net/networked.h"
#include "engine/render/picture.h"

namespace vorby::multiplayer {

class MatchmakingService;

/// What a player tells the others as the race starts.
struct Entrant {
  std::string username;
  int playerLevel = 0;
  std::string avatarPng;
};

/// One player. Its own device writes its values; it stays, with its last score, when that device has gone.
class PlayerController : public net::Networked {
 public:
  PlayerController();

  int score() const { return value("score").AsInt(); }
  std::string username() const { return value("username").AsString(); }
  /// Empty until a sound picture has arrived.
  const Picture& avatar() const { return avatar_; }
  bool finished() const { return value("finished").AsBool(); }
  /// Whether its score can still change.
  bool racing() const { return !finished() && peer() && !peer()->HasLost(owner()); }

  /// These do nothing on another device than the owner's.
  void Introduce(const Entrant& entrant);
  void SetScore(int score) { SetValue("score", score); }
  void Finish() { SetValue("finished", true); }

 private:
  void OnValueChanged(const std::string& name) override;

  Picture avatar_;
};

/// Has the host make a player for each device, on every device. The lobby is left when it goes with its scene.
class GameManager : public net::Networked {
 public:
  /// Called when the host has gone or the service is out of reach.
  std::function<void()> onConnectionLost;

  GameManager(Ref<MatchmakingService> matchmaking, Entrant entrant);

  /// In the same order on every device.
  const std::vector<Ref<PlayerController>>& players() const { return players_; }
  /// Theirs, in that order.
  std::vector<int> scores() const;
  /// Empty until the host has made it.
  Ref<PlayerController> own() const { return own_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void OnAttached() override;
  void OnConnectionLost() override;
  void SpawnPlayerServerRpc(net::ClientId sender, const Json& client);
  void SpawnPlayerClientRpc(net::ClientId sender, const Json& client);
  /// False when that device has its player already, or the race is full.
  bool Spawn(net::ClientId client);

  Ref<MatchmakingService> matchmaking_;
  Entrant entrant_;
  std::vector<Ref<PlayerController>> players_;
  Ref<PlayerController> own_;
};

/// The pupil who is signed in, at their level in the current app.
Entrant OwnEntrant();

}  // namespace vorby::multiplayer
