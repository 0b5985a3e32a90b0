// Carries messages between the players of one room, in order and once each, however often a request is repeated.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>

#include "school/routes/reply.h"

namespace vorby::school {

/// One room's post office. It never reads a message, but it does say truly who sent it.
class Relay {
 public:
  /// A longer message is dropped.
  static constexpr std::size_t kMostMessageBytes = 80 * 1024;
  /// So is one to a client that has this much still to collect from the same sender.
  static constexpr std::size_t kMostWaitingBytes = 512 * 1024;

  /// Gives the next client id: the first, 0, is the host's. The others hear of both of these.
  int Connect();
  void Disconnect(int client);

  /// Takes the client's `messages`, numbered on from `first`, and gives its events after the number `received`.
  Json Exchange(int client, const Json& request);

 private:
  struct Event {
    std::shared_ptr<const Json> content;
    int from = 0;
    std::size_t bytes = 0;
  };
  struct Mailbox {
    std::deque<Event> events;
    std::int64_t collected = 0;                ///< Events that the client has said it has.
    std::int64_t sent = 0;                     ///< Messages taken from it.
    std::map<int, std::size_t> waiting_bytes;  ///< By sender.

    void DropCollected(std::int64_t received);
  };

  void Announce(const char* kind, int client);
  void Forward(int from, const Json& message);

  std::map<int, Mailbox> mailboxes_;
  int next_client_ = 0;
};

}  // namespace vorby::school
