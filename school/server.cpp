// HTTP and HTTPS in front of a School. A few threads watch every connection at once (epoll), and no thread waits on
// a client: a request is answered on a lane of worker threads once its head and body have come, and a connection
// that is slow to send a request, or idle when the service is full, is closed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gnutls/gnutls.h>
#include <linux/tcp.h>
#include <microhttpd.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "school/certificate/certificate.h"
#include "school/common/cores.h"
#include "school/common/text.h"
#include "school/routes/form.h"
#include "school/routes/reply.h"
#include "school/routes/routes.h"
#include "school/school.h"
#include "school/static_files.h"

namespace vorby::school {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// They only wait on sockets, so a few serve thousands of connections.
constexpr unsigned kSocketThreads = 4;
/// Far more than a browser or the game sends.
constexpr std::size_t kMostHeaders = 64;
constexpr std::size_t kMostHeaderBytes = 32 * 1024;
/// Of a body that is too long: beyond this the connection is closed with no reply.
constexpr std::size_t kMostDropped = 4 * kMaxBodyBytes;
/// What the library may hold of one connection: its request head and what it has read ahead.
constexpr std::size_t kConnectionMemory = 64 * 1024;
/// A connection must send a whole request head this soon after it opens, or after the reply before: the game sends
/// its heads at once, and a connection that trickles one, or sits idle, makes room for others.
constexpr Clock::duration kHeadDeadline = std::chrono::seconds(10);
/// And the whole body this soon after the head.
constexpr Clock::duration kBodyDeadline = std::chrono::seconds(30);
/// For a client that stops reading a reply.
constexpr unsigned kQuietSeconds = 30;
constexpr Clock::duration kSweepInterval = std::chrono::milliseconds(250);
/// A connection on which a request has begun to come, when its deadline for a head passes or room is made, has this
/// much longer to finish the head: it is not idle, and the game sends a head at once.
constexpr Clock::duration kArriving = std::chrono::seconds(2);
/// What the bodies of senders who show no token that the service knows may hold at once, together and from one
/// address: a sign-in's form is a few hundred bytes, so a school's signing in at once takes a small part of either.
constexpr std::size_t kStrangersBytes = std::size_t{32} << 20;
constexpr std::size_t kStrangersBytesPerAddress = std::size_t{2} << 20;
constexpr unsigned kQuickThreadsPerCore = 4;
/// Of one signed-in sender's requests, how many are worked at once: a pupil's game sends one or two at a time.
constexpr std::size_t kMostRunningPerSender = 2;
constexpr unsigned kLeastQuickThreads = 16;
/// Of the sign-ins that ended one after another while others waited, how many give the rate at which they end.
constexpr std::size_t kPaceSamples = 128;
/// A sign-in is taken only if it would be answered within this share of the game's time. So one taken is answered in
/// time even if the rate at which sign-ins end was judged several times too fast, or the machine's other work takes
/// its cores meanwhile: it is not left to wait and then be refused. The queue still holds seconds of hashing, enough
/// to keep every core busy while those told to come back arrive.
constexpr double kAdmitShare = 0.25;
/// Of the time until a refused sign-in's turn, the share that it is told to wait. The game comes back within a fifth
/// of the time told, so before its turn, and is told again if it must; one that came after it would leave cores idle,
/// and the rate at which sign-ins end, on which the turn is reckoned, changes as others take the machine's cores.
constexpr double kToldShare = 0.8;

enum class Phase {
  kWaiting,    ///< For a request head, after opening or after a reply.
  kReading,    ///< The request's body.
  kAnswering,  ///< On a lane, or sending its reply.
};

/// One request on its way through.
struct Exchange {
  Request request;
  std::string path;  ///< Decoded, for the static files.
  bool head_read = false;
  std::size_t received = 0;          ///< Of its body.
  std::size_t most = kMaxBodyBytes;  ///< Of its body that is kept; a longer one is refused.
  bool chunked = false;
  bool refused_early = false;  ///< Its refusal has been sent while its body came.
  bool handed_on = false;
  Clock::time_point begun_at;  ///< When its first line came.
  Clock::time_point head_at;
  std::optional<Response> answer;  ///< Set by a lane, before the connection is resumed.
};

/// A connection closed or refused by the service, and why.
struct Closing {
  std::string address;
  const char* reason;
};
using Closings = std::vector<Closing>;

/// Whether the client has closed its side, and so will read no reply.
bool HasGone(int socket) {
  pollfd watch{.fd = socket, .events = POLLRDHUP};
  return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// Of the bytes that have come on a TCP socket, read or not; 0 where the system does not say. The system counts the
/// client's closing its side as one, and that is left out.
std::uint64_t BytesCome(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  const bool told = getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
                    size >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received;
  if (!told) return 0;
  return info.tcpi_bytes_received - (info.tcpi_bytes_received > 0 && HasGone(socket) ? 1 : 0);
}

/// Of those, the bytes not yet read.
std::uint64_t Unread(int socket) {
  int unread = 0;
  return ioctl(socket, FIONREAD, &unread) == 0 && unread > 0 ? static_cast<std::uint64_t>(unread) : 0;
}

/// Every open connection, for deadlines and for fair shares of the room.
class Connections {
 public:
  Connections(std::size_t most, Clock::duration slow_body)
      : most_(most), share_(std::max<std::size_t>(1, most / 4)), slow_body_(slow_body) {}

  /// Told to a stranger's request that finds no room for its body: by then the slow ones can be closed.
  Time BodyRoomSeconds() const {
    return std::max<Time>(1, std::chrono::ceil<std::chrono::seconds>(slow_body_).count());
  }

  /// Whether a connection from `address` may open now. When the service, or the address's share, is full, the
  /// connection that has waited longest for a request is closed to make room; with none waiting, the new one is
  /// refused. Adds to `closings` what it closed or refused.
  bool Admit(const std::string& address, Closings& closings) {
    const std::lock_guard lock(mutex_);
    if (Count(address) >= share_ && !ShedOneWaiting(&address, closings)) {
      closings.push_back({address, "refused: the address holds its share of the connections"});
      return false;
    }
    if (open_.size() - shed_ < most_ || ShedOneWaiting(nullptr, closings)) return true;
    closings.push_back({address, "refused: the service is full"});
    return false;
  }

  void Opened(MHD_Connection* connection, int socket, std::string address) {
    const std::lock_guard lock(mutex_);
    ++per_address_[address];
    Peer& peer = open_[connection];
    peer.socket = socket;
    peer.address = std::move(address);
    peer.since = Clock::now();
  }

  /// The connection's request has been answered, or has failed: it waits for the next.
  void Ended(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end()) return;
    Peer& peer = found->second;
    Release(peer);
    peer.phase = Phase::kWaiting;
    peer.since = Clock::now();
    peer.coming_since.reset();
    // Whatever has come so far belongs to the request that ended, such as the rest of a body that was refused: a reply
    // is sent before the next request comes, unless the client sends without waiting, and then the library reads it
    // and names it at once.
    peer.received_before = BytesCome(peer.socket);
  }

  /// Adds to `closings` a request that the library refused itself, with a reply of its own, before this service saw
  /// its head: its line had come, and the rest did not.
  void Closed(MHD_Connection* connection, Closings& closings) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end()) return;
    if (found->second.shed) --shed_;
    Release(found->second);
    const Exchange* exchange = found->second.exchange.get();
    if (!found->second.shed && exchange && !exchange->head_read) {
      closings.push_back(
          {found->second.address, "closed: the request head was too large or malformed, or left unsent"});
    }
    const auto count = per_address_.find(found->second.address);
    if (--count->second == 0) per_address_.erase(count);
    open_.erase(found);
  }

  /// A fresh exchange for the connection's next request. It lives as long as the connection, since the library does
  /// not say when a request that it refused itself has ended.
  Exchange& Begin(MHD_Connection* connection, const char* target) {
    const std::lock_guard lock(mutex_);
    std::unique_ptr<Exchange>& exchange = open_[connection].exchange;
    exchange = std::make_unique<Exchange>();
    exchange->request.target = target;
    exchange->begun_at = Clock::now();
    std::optional<Clock::time_point>& coming_since = open_[connection].coming_since;
    if (!coming_since) coming_since = exchange->begun_at;
    return *exchange;
  }

  /// Moves the connection's request on, unless the connection has been closed here: then nothing more of it may be
  /// done, since its reply could not be sent, and its client, given none, may safely send it again.
  [[nodiscard]] bool Enter(MHD_Connection* connection, Phase phase) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end() || found->second.shed) return false;
    found->second.phase = phase;
    found->second.since = Clock::now();
    return true;
  }

  /// Counts `bytes` of a body from a sender who shows no known token, until its request ends. When the address's share
  /// of what strangers may hold, or the whole of it, is full, the stranger's body that has been coming longest, of that
  /// address or of the address holding most, is closed to make room if it is slower than any client would be. Gives
  /// whether there was room, having counted nothing where there was not; adds to `closings` what it closed.
  bool HoldForStranger(MHD_Connection* connection, std::size_t bytes, Closings& closings) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(connection);
    if (found == open_.end()) return false;
    Peer& peer = found->second;
    while (HeldBy(peer.address) + bytes > kStrangersBytesPerAddress) {
      if (!ShedOneSlowBody(&peer.address, closings)) return false;
    }
    while (held_ + bytes > kStrangersBytes) {
      if (!ShedOneSlowBody(nullptr, closings)) return false;
    }
    peer.held = bytes;
    peer.held_since = Clock::now();
    held_ += bytes;
    held_per_address_[peer.address] += bytes;
    return true;
  }

  /// Closes the connections that have missed their deadline for a head or a body, and gives them.
  Closings Sweep() {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    Closings closings;
    for (auto& [connection, peer] : open_) {
      if (peer.shed) continue;
      if (peer.phase == Phase::kWaiting && now - peer.since > kHeadDeadline && !Arriving(peer, now)) {
        Shed(peer);
        // A browser keeps a connection open after its last request, for the next: that is no fault.
        closings.push_back({peer.address, !peer.exchange      ? "closed: no request in time"
                                          : peer.coming_since ? "closed: no whole request head in time"
                                                              : "closed: idle since its last reply"});
      } else if (peer.phase == Phase::kReading && now - peer.since > kBodyDeadline) {
        Shed(peer);
        closings.push_back({peer.address, "closed: no whole body in time"});
      }
    }
    return closings;
  }

 private:
  struct Peer {
    int socket = -1;
    std::string address;
    Phase phase = Phase::kWaiting;
    Clock::time_point since;
    /// The bytes that had come on it when its last request ended.
    std::uint64_t received_before = 0;
    /// When its next request was first seen to come.
    std::optional<Clock::time_point> coming_since;
    bool shed = false;
    std::unique_ptr<Exchange> exchange;
    /// Of what strangers may hold, what its request's body counts for, and since when.
    std::size_t held = 0;
    Clock::time_point held_since;
  };

  std::size_t HeldBy(const std::string& address) const {
    const auto found = held_per_address_.find(address);
    return found == held_per_address_.end() ? 0 : found->second;
  }

  void Release(Peer& peer) {
    if (peer.held == 0) return;
    held_ -= peer.held;
    const auto count = held_per_address_.find(peer.address);
    if ((count->second -= peer.held) == 0) held_per_address_.erase(count);
    peer.held = 0;
  }

  /// Of the strangers' bodies that are still coming and are slower than any client would be, the one of `address`
  /// that began longest ago; or, when it is null, that of the address holding most.
  bool ShedOneSlowBody(const std::string* address, Closings& closings) {
    const Clock::time_point now = Clock::now();
    Peer* chosen = nullptr;
    std::size_t chosen_held = 0;
    for (auto& [connection, peer] : open_) {
      if (peer.held == 0 || peer.shed || peer.phase != Phase::kReading || now - peer.held_since < slow_body_) continue;
      if (address && peer.address != *address) continue;
      const std::size_t held = address ? 0 : HeldBy(peer.address);
      if (!chosen || held > chosen_held || (held == chosen_held && peer.held_since < chosen->held_since)) {
        chosen = &peer;
        chosen_held = held;
      }
    }
    if (!chosen) return false;
    Shed(*chosen);
    closings.push_back({chosen->address, "closed: its body was coming too slowly, to make room"});
    return true;
  }

  std::size_t Count(const std::string& address) const {
    const auto found = per_address_.find(address);
    return found == per_address_.end() ? 0 : found->second;
  }

  /// The socket stays open for the library to close, so that its number is not reused under it.
  void Shed(Peer& peer) {
    if (peer.shed) return;
    shutdown(peer.socket, SHUT_RDWR);
    peer.shed = true;
    ++shed_;
    Release(peer);
  }

  /// Whether a request began to come on it lately, though the library may not yet have handed over its head. Any byte
  /// that has come since its last request ended counts, whether the library has read it or not: the library reads
  /// a head before it names the request, and a connection closed then would lose the reply to a request that is
  /// answered all the same.
  static bool Arriving(Peer& peer, Clock::time_point now) {
    if (!peer.coming_since && (BytesCome(peer.socket) > peer.received_before || Unread(peer.socket) > 0)) {
      peer.coming_since = now;
    }
    return peer.coming_since && now - *peer.coming_since < kArriving;
  }

  /// The one of `address` that has waited longest; or, when it is null, that of the address holding most. Passes
  /// over a few on which a request is arriving.
  bool ShedOneWaiting(const std::string* address, Closings& closings) {
    constexpr int kChoices = 4;
    const Clock::time_point now = Clock::now();
    std::vector<Peer*> arriving;
    for (int choice = 0; choice < kChoices; ++choice) {
      Peer* chosen = nullptr;
      std::size_t chosen_count = 0;
      for (auto& [connection, peer] : open_) {
        if (peer.phase != Phase::kWaiting || peer.shed || (address && peer.address != *address)) continue;
        if (std::find(arriving.begin(), arriving.end(), &peer) != arriving.end()) continue;
        const std::size_t count = address ? 0 : Count(peer.address);
        if (!chosen || count > chosen_count || (count == chosen_count && peer.since < chosen->since)) {
          chosen = &peer;
          chosen_count = count;
        }
      }
      if (!chosen) return false;
      if (Arriving(*chosen, now)) {
        arriving.push_back(chosen);
        continue;
      }
      Shed(*chosen);
      closings.push_back({chosen->address, "closed while waiting, to make room"});
      return true;
    }
    return false;
  }

  const std::size_t most_;
  const std::size_t share_;
  const Clock::duration slow_body_;
  std::mutex mutex_;
  std::unordered_map<MHD_Connection*, Peer> open_;
  std::unordered_map<std::string, std::size_t> per_address_;
  std::size_t shed_ = 0;  ///< Closed here, and not yet by the library.
  std::size_t held_ = 0;  ///< Of strangers' bodies.
  std::unordered_map<std::string, std::size_t> held_per_address_;
};

