// A careful attacker on the school's network, with no sign-in, while a class of 30 signs in and uploads: 1,000
// connections from one address that trickle a request head a byte every 3 s, and then more idle connections, from a
// few addresses, than the service has room for. Each closed connection is opened again at once. The class must be
// answered within a second at the 99th percentile, and keep every upload that was acknowledged. And a pupil whose
// devices send the relay the largest messages as fast as they can, beside a race of two others, and then one of them
// inside that race: the race's scores must still reach the other player within twice the time they take when all is
// quiet, and within 250 ms, and the flood inside the race may send the others no more than its allowance. And a pupil
// who uploads the largest forms as fast as his device can: the class is answered as before, and he keeps no more than
// his allowance. And connections with no token that each announce an upload's body and leave it unfinished, from one
// address and then from eight: the class is answered within 2 s at the 99th percentile, and the process holds under
// 512 MiB. VORBY_FLOOD_BODIES gives how many come from one address (256 unless set; 2048, an address's share, is the
// full scale, and then 8,192 come from the eight).
//
// Each flood lasts VORBY_FLOOD_SECONDS (15 unless set), longer than the service's deadline for a request head; run
// with 60 or more for the long form. It needs a few thousand open files: raise `ulimit -n` if the hard limit is low.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <optional>

#include <gtest/gtest.h>

#include "game_pupil.h"
#include "school/rooms/relay.h"
#include "school/school.h"

namespace vorby::school {
namespace {

using namespace std::chrono_literals;

constexpr int kClassSize = 30;
constexpr auto kBetweenUploads = 500ms;

std::chrono::seconds FloodDuration() {
  const char* seconds = std::getenv("VORBY_FLOOD_SECONDS");
  return std::chrono::seconds(seconds ? std::atoi(seconds) : 15);
}

/// A socket to the service's loopback port from `from`, being connected. Its port is chosen with the service's, so that
/// thousands opened and closed from one address do not run out of ports.
int OpenFrom(int port, const std::string& from) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  const int yes = 1;
  setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &address.sin_addr);
  bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  address.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  return socket;
}

/// Connections from one address that send nothing, or one byte of a never-ending request head every `trickle`, from
/// construction to destruction. Each one that the service closes is opened again at once.
class Flood {
 public:
  Flood(int port, std::string from, int connections, std::chrono::milliseconds trickle)
      : port_(port), from_(std::move(from)), trickle_(trickle), sockets_(connections, -1) {
    for (int& socket : sockets_) socket = Open();
    thread_ = std::thread(&Flood::Run, this);
  }
  Flood(const Flood&) = delete;

  ~Flood() {
    stop_ = true;
    thread_.join();
    for (const int socket : sockets_) close(socket);
  }

  /// How many times the service has closed one of them.
  int closed() const { return closed_; }

 private:
  int Open() const { return OpenFrom(port_, from_); }

  void Run() {
    static constexpr std::string_view kHead = "GET /avaliableschools HTTP/1.1\r\nHost: school\r\nX-Slow: ";
    std::vector<pollfd> watched(sockets_.size());
    std::size_t sent = 0;
    Clock::time_point next_byte = Clock::now() + trickle_;
    while (!stop_) {
      for (std::size_t i = 0; i < sockets_.size(); ++i) watched[i] = {.fd = sockets_[i], .events = POLLIN | POLLRDHUP};
      poll(watched.data(), watched.size(), 50);
      for (std::size_t i = 0; i < sockets_.size(); ++i) {
        char reply[512];
        if (watched[i].revents == 0) continue;
        const ssize_t got = recv(sockets_[i], reply, sizeof reply, 0);
        if (got > 0 || (got < 0 && errno == EAGAIN)) continue;
        close(sockets_[i]);
        sockets_[i] = Open();
        ++closed_;
      }
      if (trickle_.count() == 0 || Clock::now() < next_byte) continue;
      const char byte = sent < kHead.size() ? kHead[sent] : 'x';
      for (const int socket : sockets_) send(socket, &byte, 1, MSG_NOSIGNAL);
      ++sent;
      next_byte += trickle_;
    }
  }

  const int port_;
  const std::string from_;
  const std::chrono::milliseconds trickle_;
  std::vector<int> sockets_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> closed_ = 0;
  std::thread thread_;
};

