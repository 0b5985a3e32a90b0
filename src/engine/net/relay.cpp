/*
 * Keeps up a conversation with the relay through one HTTP request at a time, moved on by Poll.
 * Each request carries the whole outbox and two running counts. Only a good reply shortens the
 * outbox and advances the counts, so a failed request is repeated with the same numbering.
 */
#include "engine/net/relay.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vorby::net {
namespace {

/// How often a device with nothing to say asks what the others have said.
constexpr float kPollSeconds = 0.08f;
constexpr float kRetrySeconds = 0.5f;
constexpr float kRequestSeconds = 10;
/// By then the relay has given up on the device too.
constexpr float kLongestSilenceSeconds = 20;

// These end the line at once; other failures, such as a 500, are retried until the silence grows
// too long.
bool IsTurnedAway(int status) { return status == 401 || status == 403 || status == 404; }

RelayEvent ReadEvent(const Json& event) {
  using Kind = RelayEvent::Kind;
  const std::string kind = event["kind"].AsString();
  return {.kind = kind == "joined" ? Kind::Joined
                  : kind == "left" ? Kind::Left
                                   : Kind::Message,
          .from = event["from"].AsInt(kEveryone),
          .body = event["body"]};
}

}  // namespace

// Starting the silence from now gives the first request its full 20 seconds.
RelayTransport::RelayTransport(RelayTicket ticket) : ticket_(std::move(ticket)), answeredAt_(Now(Clock::Real)) {}

void RelayTransport::Send(ClientId to, Json body) {
  outbox_.push_back(Json::Object({{"to", to}, {"body", std::move(body)}}));
}

std::vector<RelayEvent> RelayTransport::Poll() {
  std::vector<RelayEvent> events;
  if (call_ && call_->done()) events = TakeReply(std::exchange(call_, std::nullopt)->response());
  // Measured from the last asking, not its reply: if an idle request took 0.1 seconds, the next
  // leaves at once.
  const float pause = failing_ ? kRetrySeconds : outbox_.empty() ? kPollSeconds : 0;
  if (!call_ && !lost_ && Now(Clock::Real) - askedAt_ >= pause) Ask();
  return events;
}

void RelayTransport::Ask() {
  // `first` numbers the outbox's front message: with 5 confirmed and 3 waiting, it is 5, and they
  // are 5 to 7.
  const Json exchange = Json::Object(
      {{"join_code", ticket_.joinCode}, {"received", received_}, {"first", sent_}, {"messages", Json::Array(outbox_)}});
  HttpRequest request = HttpRequest::PostJson(ticket_.url, exchange.Text());
  request.With("Authorization", "Bearer " + ticket_.token).timeoutSeconds = kRequestSeconds;
  call_ = http::Send(std::move(request));
  underWay_ = outbox_.size();
  askedAt_ = Now(Clock::Real);
}

std::vector<RelayEvent> RelayTransport::TakeReply(const HttpResponse& response) {
  const Json reply = Json::Parse(response.body).value_or(Json());
  // A successful status is not enough: a body without a list of events confirms nothing.
  failing_ = !response.ok() || !reply["events"].isArray();
  if (failing_) {
    log::Debug("The relay did not answer: {}", response.error);
    lost_ = IsTurnedAway(response.status) || Now(Clock::Real) - answeredAt_ > kLongestSilenceSeconds;
    return {};
  }
  answeredAt_ = Now(Clock::Real);
  // Send may have added more meanwhile: if the call carried 3 of what are now 5, the last 2 stay.
  outbox_.erase(outbox_.begin(), outbox_.begin() + underWay_);
  sent_ += underWay_;
  std::vector<RelayEvent> events;
  for (const Json& event : reply["events"].items()) events.push_back(ReadEvent(event));
  received_ += events.size();
  return events;
}

}  // namespace vorby::net