/// Threads that take jobs in turn from the queues of their senders, so that a sender who sends many at once waits
/// for his own and not the others for his. A limited sender also has only a few of his jobs worked at once, so that
/// the cores go round.
class Lane {
 public:
  /// `name` is what a list of the process's threads shows for each, at most 15 letters.
  Lane(unsigned threads, const char* name, std::size_t most_running_per_sender)
      : most_running_(most_running_per_sender) {
    for (unsigned i = 0; i < threads; ++i) {
      threads_.emplace_back(&Lane::Work, this);
      pthread_setname_np(threads_.back().native_handle(), name);
    }
  }

  ~Lane() { Stop(); }

  /// Does every job already queued, and takes no more.
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    has_work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

  /// A job, and what to do instead if it cannot start in time.
  struct Job {
    std::function<void()> run;
    std::function<void()> refuse;
    Clock::time_point start_by = Clock::time_point::max();
    std::uint64_t order = 0;
  };

  /// False once it has stopped. `limited` gives the sender only a few threads at once.
  bool Add(const std::string& sender, bool limited, Job job) {
    {
      const std::lock_guard lock(mutex_);
      if (closing_) return false;
      Sender& own = senders_[sender];
      own.limited = own.limited || limited;
      job.order = next_order_++;
      own.jobs.push_back(std::move(job));
      ++busy_;
      Queue(sender, own);
    }
    has_work_.notify_one();
    return true;
  }

