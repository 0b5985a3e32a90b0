#include "multiplayer/authentication.h"

namespace vorby::multiplayer {
namespace {

constexpr int kUnauthorised = 401;

}  // namespace

Authentication::Authentication(ServiceClient pupil) : pupil_(std::move(pupil)), player_(pupil_) {
  player_.accessToken.clear();
}

Routine Authentication::Ask(HttpRequest request, Reply& reply) {
  if (playerId_ == 0) co_await Login();
  reply = co_await player_.Send(std::move(request), Auth::Token);
  // A service that has been restarted has forgotten its players.
  if (reply.status == kUnauthorised) playerId_ = 0;
}

Routine Authentication::Login() {
  const Reply reply = co_await pupil_.Post("/api/players", {}, Auth::Token);
  // Of two sign-ins that overlap, the first stands.
  if (!reply.ok() || playerId_ != 0) co_return;
  playerId_ = reply.json["player_id"].AsInt();
  player_.accessToken = reply.json["token"].AsString();
}

}  // namespace vorby::multiplayer
