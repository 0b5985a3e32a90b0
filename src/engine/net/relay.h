// The line to the other players of a room. It is plain HTTP, asked again and again, so it works wherever the game can
// reach the service: in a browser, through a school's proxy, on the service's own secure port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/net/http.h"

namespace vorby::net {

/// A device's number in its room. The relay gives it, and puts it on all that the device sends.
using ClientId = int;
inline constexpr ClientId kHost = 0;
/// As an addressee: all but the sender.
inline constexpr ClientId kEveryone = -1;

/// What lets a device use a relay.
struct RelayTicket {
  std::string url;
  std::string token;
  std::string joinCode;
  ClientId client = kHost;
};

struct RelayEvent {
  enum class Kind { Joined, Left, Message };
  Kind kind = Kind::Message;
  ClientId from = kHost;
  Json body;
};

/// Delivers messages in order and once each, repeating a request that fails.
class RelayTransport {
 public:
  explicit RelayTransport(RelayTicket ticket);

  ClientId client() const { return ticket_.client; }
  /// Whether the relay has turned this device away, or has been out of reach for too long.
  bool lost() const { return lost_; }

  void Send(ClientId to, Json body);
  /// Call it once a frame: it keeps the requests going, and gives what has arrived.
  std::vector<RelayEvent> Poll();

 private:
  void Ask();
  std::vector<RelayEvent> TakeReply(const HttpResponse& response);

  RelayTicket ticket_;
  std::optional<http::Call> call_;
  std::vector<Json> outbox_;  ///< until the relay has confirmed them
  size_t underWay_ = 0;       ///< how many of those the call carries
  int64_t sent_ = 0, received_ = 0;
  double askedAt_ = 0, answeredAt_ = 0;  ///< real seconds
  bool failing_ = false;
  bool lost_ = false;
};

}  // namespace vorby::net