  /// Jobs queued or running.
  std::size_t busy() const {
    const std::lock_guard lock(mutex_);
    return busy_;
  }

  std::size_t threads() const { return std::max<std::size_t>(1, threads_.size()); }

  /// Takes out the waiting jobs that, with one job ending every `interval`, would not start by their time, in the
  /// order in which they came, and refuses them.
  void RefuseLate(Clock::duration interval) {
    std::vector<Job> late;
    {
      const std::lock_guard lock(mutex_);
      std::vector<std::pair<std::uint64_t, std::string>> waiting;
      std::size_t ahead = 0;
      for (const auto& [name, sender] : senders_) {
        ahead += sender.running;
        for (const Job& job : sender.jobs) waiting.emplace_back(job.order, name);
      }
      std::sort(waiting.begin(), waiting.end());
      const Clock::time_point now = Clock::now();
      for (const auto& place : waiting) {
        std::deque<Job>& jobs = senders_.at(place.second).jobs;
        const auto job =
            std::find_if(jobs.begin(), jobs.end(), [&](const Job& each) { return each.order == place.first; });
        const std::size_t to_end = ahead + 1 > threads() ? ahead + 1 - threads() : 0;
        const Clock::time_point start = now + interval * static_cast<long>(to_end);
        if (start <= job->start_by || !job->refuse) {
          ++ahead;
          continue;
        }
        late.push_back(std::move(*job));
        jobs.erase(job);
        --busy_;
      }
    }
    for (Job& job : late) job.refuse();
  }

