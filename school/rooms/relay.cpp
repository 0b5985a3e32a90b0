#include "school/rooms/relay.h"

namespace vorby::school {
namespace {

constexpr int kEveryone = -1;
/// What keeping an event costs beyond its text: the text's own block, its count, and its place in each mailbox.
constexpr std::size_t kEventOverhead = 128;

std::int64_t Count(const Json& request, const char* name) {
  const Json count = request.value(name, Json());
  if (!count.is_number_unsigned() || count > std::numeric_limits<int>::max()) throw BadField(name);
  return count;
}

}  // namespace

int Relay::Connect(Time now) {
  const int client = next_client_++;
  Announce("joined", client);
  mailboxes_[client].came = now;
  return client;
}

void Relay::Disconnect(int client) {
  mailboxes_.erase(client);
  Announce("left", client);
}

Json Relay::Exchange(int client, const Json& request, Time now) {
  const std::int64_t received = Count(request, "received");
  std::int64_t number = Count(request, "first");
  if (!request.contains("messages") || !request["messages"].is_array()) throw BadField("messages");

  const auto found = mailboxes_.find(client);
  if (found == mailboxes_.end()) throw Refusal(Status::kForbidden, "You were gone too long: join the relay again.");
  Mailbox& own = found->second;
  own.came = now;
  own.DropCollected(received);
  CloseUncollected(now);
  for (const Json& message : request["messages"]) {
    if (number++ < own.sent) continue;
    own.sent = number;
    Forward(client, message);
  }
  Json events = Json::array();
  for (const Event& event : own.events) events.push_back(Json::parse(*event.content));
  return {{"events", std::move(events)}};
}

std::shared_ptr<const std::string> Relay::Hold(const Json& event) {
  auto text = std::make_unique<const std::string>(event.dump());
  const std::size_t bytes = text->size() + kEventOverhead;
  *held_bytes_ += bytes;
  held_in_all_ += bytes;
  return {text.release(), [held = held_bytes_, bytes](const std::string* done) {
            *held -= bytes;
            held_in_all_ -= bytes;
            delete done;
          }};
}

void Relay::CloseUncollected(Time now) {
  std::vector<int> closing;
  for (const auto& [client, mailbox] : mailboxes_) {
    if (!mailbox.events.empty() && now - mailbox.came > kLongestUncollected) closing.push_back(client);
  }
  for (const int client : closing) Disconnect(client);
}

void Relay::Mailbox::DropCollected(std::int64_t received) {
  for (; collected < received && !events.empty(); ++collected) {
    waiting_bytes[events.front().from] -= events.front().bytes;
    events.pop_front();
  }
}

void Relay::Announce(const char* kind, int client) {
  if (mailboxes_.empty()) return;
  const auto content = Hold(Json{{"kind", kind}, {"from", client}});
  for (auto& entry : mailboxes_) entry.second.events.push_back({content, client});
}

void Relay::Forward(int from, const Json& message) {
  if (!message.contains("to") || !message.contains("body")) return;
  const Json& to = message["to"];
  const Json event = {{"kind", "message"}, {"from", from}, {"body", message["body"]}};
  const std::size_t bytes = event.dump().size();
  if (bytes > kMostMessageBytes || held_bytes() + bytes > kMostRoomBytes || HeldInAll() + bytes > kMostHeldBytes)
    return;
  std::shared_ptr<const std::string> content;
  for (auto& [client, mailbox] : mailboxes_) {
    const bool addressed = client != from && (to == kEveryone || to == client);
    if (!addressed || mailbox.waiting_bytes[from] + bytes > kMostWaitingBytes) continue;
    if (!content) content = Hold(event);
    mailbox.waiting_bytes[from] += bytes;
    mailbox.events.push_back({content, from, bytes});
  }
}

}  // namespace vorby::school
