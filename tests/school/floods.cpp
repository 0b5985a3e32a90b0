// A careful attacker on the school's network, with no sign-in, while a class of 30 signs in and uploads: 1,000
// connections from one address that trickle a request head a byte every 3 s, and then more idle connections, from a
// few addresses, than the service has room for. Each closed connection is opened again at once. The class must be
// answered within a second at the 99th percentile, and keep every upload that was acknowledged.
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

#include <cstdlib>
#include <future>
#include <iostream>

#include <gtest/gtest.h>

#include "game_pupil.h"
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
  int Open() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from_.c_str(), &address.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(port_);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
  }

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

/// The class signs in together and then uploads a game each every half second until `until`. Expects that all was
/// answered, within a second at the 99th percentile, and that the service holds every acknowledged upload.
void ClassWorksOn(const Server& server, Clock::time_point until, const std::string& flood) {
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
  EXPECT_LT(p99, 1000);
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

}  // namespace
}  // namespace vorby::school
