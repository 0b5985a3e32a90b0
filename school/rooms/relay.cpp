#include "school/rooms/relay.h"

namespace vorby::school {
namespace {

constexpr int kEveryone = -1;

std::int64_t Count(const Json& request, const char* name) {
  const Json count = request.value(name, Json());
  if (!count.is_number_unsigned() || count > std::numeric_limits<int>::max()) throw BadField(name);
  return count;
}

}  // namespace

int Relay::Connect() {
  const int client = next_client_++;
  Announce("joined", client);
  mailboxes_[client];
  return client;
}

void Relay::Disconnect(int client) {
  mailboxes_.erase(client);
  Announce("left", client);
}

Json Relay::Exchange(int client, const Json& request) {
  const std::int64_t received = Count(request, "received");
  std::int64_t number = Count(request, "first");
  if (!request.contains("messages") || !request["messages"].is_array()) throw BadField("messages");

  Mailbox& own = mailboxes_.at(client);
  for (const Json& message : request["messages"]) {
    if (number++ < own.sent) continue;
    own.sent = number;
    Forward(client, message);
  }
  own.DropCollected(received);
  Json events = Json::array();
  for (const Event& event : own.events) events.push_back(*event.content);
  return {{"events", std::move(events)}};
}

void Relay::Mailbox::DropCollected(std::int64_t received) {
  for (; collected < received && !events.empty(); ++collected) {
    waiting_bytes[events.front().from] -= events.front().bytes;
    events.pop_front();
  }
}

void Relay::Announce(const char* kind, int client) {
  const auto content = std::make_shared<const Json>(Json{{"kind", kind}, {"from", client}});
  for (auto& entry : mailboxes_) entry.second.events.push_back({content, client});
}

void Relay::Forward(int from, const Json& message) {
  if (!message.contains("to") || !message.contains("body")) return;
  const Json& to = message["to"];
  const auto content =
      std::make_shared<const Json>(Json{{"kind", "message"}, {"from", from}, {"body", message["body"]}});
  const std::size_t bytes = content->dump().size();
  if (bytes > kMostMessageBytes) return;
  for (auto& [client, mailbox] : mailboxes_) {
    const bool addressed = client != from && (to == kEveryone || to == client);
    if (!addressed || mailbox.waiting_bytes[from] + bytes > kMostWaitingBytes) continue;
    mailbox.waiting_bytes[from] += bytes;
    mailbox.events.push_back({content, from, bytes});
  }
}

}  // namespace vorby::school
