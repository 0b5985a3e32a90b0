// Carries messages between the players of one room, in order and once each, however often a request is repeated.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "school/common/dates.h"
#include "school/routes/reply.h"

namespace vorby::school {

/// One room's post office. It never reads a message, but it does say truly who sent it.
class Relay {
 public:
  /// A longer message is dropped.
  static constexpr std::size_t kMostMessageBytes = 80 * 1024;
  /// So is one to a client that has this much still to collect from the same sender.
  static constexpr std::size_t kMostWaitingBytes = 512 * 1024;
  /// And one that would take what a room holds, or what all rooms hold, beyond these. A message is held once, however
  /// many are to collect it.
  static constexpr std::size_t kMostRoomBytes = std::size_t{8} << 20;
  static constexpr std::size_t kMostHeldBytes = std::size_t{256} << 20;
  /// What one client may send a room, counting each message once with what holding it costs: a burst, such as a
  /// player's picture and the host's calls at the start of a race, and then so much a second. An exchange that brings
  /// more is refused (429) after what fits has been taken, so that the client sends the rest again a little later.
  static constexpr std::size_t kBurstBytes = 256 * 1024;
  static constexpr std::size_t kBytesPerSecond = 16 * 1024;
  /// What holding a message costs beyond its text: the text's own block, its count, and its place in each mailbox.
  static constexpr std::size_t kEventOverhead = 128;
  /// A client that has not come for what it was sent for longer has its mailbox closed, and the others hear that it
  /// left.
  static constexpr Time kLongestUncollected = 20;

  /// Gives the next client id: the first, 0, is the host's. The others hear of both of these.
  int Connect(Time now);
  void Disconnect(int client);

  /// An event as JSON text, shared by every mailbox that holds it.
  using Held = std::shared_ptr<const std::string>;

  /// What a client sends in one exchange, read before the room is taken, so that the room is held only briefly.
  struct Post {
    struct Message {
      Json to;
      std::string body;  ///< As JSON.
    };
    std::int64_t first = 0;     ///< How many messages it had sent before these.
    std::int64_t received = 0;  ///< How many events it has.
    std::vector<Message> messages;

    /// Throws a Refusal (400) for a request that is not one. Drops messages that are malformed or too long.
    static Post Read(const Json& request);
  };

  /// Takes the client's messages, numbered on from `first`, and gives its events after the number `received`.
  /// Throws a Refusal (403) once its mailbox has been closed, and (429) when they go beyond its allowance.
  std::vector<Held> Exchange(int client, const Post& post, Time now);
  /// The reply to an exchange that gave these events.
  static std::string Reply(const std::vector<Held>& events);

  /// The bytes of the messages and notices that wait to be collected, with what it costs to keep each.
  std::size_t held_bytes() const { return *held_bytes_; }
  static std::size_t HeldInAll() { return held_in_all_; }

 private:
  struct Event {
    Held content;
    int from = 0;
    std::size_t bytes = 0;
  };
  struct Mailbox {
    std::deque<Event> events;
    Time came = 0;                             ///< When the client last exchanged.
    std::int64_t collected = 0;                ///< Events that the client has said it has.
    std::int64_t sent = 0;                     ///< Messages taken from it.
    std::map<int, std::size_t> waiting_bytes;  ///< By sender.
    double allowance = kBurstBytes;            ///< What it may still send.
    Time refilled = 0;

    void DropCollected(std::int64_t received);
  };

  /// Counts the event as held until the last mailbox lets it go.
  Held Hold(std::string event);
  void Announce(const char* kind, int client);
  void Forward(int from, const Post::Message& message);
  void CloseUncollected(Time now);

  inline static std::atomic<std::size_t> held_in_all_ = 0;
  /// Shared with what it holds, which may outlive a move of the relay.
  std::shared_ptr<std::size_t> held_bytes_ = std::make_shared<std::size_t>(0);
  std::map<int, Mailbox> mailboxes_;
  int next_client_ = 0;
};

}  // namespace vorby::school