/// Connections from one address with no token, each of which announces an upload's body and sends all of it but its
/// last byte, from construction to destruction: every other one just under the 2 MiB that a pupil may send, and the
/// rest as long as a stranger may send. Each one that the service answers or closes is opened again at once.
class BodyFlood {
 public:
  static constexpr std::size_t kLong = 2'000'000;

  BodyFlood(int port, std::string from, int connections) : port_(port), from_(std::move(from)), sockets_(connections) {
    for (std::size_t i = 0; i < sockets_.size(); ++i) Open(i);
    thread_ = std::thread(&BodyFlood::Run, this);
  }
  BodyFlood(const BodyFlood&) = delete;

  ~BodyFlood() {
    stop_ = true;
    thread_.join();
    for (const Socket& socket : sockets_) close(socket.fd);
  }

  /// How many times the service has answered or closed one.
  long ended() const { return ended_; }

 private:
  struct Socket {
    int fd = -1;
    std::string head;
    std::size_t length = 0;
    std::size_t sent = 0;  ///< Of the head and the body.
  };

  void Open(std::size_t i) {
    Socket& socket = sockets_[i];
    socket.fd = OpenFrom(port_, from_);
    socket.length = i % 2 == 0 ? kLong : kMostStrangerBodyBytes;
    socket.head = fmt::format(
        "POST /api/submissions HTTP/1.1\r\nHost: school\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n",
        socket.length);
    socket.sent = 0;
  }

  void Run() {
    static const std::string kBody(64 * 1024, 'x');
    std::vector<pollfd> watched(sockets_.size());
    while (!stop_) {
      for (std::size_t i = 0; i < sockets_.size(); ++i) {
        const Socket& socket = sockets_[i];
        const bool more = socket.sent < socket.head.size() + socket.length - 1;
        watched[i] = {.fd = socket.fd, .events = static_cast<short>(POLLIN | POLLRDHUP | (more ? POLLOUT : 0))};
      }
      poll(watched.data(), watched.size(), 50);
      for (std::size_t i = 0; i < sockets_.size(); ++i) {
        Socket& socket = sockets_[i];
        if (watched[i].revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR)) {
          char reply[512];
          if (recv(socket.fd, reply, sizeof reply, 0) < 0 && errno == EAGAIN) continue;
          close(socket.fd);
          Open(i);
          ++ended_;
          continue;
        }
        if (!(watched[i].revents & POLLOUT)) continue;
        const std::size_t whole = socket.head.size() + socket.length - 1;
        while (socket.sent < whole) {
          const std::string_view piece =
              socket.sent < socket.head.size()
                  ? std::string_view(socket.head).substr(socket.sent)
                  : std::string_view(kBody).substr(0, std::min(kBody.size(), whole - socket.sent));
          const ssize_t wrote = send(socket.fd, piece.data(), piece.size(), MSG_NOSIGNAL);
          if (wrote <= 0) break;
          socket.sent += static_cast<std::size_t>(wrote);
        }
      }
    }
  }

  const int port_;
  const std::string from_;
  std::vector<Socket> sockets_;
  std::atomic<bool> stop_ = false;
  std::atomic<long> ended_ = 0;
  std::thread thread_;
};

/// The most memory that this process held while it lived, sampled every 50 ms.
class PeakMemory {
 public:
  PeakMemory()
      : thread_([this] {
          while (!stop_) {
            long pages = 0, resident = 0;
            if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
              if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2) {
                peak_ = std::max<long>(peak_, resident * sysconf(_SC_PAGESIZE));
              }
              std::fclose(statm);
            }
            std::this_thread::sleep_for(50ms);
          }
        }) {}
  ~PeakMemory() {
    stop_ = true;
    thread_.join();
  }
  double mebibytes() const { return static_cast<double>(peak_) / (1 << 20); }

 private:
  std::atomic<bool> stop_ = false;
  std::atomic<long> peak_ = 0;
  std::thread thread_;
};