 private:
  struct Sender {
    std::deque<Job> jobs;
    std::size_t running = 0;
    bool limited = false;
    bool in_turn = false;
  };

  /// Puts the sender in the turn, if it has a job and may run another.
  void Queue(const std::string& name, Sender& sender) {
    if (sender.in_turn || sender.jobs.empty() || (sender.limited && sender.running >= most_running_)) return;
    sender.in_turn = true;
    turn_.push_back(name);
  }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      has_work_.wait(lock, [this] { return !turn_.empty() || (closing_ && busy_ == 0); });
      if (turn_.empty()) return;
      const std::string name = std::move(turn_.front());
      turn_.pop_front();
      Sender& sender = senders_.at(name);
      sender.in_turn = false;
      if (sender.jobs.empty()) {  // Its jobs were refused as late.
        if (sender.running == 0) senders_.erase(name);
        continue;
      }
      const Job job = std::move(sender.jobs.front());
      sender.jobs.pop_front();
      ++sender.running;
      Queue(name, sender);
      lock.unlock();
      job.run();
      lock.lock();
      Sender& after = senders_.at(name);
      --after.running;
      --busy_;
      const bool had_turn = after.in_turn;
      Queue(name, after);
      if (after.jobs.empty() && after.running == 0) senders_.erase(name);
      if (!had_turn && !turn_.empty()) has_work_.notify_one();
      if (closing_ && busy_ == 0) has_work_.notify_all();
    }
  }

  const std::size_t most_running_;
  mutable std::mutex mutex_;
  std::condition_variable has_work_;
  std::unordered_map<std::string, Sender> senders_;
  std::deque<std::string> turn_;
  std::size_t busy_ = 0;
  std::uint64_t next_order_ = 0;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

/// The local port of a TCP socket; 0 for any other file.
int LocalPort(int socket) {
  sockaddr_in6 address{};  // Its port lies where that of an IPv4 address does.
  socklen_t size = sizeof address;
  const bool named = getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
                     (address.sin6_family == AF_INET || address.sin6_family == AF_INET6);
  return named ? ntohs(address.sin6_port) : 0;
}

/// Such as "10.0.0.5" or "::1".
std::string AddressText(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address == nullptr) return "";
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  }
  return text;
}

/// The PEM file that `what` names, such as "the certificate".
std::string ReadFile(const std::string& path, std::string_view what) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file || text.str().empty()) {
    throw Error(fmt::format("Cannot read {}, {}: check the name, or make both files with \"vorby-school certificate\".",
                            what, path));
  }
  return text.str();
}

/// Lets the process hold as many connections as its hard limit allows; gives that limit.
std::size_t RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  return limit.rlim_cur;
}

/// A listening socket on `address` and `port`, with a queue long enough for a class that connects at once.
int Listen(const std::string& address, int port) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  const std::string error = fmt::format("Cannot listen on {} port {}.", address, port);
  if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0) throw Error(error);
  int listener = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // Not SO_REUSEPORT, under which a second service would silently share the port.
  const int yes = 1;
  const bool listening = listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                         bind(listener, found->ai_addr, found->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0;
  freeaddrinfo(found);
  if (!listening) {
    if (listener >= 0) close(listener);
    throw Error(error);
  }
  return listener;
}

Response Refused(Status status, std::string_view why) {
  Response refusal = Refusal(status, std::string(why)).Reply();
  refusal.headers["Connection"] = "close";  // What follows on the connection cannot be trusted to begin a request.
  return refusal;
}

using HeaderList = std::vector<std::pair<std::string, std::string>>;

HeaderList HeadersOf(MHD_Connection* connection) {
  HeaderList headers;
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* into, MHD_ValueKind, const char* name, const char* value) {
        static_cast<HeaderList*>(into)->emplace_back(name, value ? value : "");
        return MHD_YES;
      },
      &headers);
  return headers;
}

/// Why a request is refused before it is read, with a status.
struct Fault {
  Status status;
  const char* why;
};

/// How a request's body comes, as its head says.
struct Framing {
  std::optional<Fault> fault;
  std::size_t length = 0;  ///< As given; 0 for none or a chunked body.
  bool chunked = false;
};

