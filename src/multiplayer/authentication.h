#pragma once

#include "service/service_client.h"

namespace vorby::multiplayer {

/// The anonymous player that this device is to the lobby and the relay. The pupil's own token is shown only to get it.
class Authentication {
 public:
  explicit Authentication(ServiceClient pupil);

  /// 0 until it has signed in.
  int PlayerId() const { return playerId_; }
  /// Speaks as the player.
  const ServiceClient& client() const { return player_; }

  /// Sends a request as the player, signing in first when that is needed. Its `url` is a path.
  Routine Ask(HttpRequest request, Reply& reply);

 private:
  Routine Login();

  ServiceClient pupil_, player_;
  int playerId_ = 0;
};

}  // namespace vorby::multiplayer