/// The class signs in together and then uploads a game each every half second until `until`. Expects that all was
/// answered, within `p99_ms` at the 99th percentile, and that the service holds every acknowledged upload.
void ClassWorksOn(const Server& server, Clock::time_point until, const std::string& flood, long p99_ms = 1000) {
  std::vector<std::unique_ptr<GamePupil>> pupils;
  for (int i = 0; i < kClassSize; ++i) pupils.push_back(std::make_unique<GamePupil>(server.url(), PupilAddress(i), i));
  std::vector<std::future<void>> working;
  for (auto& pupil : pupils) {
    working.push_back(std::async(std::launch::async, [&pupil, until] {
      pupil->SignIn();
      while (Clock::now() < until) {
        pupil->Upload();
        std::this_thread::sleep_for(kBetweenUploads);
      }
    }));
  }
  working.clear();
  std::vector<double> times;
  for (auto& pupil : pupils) {
    EXPECT_EQ(pupil->failures(), 0) << pupil->failed().dump();
    EXPECT_TRUE(pupil->HoldsUploads());
    for (const auto* some : {&pupil->sign_in_ms, &pupil->fetch_ms, &pupil->upload_ms}) {
      times.insert(times.end(), some->begin(), some->end());
    }
  }
  const long p50 = Percentile(times, 50);
  const long p99 = Percentile(times, 99);
  std::cout << fmt::format("{}: the class's {} requests took {} ms at the median and {} ms at the 99th percentile\n",
                           flood, times.size(), p50, p99);
  EXPECT_LT(p99, p99_ms);
}

class Floods : public testing::Test {
 protected:
  Floods() {
    signal(SIGPIPE, SIG_IGN);
    school.Import(SchoolOfPupils(kClassSize));
  }

  School school{":memory:", {.cheap_password_hashing = true}};
};

TEST_F(Floods, SlowRequestHeadsFromOneAddressLeaveAClassAtWork) {
  const Server server(school);
  const Clock::time_point until = Clock::now() + FloodDuration();
  const Flood flood(server.port(), "127.0.0.66", 1000, 3s);
  std::this_thread::sleep_for(1s);  // For it to fill.
  ClassWorksOn(server, until, "Slow heads");
  // Their deadline came, and they were closed.
  if (FloodDuration() > 12s) EXPECT_GE(flood.closed(), 1000);
}

TEST_F(Floods, IdleConnectionsBeyondTheRoomLeaveAClassAtWork) {
  constexpr std::size_t kRoom = 1000;
  const Server server(school, {.most_connections = kRoom});
  const Clock::time_point until = Clock::now() + FloodDuration();
  std::vector<std::unique_ptr<Flood>> floods;
  // Each over its share of a quarter, and together half as many again as there is room for.
  for (const char* from : {"127.0.0.66", "127.0.0.67", "127.0.0.68", "127.0.0.69", "127.0.0.70", "127.0.0.71"}) {
    floods.push_back(std::make_unique<Flood>(server.port(), from, kRoom / 4, 0ms));
  }
  std::this_thread::sleep_for(1s);
  ClassWorksOn(server, until, "Idle connections");
  int closed = 0;
  for (const auto& flood : floods) closed += flood->closed();
  EXPECT_GT(closed, 0);
}

/// Of the floods of unfinished bodies, the connections from one address; four times as many come from eight.
int BodyFloodConnections() {
  const char* connections = std::getenv("VORBY_FLOOD_BODIES");
  return connections ? std::atoi(connections) : 256;
}

TEST_F(Floods, BodiesThatStrangersLeaveUnfinishedHoldLittleMemoryAndSlowNobody) {
  constexpr double kMostMebibytes = 512;
  const int connections = BodyFloodConnections();
  for (const int addresses : {1, 8}) {
    School fresh(":memory:", {.cheap_password_hashing = true});
    fresh.Import(SchoolOfPupils(kClassSize));
    const Server server(fresh);
    const PeakMemory memory;
    std::vector<std::unique_ptr<BodyFlood>> floods;
    const int each = connections * (addresses == 1 ? 1 : 4) / addresses;
    for (int i = 0; i < addresses; ++i) {
      floods.push_back(std::make_unique<BodyFlood>(server.port(), fmt::format("127.0.0.{}", 66 + i), each));
    }
    std::this_thread::sleep_for(1s);
    const std::string name = fmt::format("{} unfinished bodies from {}", each * addresses,
                                         addresses == 1 ? "one address" : "eight addresses");
    ClassWorksOn(server, Clock::now() + FloodDuration(), name, 2000);
    long ended = 0;
    for (const auto& flood : floods) ended += flood->ended();
    floods.clear();
    std::cout << fmt::format("{}: answered or closed {} times; this process held at most {:.0f} MiB\n", name, ended,
                             memory.mebibytes());
    EXPECT_LT(memory.mebibytes(), kMostMebibytes) << name;
  }
}