/// A request whose length is told in two ways, or twice differently, could be read one way here and another way by a
/// proxy in front. One with too many headers, or a body too long for any route, is not read further.
Framing FramingOf(const HeaderList& headers, std::string_view method) {
  std::size_t header_bytes = 0;
  std::vector<std::string> lengths;
  bool chunked = false;
  for (const auto& [name, value] : headers) {
    header_bytes += name.size() + value.size();
    if (EqualIgnoringCase(name, "Content-Length")) lengths.push_back(value);
    if (EqualIgnoringCase(name, "Transfer-Encoding")) chunked = true;
  }
  if (headers.size() > kMostHeaders || header_bytes > kMostHeaderBytes) {
    return {Fault{Status::kHeadersTooLarge, "The request has too many headers."}};
  }
  const bool conflicting = std::any_of(lengths.begin(), lengths.end(), [&](auto& each) { return each != lengths[0]; });
  if (conflicting || (!lengths.empty() && chunked)) {
    return {Fault{Status::kMalformed, "The request's length is given more than once."}};
  }
  if (lengths.empty()) return {.chunked = chunked};
  const std::string& length = lengths[0];
  if (length.empty() || !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {Fault{Status::kMalformed, "The request's length is not a number."}};
  }
  // No route reads a body of these, which are refused before it comes; another is read, and dropped if too long.
  const bool body_unread = method == "GET" || method == "HEAD" || method == "OPTIONS";
  const std::size_t most = body_unread ? kMaxBodyBytes : kMostDropped;
  if (length.size() > std::to_string(most).size() || std::stoull(length) > most) {
    return {Fault{Status::kTooLarge, "The request is too large."}};
  }
  return {.length = static_cast<std::size_t>(std::stoull(length))};
}

/// Sends a refusal before the request's body has all come, which the library does only once it has: the connection
/// is then closed for writing, and what more comes is read and dropped until the client closes it or the service does.
void SendWhileTheBodyComes(MHD_Connection* connection, const Response& response) {
  std::string text = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", response.status,
                                 MHD_get_reason_phrase_for(response.status), response.body.size());
  for (const auto& [name, value] : response.headers) {
    if (!EqualIgnoringCase(name, "Content-Length") && !EqualIgnoringCase(name, "Connection")) {
      text += fmt::format("{}: {}\r\n", name, value);
    }
  }
  text += "\r\n" + response.body;
  const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
  const MHD_ConnectionInfo* tls = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_GNUTLS_SESSION);
  if (tls && tls->tls_session) {
    const auto session = static_cast<gnutls_session_t>(tls->tls_session);
    gnutls_record_send(session, text.data(), text.size());
    gnutls_bye(session, GNUTLS_SHUT_WR);
  } else {
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
  }
  shutdown(socket, SHUT_WR);
}

MHD_Result Send(MHD_Connection* connection, const Response& response) {
  MHD_Response* reply = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                        MHD_RESPMEM_MUST_COPY);
  if (reply == nullptr) return MHD_NO;
  for (const auto& [name, value] : response.headers) {
    if (!EqualIgnoringCase(name, "Content-Length")) MHD_add_response_header(reply, name.c_str(), value.c_str());
  }
  const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
  MHD_destroy_response(reply);
  return queued;
}

}  // namespace

