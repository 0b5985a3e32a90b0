/*
 * Keeps a mailbox of events for each client of a room and moves messages between them through
 * Exchange. Both directions are numbered: a client's messages count up in sent, and its events in
 * collected, so a repeated request neither forwards a message twice nor loses an event. Event
 * texts are shared between mailboxes and counted by Hold until the last holder lets go, and
 * Forward checks those counts before it adds more.
 */
#include "school/rooms/relay.h"

#include <fmt/format.h>

namespace vorby::school {
namespace {

constexpr int kEveryone = -1;

// Refuses a missing, negative or fractional number. The upper bound leaves ample room to count on
// in 64 bits.
std::int64_t Count(const Json& request, const char* name) {
  const Json count = request.value(name, Json());
  if (!count.is_number_unsigned() || count > std::numeric_limits<int>::max()) throw BadField(name);
  return count;
}

}  // namespace

int Relay::Connect(Time now) {
  const int client = next_client_++;
  // Comes before the mailbox exists, so that newcomers don't hear of their own arrival.
  Announce("joined", client);
  Mailbox& mailbox = mailboxes_[client];
  // Left at 0, came would make the mailbox look long abandoned as soon as it held an event.
  mailbox.came = mailbox.refilled = now;
  return client;
}

void Relay::Disconnect(int client) {
  mailboxes_.erase(client);
  Announce("left", client);
}

Relay::Post Relay::Post::Read(const Json& request) {
  Post post{.first = Count(request, "first"), .received = Count(request, "received")};
  if (!request.contains("messages") || !request["messages"].is_array()) throw BadField("messages");
  for (const Json& message : request["messages"]) {
    // Dropped, but counted, so that the numbering goes on.
    Message& kept = post.messages.emplace_back();
    if (!message.is_object() || !message.contains("to") || !message.contains("body")) continue;
    kept.body = message["body"].dump();
    // A body that is too long leaves the address null, which Exchange takes free of charge and
    // Forward ignores.
    if (kept.body.size() <= kMostMessageBytes) kept.to = message["to"];
  }
  return post;
}

std::string Relay::Reply(const std::vector<Held>& events) {
  std::size_t bytes = 0;
  for (const Held& event : events) bytes += event->size() + 1;
  std::string reply;
  reply.reserve(bytes + sizeof R"({"events":[]})");
  reply += R"({"events":[)";
  for (const Held& event : events) {
    if (&event != &events.front()) reply += ',';
    reply += *event;
  }
  reply += "]}";
  return reply;
}

std::vector<Relay::Held> Relay::Exchange(int client, const Post& post, Time now) {
  std::int64_t number = post.first;
  const auto found = mailboxes_.find(client);
  if (found == mailboxes_.end()) throw Refusal(Status::kForbidden, "You were gone too long: join the relay again.");
  Mailbox& own = found->second;
  // Must precede CloseUncollected, which could otherwise erase this very mailbox and leave own
  // dangling. Erasing other entries of the map doesn't disturb the reference.
  own.came = now;
  own.allowance = std::min<double>(kBurstBytes, own.allowance + kBytesPerSecond * double(now - own.refilled));
  own.refilled = now;
  own.DropCollected(post.received);
  CloseUncollected(now);
  for (const Post::Message& message : post.messages) {
    // With first 5 and sent 7, the messages numbered 5 and 6 were taken before and are skipped;
    // the third is forwarded and sent becomes 8.
    if (number < own.sent) {
      ++number;
      continue;
    }
    // What is dropped unread costs nothing.
    const double cost = message.to.is_null() ? 0 : double(message.body.size() + kEventOverhead);
    // What was taken before the refusal stays recorded in sent, so a full resend skips it. A full
    // allowance of 262144 covers the largest body kept, 81920 + 128 = 82048, so waiting long
    // enough lets any message through.
    if (cost > own.allowance) throw Refusal::TryAgainAfter(1, "You are sending too much: wait a moment.");
    own.allowance -= cost;
    own.sent = ++number;
    Forward(client, message);
  }
  std::vector<Held> events;
  events.reserve(own.events.size());
  // Events stay in the mailbox until a later request confirms them, so a lost reply can be given
  // again.
  for (const Event& event : own.events) events.push_back(event.content);
  return events;
}

Relay::Held Relay::Hold(std::string event) {
  auto text = std::make_unique<const std::string>(std::move(event));
  const std::size_t bytes = text->size() + kEventOverhead;
  *held_bytes_ += bytes;
  held_in_all_ += bytes;
  // The deleter holds its own share of the room's counter, not the relay itself, and takes off
  // exactly what was added above.
  return {text.release(), [held = held_bytes_, bytes](const std::string* done) {
            *held -= bytes;
            held_in_all_ -= bytes;
            delete done;
          }};
}

void Relay::CloseUncollected(Time now) {
  // Collected first, because Disconnect erases from the map being walked. An empty mailbox isn't
  // closed, however long its client stays away.
  std::vector<int> closing;
  for (const auto& [client, mailbox] : mailboxes_) {
    if (!mailbox.events.empty() && now - mailbox.came > kLongestUncollected) closing.push_back(client);
  }
  for (const int client : closing) Disconnect(client);
}

void Relay::Mailbox::DropCollected(std::int64_t received) {
  // With collected 4 and received 6, two events go. A number beyond what is queued stops at the
  // empty queue.
  for (; collected < received && !events.empty(); ++collected) {
    waiting_bytes[events.front().from] -= events.front().bytes;
    events.pop_front();
  }
}

void Relay::Announce(const char* kind, int client) {
  if (mailboxes_.empty()) return;
  const auto content = Hold(Json{{"kind", kind}, {"from", client}}.dump());
  // The notice's bytes stay 0, so it doesn't count towards what waits from that sender.
  for (auto& entry : mailboxes_) entry.second.events.push_back({content, client});
}

void Relay::Forward(int from, const Post::Message& message) {
  const Json& to = message.to;
  if (to.is_null()) return;
  std::string event = fmt::format(R"({{"kind":"message","from":{},"body":{}}})", from, message.body);
  // Measured before the text is moved away below, and with the wrapping, so a body just under the
  // limit can still be dropped here.
  const std::size_t bytes = event.size();
  if (bytes > kMostMessageBytes || held_bytes() + bytes > kMostRoomBytes || HeldInAll() + bytes > kMostHeldBytes)
    return;
  Held content;
  for (auto& [client, mailbox] : mailboxes_) {
    const bool addressed = client != from && (to == kEveryone || to == client);
    // The limit is for each pair of sender and recipient: one slow client misses the message while
    // the others get it.
    if (!addressed || mailbox.waiting_bytes[from] + bytes > kMostWaitingBytes) continue;
    // Made for the first recipient and shared by the rest, so a message that nobody can take is
    // never counted as held.
    if (!content) content = Hold(std::move(event));
    mailbox.waiting_bytes[from] += bytes;
    mailbox.events.push_back({content, from, bytes});
  }
}

}  // namespace vorby::school