/// The form of a game of `asked` questions, listing `answers` of them, each with a question of `bytes`.
std::string GameForm(int asked, int answers, std::size_t bytes) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < answers; ++i) {
    list.push_back({{"question", std::string(bytes, 'q')}, {"correct", true}, {"answer", "2"}});
  }
  const httplib::Params form = {{"platform", "Practice|Linux|1.0.0"},
                                {"game_id", "14"},
                                {"questionsAnswered", nlohmann::json{{"qlist", list}}.dump()},
                                {"topicstats[0][topic_key]", "add1"},
                                {"topicstats[0][game_key]", "basic_addition"},
                                {"topicstats[0][num_asked]", std::to_string(asked)},
                                {"topicstats[0][num_correct]", std::to_string(asked)},
                                {"topicstats[0][average_ans_time]", "2"},
                                {"topicstats[0][total_time_taken]", std::to_string(2 * asked)}};
  return httplib::detail::params_to_query_str(form);
}

TEST_F(Floods, APupilUploadingAsFastAsHeCanKeepsLittleAndSlowsNobody) {
  school.Import(SchoolOfPupils(kClassSize + 1));
  const Server server(school);
  const Clock::time_point until = Clock::now() + FloodDuration();
  // A game of five with a thousand made-up answers, and a game as large as the game makes, in turn.
  const std::string forms[] = {GameForm(5, 1000, 1500), GameForm(500, 500, 1400)};
  std::atomic<bool> stop = false;
  std::atomic<long> sent = 0, kept = 0, sent_bytes = 0, kept_bytes = 0;
  std::vector<std::thread> flooding;
  for (int connection = 0; connection < GamePupil::kConnections; ++connection) {
    flooding.emplace_back([&, connection] {
      httplib::Client http(server.url());
      http.set_interface(PupilAddress(kClassSize));
      http.set_keep_alive(true);
      http.set_read_timeout(std::chrono::seconds(15));
      const std::string name = fmt::format("pupil{}", kClassSize);
      const auto token =
          http.Post("/oauth/token", fmt::format("grant_type=password&client_id=3&username=1%23{0}&password={0}", name),
                    "application/x-www-form-urlencoded");
      ASSERT_TRUE(token && token->status == 200);
      http.set_bearer_token_auth(nlohmann::json::parse(token->body).at("access_token").get<std::string>());
      for (int i = 0; !stop; ++i) {
        const std::string& form = forms[i % 2];
        const auto reply = http.Post("/api/submissions", fmt::format("{}&upload_id=flood-{}-{}", form, connection, i),
                                     "application/x-www-form-urlencoded");
        ++sent;
        sent_bytes += static_cast<long>(form.size());
        if (reply && reply->status == 200) {
          ++kept;
          kept_bytes += static_cast<long>(form.size());
        }
      }
    });
  }
  std::this_thread::sleep_for(1s);
  ClassWorksOn(server, until, "Uploads as fast as one pupil can");
  stop = true;
  for (std::thread& thread : flooding) thread.join();
  constexpr double kMebibyte = 1024 * 1024;
  std::cout << fmt::format("One pupil sent {} forms ({:.0f} MiB); {} were kept ({:.1f} MiB)\n", sent.load(),
                           static_cast<double>(sent_bytes) / kMebibyte, kept.load(),
                           static_cast<double>(kept_bytes) / kMebibyte);
  // An hour's allowance at once, and what comes back of it while the flood lasts.
  EXPECT_LE(static_cast<double>(kept_bytes), 9 * kMebibyte);
}

/// One device in multiplayer: a player of a pupil of SchoolOfPupils, on a kept-alive connection of its own.
class Device {
 public:
  Device(const std::string& url, int pupil) : http_(url) {
    http_.set_interface(PupilAddress(pupil));
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
    http_.set_read_timeout(std::chrono::seconds(15));
    const std::string name = fmt::format("pupil{}", pupil);
    http_.set_bearer_token_auth(
        Ask("/oauth/token", fmt::format("grant_type=password&client_id=3&username=1%23{0}&password={0}", name))
            .at("access_token")
            .get<std::string>());
    http_.set_bearer_token_auth(Ask("/api/players").at("token").get<std::string>());
  }