bool IsLoopback(const std::string& address) {
  in_addr four{};
  if (inet_pton(AF_INET, address.c_str(), &four) == 1) return ntohl(four.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return address == "::1" || address == "localhost";
}

struct Server::State {
  State(School& serving, const ServerOptions& options, std::size_t most_connections)
      : school(serving),
        on_network(!IsLoopback(options.address)),
        answer_within(options.answer_within),
        connections(most_connections, options.slow_body),
        // Twice the cores that hash at once, so that the cores go on hashing while a sign-in waits for the database.
        hashing(2 * Cores(), "school-hashing", kMostRunningPerSender),
        // An upload spends most of its time waiting for its commit to reach the disk, and all that wait together
        // share one: the more threads wait at once, the fewer times the disk is flushed.
        quick(std::max(kLeastQuickThreads, kQuickThreadsPerCore * Cores()), "school-quick", kMostRunningPerSender) {}

  /// Each callback of the library comes with the State as its first argument.
  static State& Of(void* state) { return *static_cast<State*>(state); }

  static MHD_Result Admit(void* state, const sockaddr* address, socklen_t) {
    Closings closings;
    const bool admitted = Of(state).connections.Admit(AddressText(address), closings);
    Of(state).Log(closings);
    return admitted ? MHD_YES : MHD_NO;
  }

  void Log(const Closings& closings) {
    for (const Closing& closing : closings) school.LogRefusal({.address = closing.address}, 0, closing.reason);
  }

  /// Refuses a request that no route will answer, and logs why.
  Response Refuse(const Request& request, Status status, std::string_view why) {
    school.LogRefusal(request, static_cast<int>(status), why);
    return Refused(status, why);
  }

  static void Notice(void* state, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    Connections& connections = Of(state).connections;
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      Closings closings;
      connections.Closed(connection, closings);
      return Of(state).Log(closings);
    }
    const MHD_ConnectionInfo* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const MHD_ConnectionInfo* client = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    connections.Opened(connection, socket->connect_fd, AddressText(client ? client->client_addr : nullptr));
  }

  /// Starts each request's exchange, with its target as it was sent.
  static void* Begin(void* state, const char* target, MHD_Connection* connection) {
    return &Of(state).connections.Begin(connection, target);
  }

  static void End(void* state, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    Of(state).connections.Ended(connection);
  }

  static MHD_Result Serve(void* state, MHD_Connection* connection, const char* path, const char* method, const char*,
                          const char* upload, std::size_t* upload_size, void** context) {
    return Of(state).Serve(connection, path, method, upload, upload_size, *static_cast<Exchange*>(*context));
  }

  MHD_Result Serve(MHD_Connection* connection, const char* path, const char* method, const char* upload,
                   std::size_t* upload_size, Exchange& exchange) {
    if (exchange.answer) return Send(connection, *exchange.answer);
    if (!exchange.head_read) return ReadHead(connection, path, method, exchange);
    if (*upload_size > 0) {
      // The rest of a long body is read and dropped, so that its sender gets to hear the refusal, up to a point.
      exchange.received += *upload_size;
      if (exchange.received > kMostDropped) {
        school.LogRefusal(exchange.request, 0, "closed: the body is far too large");
        return MHD_NO;
      }
      if (exchange.received <= exchange.most) exchange.request.body.append(upload, *upload_size);
      *upload_size = 0;
      // A chunked body may never end, so it is refused as soon as it is too long.
      if (exchange.chunked && exchange.received > exchange.most && !exchange.refused_early) {
        exchange.refused_early = true;
        SendWhileTheBodyComes(connection, Refuse(exchange.request, Status::kTooLarge, "The request is too large."));
      }
      return MHD_YES;
    }
    if (exchange.refused_early) return MHD_NO;
    if (exchange.received > exchange.most) {
      return Send(connection, Refuse(exchange.request, Status::kTooLarge, "The request is too large."));
    }
    if (exchange.handed_on) return MHD_YES;  // Woken with nothing to send yet.
    return HandOn(connection, exchange);
  }

  MHD_Result ReadHead(MHD_Connection* connection, const char* path, const char* method, Exchange& exchange) {
    exchange.head_read = true;
    exchange.head_at = Clock::now();
    if (!connections.Enter(connection, Phase::kReading)) return MHD_NO;
    Request& request = exchange.request;
    request.method = method;
    const MHD_ConnectionInfo* client = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    request.address = AddressText(client ? client->client_addr : nullptr);
    const HeaderList headers = HeadersOf(connection);
    const Framing framing = FramingOf(headers, method);
    if (framing.fault) return Send(connection, Refuse(request, framing.fault->status, framing.fault->why));
    request.headers.insert(headers.begin(), headers.end());
    request.from_network = on_network;
    exchange.path = path;
    return AdmitBody(connection, framing, exchange);
  }

  /// Until the sender is known, its body is held to what a sign-in or a feedback form needs, and counted against what
  /// strangers may hold together: a body that comes slowly holds its memory until its deadline. A pupil's own sends up
  /// to kMaxBodyBytes. A chunked body, whose length is not told, is counted as the longest that it may be.
  MHD_Result AdmitBody(MHD_Connection* connection, const Framing& framing, Exchange& exchange) {
    const std::size_t coming = framing.chunked ? kMostStrangerBodyBytes : framing.length;
    exchange.chunked = framing.chunked;
    if (coming == 0) return MHD_YES;
    Request& request = exchange.request;
    const bool long_body = framing.chunked || coming > kMostStrangerBodyBytes;
    if (long_body && school.KnowsSender(request)) return MHD_YES;
    exchange.most = kMostStrangerBodyBytes;
    if (coming > kMostStrangerBodyBytes) {
      // A token that has ended is told so, for the game to sign in again and send it anew.
      if (!BearerToken(request).empty()) {
        return Send(connection, Refuse(request, Status::kUnauthorised, "The sign-in was not recognised."));
      }
      return Send(connection,
                  Refuse(request, Status::kTooLarge, "The request is too large to come before signing in."));
    }
    Closings closings;
    const bool held = connections.HoldForStranger(connection, coming, closings);
    Log(closings);
    if (held || (!long_body && school.KnowsSender(request))) return MHD_YES;
    // A sign-in is told that the school is busy as when its hash must wait, for the game to try again by itself.
    const bool signing_in = school.Hashes(request);
    school.LogRefusal(request, static_cast<int>(signing_in ? Status::kTooMany : Status::kUnavailable),
                      "busy: strangers' bodies fill their room");
    Response busy =
        signing_in ? Busy(Seconds(connections.BodyRoomSeconds()))
                   : Refusal::Unavailable(connections.BodyRoomSeconds(), "The school service is busy: try again soon.")
                         .Reply();
    busy.headers["Connection"] = "close";
    return Send(connection, busy);
  }

  /// Has a lane answer the request, and wakes the connection when it has. A hash that could not be done before the
  /// game gives up is refused at once, and one whose client has gone is not done.
  MHD_Result HandOn(MHD_Connection* connection, Exchange& exchange) {
    if (!connections.Enter(connection, Phase::kAnswering)) return MHD_NO;
    exchange.handed_on = true;
    const bool hashes = school.Hashes(exchange.request);
    if (hashes) {
      CameBack(exchange.request);
      // One that a core is free for starts at once, and waiting could only answer it later: it is taken however
      // slowly the last sign-ins went, or a machine that grew busy would refuse every one, and hash none by which to
      // learn that it has room again.
      const std::size_t ahead = hashing.busy();
      const Clock::duration wait = Interval() * static_cast<long>(ahead + 1);
      if (ahead >= Cores() && wait > std::chrono::duration_cast<Clock::duration>(answer_within * kAdmitShare)) {
        return Send(connection,
                    TurnAway(exchange.request, fmt::format("busy: {:.1f} s of sign-ins ahead", Seconds(wait).count())));
      }
    }
    if (!hashes) {
      // What only reads is answered here and now: handing it to a lane and back costs more than the read itself.
      // A file is read in a lane, since it can be large.
      std::optional<Response> answer = chain ? CertificatePage(exchange.path, exchange.request, *chain) : std::nullopt;
      if (!answer && !(files && files->Holds(exchange.path))) answer = school.HandleReading(exchange.request);
      if (answer) {
        exchange.answer = std::move(*answer);
        return Send(connection, *exchange.answer);
      }
    }
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    MHD_suspend_connection(connection);
    Lane& lane = hashes ? hashing : quick;
    const std::string sender = school.SenderOf(exchange.request);
    Lane::Job job;
    if (hashes) {
      // Refused as soon as the sign-ins ahead of it are seen to leave it too little time, not when its time is up.
      job.start_by = exchange.head_at + answer_within - HashTime();
      job.refuse = [this, connection, &exchange] {
        exchange.answer = TurnAway(exchange.request, "busy: the sign-ins ahead took longer");
        MHD_resume_connection(connection);
      };
    }
    job.run = [this, connection, &exchange, socket, hashes] {
      const bool late = hashes && Clock::now() - exchange.head_at > answer_within;
      if (late) {
        exchange.answer = TurnAway(exchange.request, "busy: waited too long to be answered");
      } else if (hashes && HasGone(socket)) {
        school.LogRefusal(exchange.request, static_cast<int>(Status::kTooMany), "the client has gone");
        exchange.answer = Busy(Seconds(1));
      } else {
        std::optional<Response> file = AnswerFile(exchange);
        exchange.answer = file ? std::move(*file) : school.Handle(exchange.request);
        if (hashes) Ended();
      }
      MHD_resume_connection(connection);
    };
    const bool added = lane.Add(sender.empty() ? exchange.request.address : sender, !sender.empty(), std::move(job));
    if (!added) {
      exchange.answer = Refuse(exchange.request, Status::kUnavailable, "The school service is stopping.");
      MHD_resume_connection(connection);
    }
    return MHD_YES;
  }

  /// The certificate's page or a file of the game, if the request is for one.
  std::optional<Response> AnswerFile(const Exchange& exchange) const {
    std::optional<Response> file = chain ? CertificatePage(exchange.path, exchange.request, *chain) : std::nullopt;
    if (!file && files) file = files->Serve(exchange.path, exchange.request);
    return file;
  }

  /// Says so, for the game to try again by itself after the wait, as against a refusal of too many tries.
  static Response Busy(Seconds wait) {
    const Time seconds = std::max<Time>(1, static_cast<Time>(std::ceil(wait.count())));
    const Response refusal = Refusal::TryAgainAfter(seconds, "The school service is busy: try again soon.").Reply();
    Response busy = JsonReply(
        {{"message", "The school service is busy: try again soon."}, {"retry_after", seconds}, {"busy", true}});
    busy.status = refusal.status;
    busy.headers.insert(refusal.headers.begin(), refusal.headers.end());
    return busy;
  }

  /// Refuses a sign-in, logs why, and tells it when to come back: a little before the sign-ins ahead of it, those told
  /// to come back before it counted as waiting until their turn, will have left room for it to be taken. A class
  /// refused together so comes back spread over the time that its hashes take, in turn, and not all at once again;
  /// the game tries again while it is told to, so one that comes early is told again, briefly.
  Response TurnAway(const Request& request, std::string_view why) {
    const Clock::duration interval = Interval();
    const std::size_t waiting = hashing.busy();
    const Clock::time_point now = Clock::now();
    Clock::duration back;
    {
      const std::lock_guard lock(pace);
      while (!promised.empty() && promised.begin()->first <= now) {
        promised_to.erase(promised.begin()->second);
        promised.erase(promised.begin());
      }
      const Clock::duration room = interval * static_cast<long>(waiting + promised.size() + 1) -
                                   std::chrono::duration_cast<Clock::duration>(answer_within * kAdmitShare);
      // Told in whole seconds.
      back = std::max<Clock::duration>(std::chrono::seconds(1),
                                       std::chrono::round<std::chrono::seconds>(room * kToldShare));
      const std::string comer = ComerOf(request);
      if (!promised_to.contains(comer)) promised_to[comer] = promised.emplace(now + std::max(back, room), comer);
    }
    school.LogRefusal(request, static_cast<int>(Status::kTooMany),
                      fmt::format("{}; told to try again in {} s", why, Seconds(back).count()));
    return Busy(back);
  }

  /// Who a sign-in is from, to know them when they come back: the address, and the user name where there is one (a
  /// school's devices often share one address).
  static std::string ComerOf(const Request& request) {
    try {
      return fmt::format("{} {}", request.address, Form::Of(request).Bytes("username"));
    } catch (const Refusal&) {
      return request.address;
    }
  }

  /// A sign-in that was told when to come back has come, and is no longer counted among those still to come.
  void CameBack(const Request& request) {
    const std::lock_guard lock(pace);
    if (promised.empty()) return;
    const auto told = promised_to.find(ComerOf(request));
    if (told == promised_to.end()) return;
    promised.erase(told->second);
    promised_to.erase(told);
  }

  Clock::duration HashTime() const {
    return std::chrono::duration_cast<Clock::duration>(Seconds(school.HashSeconds()));
  }

  /// How often a sign-in ends while others wait, as measured over the last few; before that, from the time of a hash
  /// on each core.
  Clock::duration Interval() {
    const std::lock_guard lock(pace);
    if (ended.size() == kPaceSamples) return (ended.back() - ended.front()) / static_cast<long>(kPaceSamples - 1);
    return HashTime() / Cores();
  }

  /// Notes when a sign-in ended, if others waited meanwhile: one that ends with none waiting starts the measure of the
  /// rate afresh.
  void Ended() {
    const bool others_waited = hashing.busy() > hashing.threads();
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(pace);
    if (!others_waited) return ended.clear();
    if (ended.size() == kPaceSamples) ended.pop_front();
    ended.push_back(now);
  }

  void Sweep() {
    std::unique_lock lock(sweeping);
    while (!stopping.wait_for(lock, kSweepInterval, [this] { return stop; })) {
      Log(connections.Sweep());
      hashing.RefuseLate(Interval());
    }
  }

  School& school;
  const bool on_network;
  const Clock::duration answer_within;
  std::optional<StaticFiles> files;
  std::optional<ChainDetails> chain;  ///< of the certificate, which devices can take from "/certificate"
  Connections connections;
  std::mutex pace;
  std::deque<Clock::time_point> ended;  ///< The last sign-ins to end while others waited.
  /// When the sign-ins that were told to come back are due, and who they are from.
  std::multimap<Clock::time_point, std::string> promised;
  std::unordered_map<std::string, std::multimap<Clock::time_point, std::string>::iterator> promised_to;
  Lane hashing;
  Lane quick;
  MHD_Daemon* daemon = nullptr;
  int port = 0;
  std::string url;
  std::mutex sweeping;
  std::condition_variable stopping;
  bool stop = false;
  std::thread sweeper;
};