  nlohmann::json Ask(const std::string& path, const std::string& form = "") {
    const auto reply = http_.Post(path, form, "application/x-www-form-urlencoded");
    EXPECT_TRUE(reply && reply->status == 200) << path << " " << (reply ? reply->body : "no reply");
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json::object();
  }

  /// Makes a room with a lobby, and gives its join code.
  std::string Host() {
    join_code_ = Ask("/api/relay/allocate").at("join_code");
    const nlohmann::json data = {{"j", join_code_}, {"t", "addition"}, {"d", "1"}};
    lobby_ = Ask("/api/lobbies", fmt::format("name=Race&max_players=32&data={}&player=%7B%7D",
                                             httplib::detail::encode_query_param(data.dump())))
                 .at("id");
    return join_code_;
  }

  void Join(const Device& host) {
    Ask(fmt::format("/api/lobbies/{}/join", host.lobby_), "player=%7B%7D");
    join_code_ = host.join_code_;
    Ask("/api/relay/join", "join_code=" + join_code_);
  }

  /// Sends `bodies` to everybody and collects what has come, as the game does; gives the bodies of messages that came.
  /// A flooder that does not `collect` says that it has had everything, and reads nothing.
  std::vector<std::string> Exchange(const std::vector<std::string>& bodies, std::vector<double>* request_ms = nullptr,
                                    bool collect = true) {
    nlohmann::json messages = nlohmann::json::array();
    for (const std::string& body : bodies) messages.push_back({{"to", -1}, {"body", body}});
    const nlohmann::json request = {{"join_code", join_code_},
                                    {"messages", messages},
                                    {"first", sent_},
                                    {"received", collect ? received_ : std::numeric_limits<int>::max()}};
    const Clock::time_point start = Clock::now();
    const auto reply = http_.Post("/api/relay/exchange", request.dump(), "application/json");
    if (request_ms) request_ms->push_back(MillisecondsSince(start));
    std::vector<std::string> came;
    if (reply) received_bytes += reply->body.size();
    if (!reply || reply->status != 200) return came;
    sent_ += static_cast<int>(bodies.size());
    if (!collect) return came;
    const nlohmann::json events = nlohmann::json::parse(reply->body).at("events");
    for (std::size_t i = delivered_ - received_; i < events.size(); ++i) {
      if (events[i]["kind"] == "message") came.push_back(events[i]["body"]);
    }
    received_ += static_cast<int>(events.size());
    delivered_ = received_;
    return came;
  }

  std::atomic<long> received_bytes = 0;  ///< Of the replies to its exchanges.

 private:
  httplib::Client http_;
  std::string join_code_;
  int lobby_ = 0;
  int sent_ = 0;
  int received_ = 0;
  int delivered_ = 0;
};

/// How long a race's scores take to reach the other player, and its exchanges to be answered.
struct RaceTimes {
  std::vector<double> delivery_ms;
  std::vector<double> request_ms;
};

/// Sends the largest messages to everybody as fast as it can, from construction to destruction, and collects nothing.
class Flooder {
 public:
  explicit Flooder(std::vector<Device*> devices) {
    for (Device* device : devices) {
      threads_.emplace_back([this, device] {
        const std::string large(70 * 1024, 'x');
        while (!stop_) {
          device->Exchange({large, large}, nullptr, false);
          sent_ += 2;
        }
      });
    }
  }
  ~Flooder() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }
  long sent() const { return sent_; }

 private:
  std::atomic<bool> stop_ = false;
  std::atomic<long> sent_ = 0;
  std::vector<std::thread> threads_;
};

/// Two players race for `duration`, each exchanging twelve times a second and sending its time with each.
RaceTimes Race(Device& first, Device& second, std::chrono::seconds duration) {
  using namespace std::chrono;
  RaceTimes times;
  std::mutex mutex;
  const Clock::time_point start = Clock::now(), until = start + duration;
  const auto play = [&](Device& device) {
    std::vector<double> delivery, requests;
    for (Clock::time_point next = Clock::now(); next < until; next += 83ms) {
      std::this_thread::sleep_until(next);
      const std::string now = std::to_string(MillisecondsSince(start));
      for (const std::string& body : device.Exchange({now}, &requests)) {
        // Not the flood of a player in the same room.
        if (!body.empty() && body[0] != 'x') delivery.push_back(MillisecondsSince(start) - std::stod(body));
      }
    }
    const std::lock_guard lock(mutex);
    times.delivery_ms.insert(times.delivery_ms.end(), delivery.begin(), delivery.end());
    times.request_ms.insert(times.request_ms.end(), requests.begin(), requests.end());
  };
  std::thread other(play, std::ref(second));
  play(first);
  other.join();
  return times;
}