Server::Server(School& school, const ServerOptions& options) {
  const bool on_network = !IsLoopback(options.address);
  if (on_network && options.certificate_file.empty()) throw Error("Serving beyond loopback needs a TLS certificate.");
  if (on_network && school.HoldsDemonstration()) throw Error("The demonstration school is served on loopback only.");
  const bool tls = !options.certificate_file.empty();
  if (!tls && !options.private_key_file.empty()) {
    throw Error(
        fmt::format("The key {} was given without its certificate: give --certificate too.", options.private_key_file));
  }
  const std::string certificate = tls ? ReadFile(options.certificate_file, "the certificate") : "";
  const std::string key = tls ? ReadFile(options.private_key_file, "its private key") : "";

  // Each connection takes a file, and some are kept for the database and the service's own.
  constexpr std::size_t kFilesKept = 64;
  const std::size_t files = RaiseOpenFileLimit();
  const std::size_t most = std::min(options.most_connections, files > 2 * kFilesKept ? files - kFilesKept : kFilesKept);
  state_ = std::make_unique<State>(school, options, most);
  State& state = *state_;
  if (!options.static_folder.empty()) state.files.emplace(options.static_folder);
  if (tls) state.chain = ReadChain(certificate);

  const int listener = Listen(options.address, options.port);
  state.port = LocalPort(listener);
  const std::string host = Contains(options.address, ":") ? "[" + options.address + "]" : options.address;
  state.url = fmt::format("{}://{}:{}", tls ? "https" : "http", host, state.port);

  const auto callback = [](auto function) { return reinterpret_cast<intptr_t>(function); };
  std::vector<MHD_OptionItem> settings = {
      {MHD_OPTION_LISTEN_SOCKET, listener, nullptr},
      {MHD_OPTION_THREAD_POOL_SIZE, kSocketThreads, nullptr},
      // Room beyond the shares, for the moment between closing a connection to make room and its going.
      {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(most + most / 4 + kSocketThreads), nullptr},
      {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, nullptr},
      {MHD_OPTION_CONNECTION_TIMEOUT, kQuietSeconds, nullptr},
      {MHD_OPTION_NOTIFY_CONNECTION, callback(&State::Notice), &state},
      {MHD_OPTION_URI_LOG_CALLBACK, callback(&State::Begin), &state},
      {MHD_OPTION_NOTIFY_COMPLETED, callback(&State::End), &state},
  };
  unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
  if (tls) {
    flags |= MHD_USE_TLS;
    settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(key.c_str())});
    settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(certificate.c_str())});
    settings.push_back(
        {MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>("NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2")});
  }
  settings.push_back({MHD_OPTION_END, 0, nullptr});
  state.daemon = MHD_start_daemon(flags, 0, &State::Admit, &state, &State::Serve, &state, MHD_OPTION_ARRAY,
                                  settings.data(), MHD_OPTION_END);
  if (state.daemon == nullptr) {
    close(listener);
    throw Error(tls ? fmt::format("The certificate {} and the key {} do not make a pair that can serve: make both "
                                  "again with \"vorby-school certificate\".",
                                  options.certificate_file, options.private_key_file)
                    : fmt::format("Cannot serve on {} port {}.", options.address, options.port));
  }
  state.sweeper = std::thread(&State::Sweep, &state);
  pthread_setname_np(state.sweeper.native_handle(), "school-sweeper");
}

Server::~Server() {
  {
    const std::lock_guard lock(state_->sweeping);
    state_->stop = true;
  }
  state_->stopping.notify_all();
  state_->sweeper.join();
  // Answers what the lanes hold, so that no connection is left asleep, and then closes every connection.
  state_->hashing.Stop();
  state_->quick.Stop();
  MHD_stop_daemon(state_->daemon);
}

int Server::port() const { return state_->port; }
const std::string& Server::url() const { return state_->url; }

}  // namespace vorby::school