TEST_F(Floods, APupilFloodingTheRelaySlowsOnlyHimself) {
  const Server server(school);
  Device first(server.url(), 0), second(server.url(), 1);
  first.Host();
  second.Join(first);
  RaceTimes quiet = Race(first, second, FloodDuration() / 3);

  // Another pupil's eight devices, each in a room of a pupil who never collects, and each sending the largest
  // messages as fast as it can.
  constexpr int kFloodingDevices = 8;
  std::vector<std::unique_ptr<Device>> hosts, flooders;
  for (int i = 0; i < kFloodingDevices; ++i) {
    hosts.push_back(std::make_unique<Device>(server.url(), 3 + i));
    hosts.back()->Host();
    flooders.push_back(std::make_unique<Device>(server.url(), 2));
    flooders.back()->Join(*hosts.back());
  }
  std::vector<Device*> devices;
  for (auto& device : flooders) devices.push_back(device.get());
  std::optional<Flooder> flooding(std::in_place, devices);
  std::this_thread::sleep_for(1s);
  RaceTimes flood = Race(first, second, FloodDuration());
  const long flooded = flooding->sent();
  flooding.reset();

  const long delivery_p99 = Percentile(flood.delivery_ms, 99);
  std::cout << fmt::format(
      "Race beside a flood of {} messages: exchanges p50 {} / p99 {} ms (quiet {} / {} ms); delivery p50 {} / p99 {} "
      "ms "
      "(quiet {} / {} ms)\n",
      flooded, Percentile(flood.request_ms, 50), Percentile(flood.request_ms, 99), Percentile(quiet.request_ms, 50),
      Percentile(quiet.request_ms, 99), Percentile(flood.delivery_ms, 50), delivery_p99,
      Percentile(quiet.delivery_ms, 50), Percentile(quiet.delivery_ms, 99));
  // A score waits for the other's next exchange, which comes twelve times a second: that is most of the quiet figure.
  EXPECT_LE(delivery_p99, 2 * Percentile(quiet.delivery_ms, 99));
  EXPECT_LT(delivery_p99, 250);
}

TEST_F(Floods, APupilFloodingHisOwnRaceGetsItsClassmatesNoMoreThanTheRaceNeeds) {
  const Server server(school);
  Device host(server.url(), 0), other(server.url(), 1), flooder(server.url(), 2);
  host.Host();
  other.Join(host);
  flooder.Join(host);
  RaceTimes quiet = Race(host, other, FloodDuration() / 3);

  const long before = other.received_bytes;
  std::optional<Flooder> flooding(std::in_place, std::vector<Device*>{&flooder});
  RaceTimes flood = Race(host, other, FloodDuration());
  const long flooded = flooding->sent();
  flooding.reset();
  const double mebibytes = static_cast<double>(other.received_bytes - before) / (1 << 20);

  const long delivery_p99 = Percentile(flood.delivery_ms, 99);
  std::cout << fmt::format(
      "Race with a flooder of {} messages inside it: {:.1f} MiB to each other device in {} s; delivery p50 {} / p99 {} "
      "ms (quiet {} / {} ms)\n",
      flooded, mebibytes, FloodDuration().count(), Percentile(flood.delivery_ms, 50), delivery_p99,
      Percentile(quiet.delivery_ms, 50), Percentile(quiet.delivery_ms, 99));
  // What the flooder may send in that time, and what the race itself sends.
  const double allowed = (Relay::kBurstBytes + Relay::kBytesPerSecond * FloodDuration().count()) / double(1 << 20);
  EXPECT_LT(mebibytes, allowed + 0.5);
  EXPECT_LE(delivery_p99, 2 * Percentile(quiet.delivery_ms, 99));
  EXPECT_LT(delivery_p99, 250);
}

}  // namespace
}  // namespace vorby::school
