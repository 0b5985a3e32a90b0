// The service over real sockets, and the program that runs it.
#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <latch>
#include <random>
#include <regex>

#include <sys/stat.h>

#include "no_reply.h"
#include "school/certificate/certificate.h"
#include "school/common/cores.h"
#include "school/common/embedded.h"
#include "school/common/text.h"
#include "scratch_folder.h"
#include "serving_program.h"
#include "test_school.h"

namespace vorby::school {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";

int StatusOf(const httplib::Result& result) { return result ? result->status : 0; }

int Submit(httplib::Client& http, const Fields& fields, const std::string& address = "127.0.0.1") {
  return StatusOf(WithOneMoreTry([&] { return http.Post("/api/submissions", UrlEncode(fields), kFormType); }, address));
}

/// A kept-alive connection on which Ann has signed in. Her sign-ins from one address go one after another, as they
/// would from a device: tries of one pupil from one place that come together are let through a few at a time. Told
/// that the school is busy, she comes back when it says, as the game does, for up to a minute. From `address`, a
/// loopback address that may be a device's own.
httplib::Client Connect(const std::string& url, const std::string& address = "127.0.0.1") {
  httplib::Client http(url);
  if (address != "127.0.0.1") http.set_interface(address);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  http.set_read_timeout(std::chrono::minutes(1));
  static std::mutex signing_in;
  const std::lock_guard lock(signing_in);
  const auto giving_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  const auto sign_in = [&] {
    return WithOneMoreTry([&] { return http.Post("/oauth/token", UrlEncode(SignInForm("10#ann")), kFormType); },
                          address, url);
  };
  auto reply = sign_in();
  while (StatusOf(reply) == 429 && reply->has_header("Retry-After") && std::chrono::steady_clock::now() < giving_up) {
    std::this_thread::sleep_for(std::chrono::duration<double>(std::stod(reply->get_header_value("Retry-After"))));
    reply = sign_in();
  }
  EXPECT_EQ(StatusOf(reply), 200);
  if (StatusOf(reply) == 200) http.set_bearer_token_auth(Json::parse(reply->body)["access_token"]);
  return http;
}

/// The two schools with no log, so that many threads can use them.
class Serving : public testing::Test {
 protected:
  Serving() { school.Import(kTwoSchools); }

  ServerOptions WithCertificate(const std::string& address) const {
    const ServerOptions options{
        .address = address, .certificate_file = folder.File("cert.pem"), .private_key_file = folder.File("key.pem")};
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=school -addext subjectAltName=IP:127.0.0.1 "
        "-out '{}' -keyout '{}' 2>/dev/null",
        options.certificate_file, options.private_key_file);
    EXPECT_EQ(std::system(make.c_str()), 0);
    return options;
  }

  ScratchFolder folder;
  School school{":memory:", {.cheap_password_hashing = true}};
};

TEST_F(Serving, CarriesLongFormsPicturesAndRefusals) {
  const Server server(school);
  httplib::Client http = Connect(server.url());
  EXPECT_EQ(Submit(http, With(Game(7, 50), {{"questionsAnswered", Answers(50, 1900)}})), 200);
  EXPECT_EQ(Submit(http, With(Game(7), {{"padding", std::string(2 * kMaxBodyBytes, 'x')}})), 413);
  const httplib::MultipartFormDataItems avatar = {{"id", "1"},
                                                  {"image", "\x89PNG\r\n\x1a\n...", "Ann.png", "image/png"}};
  EXPECT_EQ(StatusOf(http.Post("/api/uploadAvatar", avatar)), 200);
  EXPECT_EQ(StatusOf(http.Post("/api/getwar")), 200);
  EXPECT_EQ(StatusOf(http.Get("/api/rankings?service_key=addition")), 200);
  EXPECT_EQ(StatusOf(http.Get("/nowhere")), 404);
  EXPECT_EQ(SignIn(school, "10#ann").Get("/api/getpupilrank")["correct"], 7);
}

/// A connection to the loopback port on which `bytes` have been sent.
/// From `source`, an address of loopback: a device of its own.
int SendOnNewConnection(int port, const std::string& bytes, const std::string& source = "127.0.0.1") {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in own{.sin_family = AF_INET};
  inet_pton(AF_INET, source.c_str(), &own.sin_addr);
  EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own), 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  return socket;
}

/// The loopback address of the `index`th of many devices, whose sign-ins are each held back on their own.
std::string Device(int index) {
  constexpr int kDevices = 250;
  return fmt::format("127.0.{}.{}", index / kDevices, 2 + index % kDevices);
}

/// How many whole replies `bytes` begins with: each a head and the body that its length gives.
int WholeReplies(const std::string& bytes) {
  static const std::regex kLength("\r\ncontent-length: *([0-9]+)\r\n", std::regex::icase);
  int whole = 0;
  for (std::size_t at = 0;; ++whole) {
    const std::size_t head_end = bytes.find("\r\n\r\n", at);
    if (head_end == std::string::npos) return whole;
    std::smatch length;
    const std::string head = bytes.substr(at, head_end + 2 - at);
    if (!std::regex_search(head, length, kLength)) return whole;  // its end is the connection's
    at = head_end + 4 + std::stoul(length[1]);
    if (at > bytes.size()) return whole;
  }
}

/// What comes back on `socket`: `replies` whole replies, or what came before the service closed it. A busy machine
/// can take seconds to answer, so only a service that says nothing for 30 s is taken as quiet.
std::string ReplyOn(int socket, int replies = 1) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string reply;
  char buffer[4096];
  while (WholeReplies(reply) < replies) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd coming{.fd = socket, .events = POLLIN};
    if (left.count() <= 0 || poll(&coming, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    reply.append(buffer, got);
  }
  return reply;
}

/// Sends `bytes` on a new connection to the loopback port, and gives the `replies` that came back, or what came
/// before the service closed it.
std::string RawExchange(int port, const std::string& bytes, int replies = 1, const std::string& source = "127.0.0.1") {
  const int socket = SendOnNewConnection(port, bytes, source);
  std::string reply = ReplyOn(socket, replies);
  close(socket);
  return reply;
}

/// What the service has done with a request that waits on `socket` for the rest of its body.
enum class Waiting { kHeld, kAnswered, kClosed };
Waiting WhatBecameOf(int socket) {
  char byte;
  const ssize_t got = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  if (got > 0) return Waiting::kAnswered;
  return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Waiting::kHeld : Waiting::kClosed;
}

TEST_F(Serving, RefusesAmbiguousLengthsTooManyHeadersAndLongBodiesOfEveryMethod) {
  const Server server(school);
  const std::string schools = "GET /avaliableschools HTTP/1.1\r\nHost: school\r\n";
  std::string many_headers = schools;
  for (int i = 0; i < 200; ++i) many_headers += fmt::format("X-Padding-{}: {}\r\n", i, std::string(100, 'x'));
  const std::pair<std::string, std::string> cases[] = {
      {"POST /oauth/token HTTP/1.1\r\nHost: s\r\nContent-Length: 3\r\nContent-Length: 30\r\n\r\nabc", "HTTP/1.1 400"},
      {"POST /oauth/token HTTP/1.1\r\nHost: s\r\nContent-Length: 3\r\nTransfer-Encoding: "
       "chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
       "HTTP/1.1 400"},
      {many_headers + "\r\n", "HTTP/1.1 431"},
      {schools + "Content-Length: 209715200\r\n\r\n" + std::string(1000, 'x'), "HTTP/1.1 413"},
      {schools + "Content-Length: 99999999999999999999\r\n\r\n", "HTTP/1.1 413"},
      {schools + "X-Long: " + std::string(100'000, 'x') + "\r\n\r\n", "HTTP/1.1 431"},
      {schools + "Transfer-Encoding: chunked\r\n\r\n300000\r\n" + std::string(0x300000, 'x') + "\r\n0\r\n\r\n",
       "HTTP/1.1 413"},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_THAT(RawExchange(server.port(), request), testing::StartsWith(status)) << request.substr(0, 80);
  }
  httplib::Client http = Connect(server.url());  // And honest work goes on.
  EXPECT_EQ(Submit(http, Game(3)), 200);
}

TEST_F(Serving, AStrangerSendsOnlyAShortBodyAndAChunkedOneIsRefusedAsSoonAsItIsTooLong) {
  const Server server(school);
  const std::string token = SignIn(school, "10#ann").token;
  const std::string upload =
      fmt::format("POST /api/submissions HTTP/1.1\r\nHost: s\r\nContent-Type: {}\r\n", kFormType);
  const std::string form = UrlEncode(Game(3));
  const std::string endless_chunk = "Transfer-Encoding: chunked\r\n\r\n7ffffffffff\r\n";
  // Each but the last is answered while its body is still to come.
  const std::pair<std::string, std::string> cases[] = {
      {upload + "Content-Length: 2000000\r\n\r\n" + std::string(1000, 'x'), "HTTP/1.1 413"},
      {upload + "Authorization: Bearer made-up\r\nContent-Length: 2000000\r\n\r\n", "HTTP/1.1 401"},
      {upload + endless_chunk + std::string(kMostStrangerBodyBytes + 1, 'x'), "HTTP/1.1 413"},
      {upload + "Authorization: Bearer " + token + "\r\n" + endless_chunk + std::string(kMaxBodyBytes + 1, 'x'),
       "HTTP/1.1 413"},
      {upload + "Authorization: Bearer " + token + "\r\nTransfer-Encoding: chunked\r\n\r\n" +
           fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", form.size(), form),
       "HTTP/1.1 200"},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_THAT(RawExchange(server.port(), request), testing::StartsWith(status)) << request.substr(0, 160);
  }
}

TEST_F(Serving, StrangersSlowBodiesHoldOnlyTheirShareAndTheSlowestMakeRoom) {
  const std::string feedback = UrlEncode({{"feedback", "More dragons"}, {"platform", "Linux"}, {"stage", "Home"}});
  const auto request = [&](std::size_t length) {
    return fmt::format("POST /api/feedback HTTP/1.1\r\nHost: s\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n",
                       kFormType, length);
  };
  const auto exchange = [&](const Server& server, const std::string& from, const std::string& path = "/api/feedback",
                            const std::string& body = "") {
    const std::string form = body.empty() ? feedback : body;
    std::string head = request(form.size());
    head.replace(head.find("/api/feedback"), std::string_view("/api/feedback").size(), path);
    const int socket = SendOnNewConnection(server.port(), head + form, from);
    std::string reply = ReplyOn(socket);
    close(socket);
    return reply;
  };
  // The longest bodies that a stranger may send, all but their last byte, as many as one address may hold. The
  // service takes a while to read all their heads on a busy machine, so each half asks again until it has, with a
  // body for no page, which counts towards no limit of feedback; and one of them that was refused for want of room
  // while the service held that body is sent again.
  const std::string unfinished = request(kMostStrangerBodyBytes) + std::string(kMostStrangerBodyBytes - 1, 'x');
  const auto hold_the_share = [&](const Server& server, std::vector<int>& slow) {
    slow.resize((std::size_t{2} << 20) / kMostStrangerBodyBytes, -1);
    for (int& socket : slow) {
      if (socket >= 0 && WhatBecameOf(socket) != Waiting::kAnswered) continue;
      if (socket >= 0) close(socket);
      socket = SendOnNewConnection(server.port(), unfinished, "127.0.0.9");
    }
  };
  const auto ask = [&](const Server& server) { return exchange(server, "127.0.0.9", "/nowhere", "a=1"); };
  const auto until = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(30); };
  {
    const Server server(school, {.slow_body = std::chrono::minutes(10)});
    std::vector<int> slow;
    hold_the_share(server, slow);
    for (const auto last = until();
         !ask(server).starts_with("HTTP/1.1 503") && std::chrono::steady_clock::now() < last;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      hold_the_share(server, slow);
    }
    // Told to come back once the slow ones could be closed.
    EXPECT_THAT(exchange(server, "127.0.0.9"),
                testing::AllOf(testing::StartsWith("HTTP/1.1 503"), HasSubstr("Retry-After: 600")));
    // A sign-in is told that the school is busy, which the game tries again by itself.
    EXPECT_THAT(exchange(server, "127.0.0.9", "/oauth/token", UrlEncode(SignInForm("10#ann"))),
                testing::AllOf(testing::StartsWith("HTTP/1.1 429"), HasSubstr(R"("busy":true)")));
    EXPECT_THAT(exchange(server, "127.0.0.10"), testing::StartsWith("HTTP/1.1 200"));
    for (const int socket : slow) EXPECT_EQ(WhatBecameOf(socket), Waiting::kHeld);
    for (const int socket : slow) close(socket);
  }
  {
    // Once they are slower than any client, one is closed to make room, and the body that needed it is taken.
    const Server server(school, {.slow_body = std::chrono::milliseconds(300)});
    std::vector<int> slow;
    std::string taken;
    const auto closed = [&] {
      return std::count_if(slow.begin(), slow.end(),
                           [](int socket) { return WhatBecameOf(socket) == Waiting::kClosed; });
    };
    for (const auto last = until(); closed() == 0 && std::chrono::steady_clock::now() < last;) {
      hold_the_share(server, slow);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      taken = ask(server);
    }
    EXPECT_GE(closed(), 1);
    EXPECT_THAT(taken, testing::StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(exchange(server, "127.0.0.9"), testing::StartsWith("HTTP/1.1 200"));
    for (const int socket : slow) close(socket);
  }
}

/// The log's lines, from any thread.
class LogLines {
 public:
  std::function<void(std::string_view)> Writer() {
    return [this](std::string_view line) {
      const std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    };
  }
  std::vector<std::string> Lines() {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  /// How many hold `text`.
  long Count(std::string_view text) {
    const std::vector<std::string> lines = Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return Contains(line, text); });
  }
  /// Whether one holds `text` within 20 s, since a connection's end is logged as the service sees it, which a busy
  /// machine can put off.
  bool Holds(std::string_view text) {
    for (int tries = 0; tries < 400 && Count(text) == 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Count(text) > 0;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST(ServingWithALog, LogsEachRefusalAndClosedConnectionWithItsTimeAddressAndReason) {
  LogLines log;
  School school(":memory:", {.cheap_password_hashing = true, .log = log.Writer()});
  // Room for eight connections, of which one address may hold two. Each case comes from an address of its own, since
  // a busy machine may let the service see the end of one connection only after the next has come.
  const Server server(school, {.most_connections = 8});
  const std::string schools = "GET /avaliableschools HTTP/1.1\r\nHost: school\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"POST /oauth/token HTTP/1.1\r\nHost: s\r\nContent-Length: 3\r\nContent-Length: 30\r\n\r\nabc",
       "127.0.0.2 pupil - POST /oauth/token 400 The request's length is given more than once."},
      {schools + "X-Long: " + std::string(100'000, 'x') + "\r\n\r\n",
       "127.0.0.3 pupil - connection - closed: the request head was too large or malformed, or left unsent"},
      {schools + "Content-Length: 209715200\r\n\r\n",
       "127.0.0.4 pupil - GET /avaliableschools 413 The request is too large."},
  };
  int source = 2;
  for (const auto& [request, line] : cases) {
    RawExchange(server.port(), request, 1, fmt::format("127.0.0.{}", source++));
    EXPECT_TRUE(log.Holds(line)) << line << testing::PrintToString(log.Lines());
  }
  // A third connection from one address closes the first, which has sent nothing. They stay open until then: the
  // service need not make room for a connection that has gone.
  std::vector<int> waiting;
  for (int i = 0; i < 3; ++i) {
    waiting.push_back(SendOnNewConnection(server.port(), "", "127.0.0.5"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(log.Holds("127.0.0.5 pupil - connection - closed while waiting, to make room"));
  for (const int socket : waiting) close(socket);
  EXPECT_THAT(log.Lines(), testing::Each(testing::MatchesRegex("20[0-9-]+T[0-9:]+Z 127\\.0\\.0\\.[2-5] pupil - .*")));
}

TEST_F(Serving, ARequestOnItsWayIsNotCutOffToMakeRoom) {
  // Room for four connections, of which one address may hold one. The first has begun a request, and the second
  // comes while the library holds what came of it: a whole first line, or too little to name the request.
  const std::string request = "GET /avaliableschools HTTP/1.1\r\nHost: s\r\n\r\n";
  for (const std::size_t sent : {request.find('\n') + 1, std::size_t{2}}) {
    const Server server(school, {.most_connections = 4});
    const int coming = SendOnNewConnection(server.port(), request.substr(0, sent));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int another = SendOnNewConnection(server.port(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    send(coming, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    EXPECT_THAT(ReplyOn(coming), testing::StartsWith("HTTP/1.1 200")) << sent;
    close(coming);
    close(another);
  }
}

TEST_F(Serving, AnswersPipelinedRequestsInTurn) {
  const Server server(school);
  const std::string sign_in = UrlEncode(SignInForm("10#ann"));
  const std::string requests = fmt::format(
      "GET /avaliableschools HTTP/1.1\r\nHost: s\r\n\r\n"
      "POST /oauth/token HTTP/1.1\r\nHost: s\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}"
      "GET /nowhere HTTP/1.1\r\nHost: s\r\n\r\n",
      kFormType, sign_in.size(), sign_in);
  const std::string replies = RawExchange(server.port(), requests, 3);
  std::vector<std::string> statuses;
  for (std::size_t at = 0; (at = replies.find("HTTP/1.1 ", at)) != replies.npos; at += 9) {
    statuses.push_back(replies.substr(at + 9, 3));
  }
  EXPECT_THAT(statuses, testing::ElementsAre("200", "200", "404"));
}

TEST(ServingAtFullStrength, HashesNoSignInWhoseClientHasGone) {
  std::atomic<int> signed_in = 0;
  School school(":memory:", {.log = [&](std::string_view line) { signed_in += Contains(line, "/oauth/token 200"); }});
  school.Import(kTwoSchools);
  const Server server(school);
  const std::string form = UrlEncode(SignInForm("10#ann"));
  const std::string request =
      fmt::format("POST /oauth/token HTTP/1.1\r\nHost: s\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                  kFormType, form.size(), form);
  // They give up while the first few are hashed.
  constexpr int kGivingUp = 200;
  std::vector<int> sockets;
  for (int i = 0; i < kGivingUp; ++i) sockets.push_back(SendOnNewConnection(server.port(), request, Device(i)));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (const int socket : sockets) close(socket);
  Connect(server.url());  // Answered after all of them.
  EXPECT_LT(signed_in - 1, kGivingUp / 2);
}

/// A reply to a request sent on a connection of its own, and how long after the sending it began to come.
struct TimedReply {
  std::string text;
  std::chrono::duration<double> took{};

  std::string Status() const { return text.substr(0, 12); }
};

/// Opens `count` connections, and sends `request`, which asks for the connection to be closed after it, on each in
/// turn while their replies are read; gives the replies, once every connection has been closed or a minute has gone.
std::vector<TimedReply> SendAllAtOnce(int port, const std::string& request, int count) {
  using Clock = std::chrono::steady_clock;
  std::vector<pollfd> sockets;
  for (int i = 0; i < count; ++i) sockets.push_back({.fd = SendOnNewConnection(port, "", Device(i)), .events = POLLIN});
  std::vector<Clock::time_point> sent(count), began(count);
  std::thread sending([&] {
    for (int i = 0; i < count; ++i) {
      sent[i] = Clock::now();
      send(sockets[i].fd, request.data(), request.size(), MSG_NOSIGNAL);
    }
  });
  std::vector<TimedReply> replies(count);
  const Clock::time_point give_up = Clock::now() + std::chrono::minutes(1);
  std::vector<bool> closed(count);
  for (int open = count; open > 0 && Clock::now() < give_up;) {
    poll(sockets.data(), sockets.size(), 100);
    for (int i = 0; i < count; ++i) {
      if (closed[i] || sockets[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = recv(sockets[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got < 0 && errno == EAGAIN) continue;
      if (got > 0 && replies[i].text.empty()) began[i] = Clock::now();
      if (got > 0) replies[i].text.append(buffer, got);
      if (got > 0) continue;
      closed[i] = true;
      sockets[i].events = 0;
      --open;
    }
  }
  sending.join();
  for (int i = 0; i < count; ++i) {
    close(sockets[i].fd);
    replies[i].took = began[i] - sent[i];
  }
  return replies;
}

TEST(ServingAtFullStrength, RefusesAtOnceSignInsThatCouldNotBeAnsweredInTimeAndGoesOnWithOtherWork) {
  LogLines log;
  School school(":memory:", {.log = log.Writer()});
  school.Import(kTwoSchools);
  constexpr auto kAnswerWithin = std::chrono::milliseconds(500);
  const Server server(school, {.answer_within = kAnswerWithin});
  httplib::Client honest = Connect(server.url());
  const std::string form = UrlEncode(SignInForm("10#ann"));
  const std::string request = fmt::format(
      "POST /oauth/token HTTP/1.1\r\nHost: s\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: "
      "{}\r\n\r\n{}",
      kFormType, form.size(), form);
  // Many times the hashes that the cores can do in that time.
  const int signing_in = 40 * static_cast<int>(Cores());
  std::future<std::vector<int>> uploading = std::async(std::launch::async, [&] {
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) statuses.push_back(Submit(honest, Game(1)));
    return statuses;
  });
  const std::vector<TimedReply> replies = SendAllAtOnce(server.port(), request, signing_in);

  // Every one is answered or refused, and most refusals are decided before the time is up, not once it is. The
  // service's own reasons tell which, where the time a reply took would also count a machine too busy to send it.
  int answered = 0, refused = 0;
  for (const TimedReply& reply : replies) {
    answered += reply.Status() == "HTTP/1.1 200";
    if (reply.Status() != "HTTP/1.1 429") continue;
    EXPECT_THAT(reply.text, testing::ContainsRegex("Retry-After: [1-9]"));
    EXPECT_THAT(reply.text, HasSubstr(R"("busy":true)"));
    ++refused;
  }
  EXPECT_GT(answered, 0);
  EXPECT_EQ(answered + refused, signing_in);
  const int refused_at_once = refused - log.Count("waited too long to be answered");
  EXPECT_GT(refused_at_once, signing_in / 4) << answered << " of " << signing_in << " were answered";
  EXPECT_EQ(log.Count("POST /oauth/token 429 busy"), refused);
  EXPECT_THAT(uploading.get(), testing::Each(200));
  httplib::Client later = Connect(server.url());
  EXPECT_EQ(Submit(later, Game(1)), 200);
}

/// Keeps the process on two of its cores while it lives, so that a test can give those cores a known amount of work
/// whatever the machine has.
class OnTwoCores {
 public:
  OnTwoCores() {
    CPU_ZERO(&all_);
    sched_getaffinity(0, sizeof all_, &all_);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
      if (CPU_ISSET(cpu, &all_)) CPU_SET(cpu, &two), ++kept;
    }
    sched_setaffinity(0, sizeof two, &two);
  }
  ~OnTwoCores() { sched_setaffinity(0, sizeof all_, &all_); }
  OnTwoCores(const OnTwoCores&) = delete;
  OnTwoCores& operator=(const OnTwoCores&) = delete;

 private:
  cpu_set_t all_;
};

TEST(ServingAtFullStrength, AClassRefusedTogetherIsToldToComeBackSpreadOutAndAllGetIn) {
  const OnTwoCores cores;
  LogLines log;
  School school(":memory:", {.log = log.Writer()});
  school.Import(kTwoSchools);
  const Server server(school, {.answer_within = std::chrono::milliseconds(500)});
  const std::string form = UrlEncode(SignInForm("10#ann"));
  const std::string request = fmt::format(
      "POST /oauth/token HTTP/1.1\r\nHost: s\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: "
      "{}\r\n\r\n{}",
      kFormType, form.size(), form);
  // As the game does: tried again after the time told, give or take a fifth, while the waits add up to 45 s. Each
  // reply's first line and wait are kept, with when it came, to tell why a pupil did not get in.
  const auto began = std::chrono::steady_clock::now();
  const auto sign_in = [&](int device, std::vector<int>& told, std::string& replies) {
    std::minstd_rand random(device);
    for (double waited = 0; waited <= 45;) {
      const int socket = SendOnNewConnection(server.port(), request, Device(device));
      const timeval patience{.tv_sec = 30};
      setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
      std::string reply;
      char buffer[4096];
      for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
      close(socket);
      const std::chrono::duration<double> at = std::chrono::steady_clock::now() - began;
      replies += fmt::format(" | {:.1f} s: {}", at.count(), reply.substr(0, reply.find('\r')));
      if (reply.starts_with("HTTP/1.1 200")) return true;
      std::smatch after;
      if (!std::regex_search(reply, after, std::regex("Retry-After: (\\d+)"))) return false;
      replies += fmt::format(", come back in {} s", after[1].str());
      told.push_back(std::stoi(after[1]));
      const double wait = told.back() * std::uniform_real_distribution(0.8, 1.2)(random);
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
      waited += wait;
    }
    return false;
  };
  // Several times the hashes that the cores can do in the time, and enough to keep them busy for 4 s, so that a fast
  // machine too has more to tell them than "come back in a second".
  const int pupils = static_cast<int>(Cores() * std::max(40.0, std::ceil(4 / school.HashSeconds())));
  std::vector<std::vector<int>> told(pupils);
  std::vector<std::string> replies(pupils);
  std::vector<std::future<bool>> signing_in;
  for (int i = 0; i < pupils; ++i) {
    signing_in.push_back(std::async(std::launch::async, sign_in, i, std::ref(told[i]), std::ref(replies[i])));
  }
  int in = 0;
  std::string left_out;
  for (int i = 0; i < pupils; ++i) {
    if (signing_in[i].get()) {
      ++in;
    } else {
      left_out += fmt::format("\npupil {}{}", i, replies[i]);
    }
  }
  std::string reasons;
  for (const std::string& line : log.Lines()) {
    if (Contains(line, "busy")) reasons += "\n" + line;
  }
  EXPECT_EQ(in, pupils) << "one hash took " << school.HashSeconds() << " s; left out:" << left_out
                        << "\nthe service's reasons:" << reasons;
  std::vector<int> first_told;
  for (const std::vector<int>& each : told) {
    if (!each.empty()) first_told.push_back(each.front());
  }
  ASSERT_THAT(first_told, Not(IsEmpty()));
  EXPECT_GT(*std::max_element(first_told.begin(), first_told.end()), 1);
}

TEST_F(Serving, AClassThatKeepsItsConnectionsOpenIsAllAnswered) {
  constexpr int kPupils = 300;
  const Server server(school);
  // Each from a device of its own, whose ports no other program on the machine takes.
  std::vector<httplib::Client> pupils;
  for (int i = 0; i < kPupils; ++i) pupils.push_back(Connect(server.url(), Device(i)));
  std::vector<std::string> levels;
  for (const std::string_view level : Split(kKnownLevels, "\n")) {
    if (level.starts_with("Lvl_")) levels.emplace_back(level);
  }
  std::set<std::string> kept;
  std::vector<std::future<int>> uploads;
  for (httplib::Client& http : pupils) {
    // Every tenth upload is refused in the middle of the others' transaction.
    const std::string& level = levels[uploads.size() % levels.size()];
    if (uploads.size() % 10 != 0) kept.insert(level);
    const Fields score = {{"level_id", level}, {"score", "1"}, {"assignment_id", uploads.size() % 10 == 0 ? "x" : ""}};
    uploads.push_back(std::async(std::launch::async, [&http, score, device = Device(uploads.size())] {
      return StatusOf(WithOneMoreTry([&] { return http.Post("/api/scores", UrlEncode(score), kFormType); }, device));
    }));
  }
  for (int i = 0; i < kPupils; ++i) EXPECT_EQ(uploads[i].get(), i % 10 == 0 ? 400 : 200);
  EXPECT_EQ(SignIn(school, "10#ann").Get("/api/scores").size(), kept.size());
}

// Reads are answered on the connection's own thread; one that turns out to write, pushing on a token that is more
// than a day old, goes to a lane in turn and is written all the same.
TEST(ServingFromDisk, AnswersReadsAtOnceAndAReadThatWritesInTurn) {
  const ScratchFolder folder;
  std::atomic<Time> now = 1'800'000'000;
  School school(folder.File("school.db"), {.clock = [&now] { return now.load(); }, .cheap_password_hashing = true});
  school.Import(kTwoSchools);
  const Server server(school);
  httplib::Client first = Connect(server.url());
  httplib::Client second = Connect(server.url());
  const auto details = [](httplib::Client& http) {
    const auto reply = http.Get("/api/details");
    return StatusOf(reply) == 200 ? Json::parse(reply->body).value("name", "") : std::to_string(StatusOf(reply));
  };
  std::vector<std::future<std::string>> reads;
  for (int i = 0; i < 20; ++i)
    reads.push_back(std::async(std::launch::async, details, std::ref(i % 2 ? first : second)));
  for (auto& read : reads) EXPECT_EQ(read.get(), "Ann A");
  EXPECT_EQ(StatusOf(first.Get("/api/nothing-here")), 404);

  const Time signed_in = now;
  now = signed_in + 3 * kDay;
  EXPECT_EQ(details(first), "Ann A");  // Pushes its token's end on; the other connection has a token of its own.
  now = signed_in + 16 * 7 * kDay + kDay;
  EXPECT_EQ(details(first), "Ann A");
  EXPECT_EQ(details(second), "401");
}

TEST_F(Serving, StaticFilesComeOnlyFromTheirFolder) {
  folder.Write("site/bundles/one.bundle", "bundle");
  folder.Write("private.txt", "private");
  const Server server(school, {.static_folder = folder.File("site")});
  httplib::Client http(server.url());
  EXPECT_EQ(http.Get("/bundles/one.bundle")->body, "bundle");
  for (const char* path : {"/../private.txt", "/bundles/%2e%2e/%2e%2e/private.txt"}) {
    EXPECT_EQ(StatusOf(http.Get(path)), 404) << path;
  }
}

TEST_F(Serving, ABrowserGetsTheCompressedFileAndOnlyWhenItHasChanged) {
  folder.Write("site/index.html", "plain");
  folder.Write("site/index.html.br", "packed");
  const Server server(school, {.static_folder = folder.File("site")});
  httplib::Client http(server.url());
  http.set_decompress(false);
  EXPECT_EQ(http.Get("/", {{"Accept-Encoding", "identity"}})->body, "plain");

  httplib::Headers headers = {{"Accept-Encoding", "gzip, br"}};
  const httplib::Result first = http.Get("/", headers);
  EXPECT_EQ(first->body, "packed");
  EXPECT_EQ(first->get_header_value("Content-Encoding"), "br");
  EXPECT_EQ(first->get_header_value("Content-Type"), "text/html");

  headers.emplace("If-None-Match", first->get_header_value("ETag"));
  EXPECT_EQ(StatusOf(http.Get("/", headers)), 304);
  folder.Write("site/index.html.br", "packed anew");
  EXPECT_EQ(http.Get("/", headers)->body, "packed anew");
}

TEST_F(Serving, TheNetworkNeedsTlsAndNoDemonstration) {
  EXPECT_THROW(Server(school, {.address = "0.0.0.0"}), Error);
  const ServerOptions options = WithCertificate("0.0.0.0");
  // Each slip names the file, and says what to do.
  const struct {
    ServerOptions given;
    std::string told;
  } slips[] = {
      {{.certificate_file = folder.File("missing.pem"), .private_key_file = options.private_key_file},
       "Cannot read the certificate, " + folder.File("missing.pem") + ": check the name, or make both"},
      {{.certificate_file = options.certificate_file, .private_key_file = folder.File("nokey.pem")},
       "Cannot read its private key, " + folder.File("nokey.pem")},
      {{.private_key_file = options.private_key_file}, "given without its certificate: give --certificate too"},
  };
  for (const auto& slip : slips) {
    EXPECT_THAT([&] { Server(school, slip.given); }, testing::ThrowsMessage<Error>(HasSubstr(slip.told)));
  }
  {
    const Server server(school, options);
    httplib::SSLClient https("127.0.0.1", server.port());
    https.set_ca_cert_path(options.certificate_file);
    EXPECT_EQ(StatusOf(https.Get("/avaliableschools")), 200);
    EXPECT_THROW(Server(school, {.port = server.port()}), Error) << "The port is taken.";
  }
  school.AddDemonstration();
  EXPECT_THROW(Server(school, options), Error);
}

/// What a command printed on standard output.
std::string Output(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char piece[256];
  while (std::fgets(piece, sizeof piece, pipe)) text += piece;
  pclose(pipe);
  return text;
}

TEST(SchoolProgram, MakesACertificateForThisMachineThatDevicesTakeFromTheServicesPage) {
  const ScratchFolder folder;
  const std::string make = fmt::format("cd '{}' && '{}' certificate", folder.path(), VORBY_SCHOOL_PROGRAM);
  const std::string made = Output(make);
  EXPECT_THAT(made, testing::StartsWith("Made cert.pem and its key key.pem, for "));
  EXPECT_THAT(made, HasSubstr("localhost, "));
  struct stat key {};
  ASSERT_EQ(stat(folder.File("key.pem").c_str(), &key), 0);
  EXPECT_EQ(key.st_mode & 0777, 0600);
  const std::string kept = Output(make);
  EXPECT_THAT(kept, testing::StartsWith("Kept cert.pem"));

  const ChainDetails chain = ReadChain(ReadWholeFile(folder.File("cert.pem")));
  EXPECT_THAT(kept, HasSubstr("SHA-256 fingerprint: " + chain.fingerprint));
  School school(":memory:");
  const Server server(school,
                      {.certificate_file = folder.File("cert.pem"), .private_key_file = folder.File("key.pem")});
  httplib::SSLClient https("localhost", server.port());
  https.set_ca_cert_path(folder.Write("authority.pem", chain.authority));  // as a device that trusts it
  const auto page = https.Get("/certificate");
  ASSERT_EQ(StatusOf(page), 200);
  EXPECT_THAT(page->body, HasSubstr(chain.fingerprint));
  EXPECT_THAT(page->body, HasSubstr(fmt::format("live_site = https://localhost:{}", server.port())));
  EXPECT_EQ(https.Get("/certificate.crt")->body, chain.authority);
}

/// Whether process `id` has ended, though its parent may not have reaped it yet.
bool HasEnded(pid_t id) {
  std::ifstream stat(fmt::format("/proc/{}/stat", id));
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  return text.empty() || text.substr(text.rfind(')') + 2, 1) == "Z";
}

/// Waits a few seconds for `ended`.
bool Within5Seconds(const std::function<bool()>& ended) {
  for (int tries = 0; tries < 100 && !ended(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return ended();
}

/// What a test or benchmark starts, a service on a database in a scratch folder, ends with it however it is ended:
/// killed, or by Ctrl+C, which reaches its whole process group.
TEST(SchoolProgram, WhatATestStartsEndsWhenTheTestIsKilled) {
  for (const bool whole_group : {false, true}) {
    SCOPED_TRACE(whole_group ? "Ctrl+C" : "killed");
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t test = fork();
    if (test == 0) {
      // As a program started from a terminal, which takes Ctrl+C even where this test was started in the background.
      setpgid(0, 0);
      signal(SIGINT, SIG_DFL);
      const ScratchFolder folder;
      const ServingProgram program(VORBY_SCHOOL_PROGRAM,
                                   fmt::format("--new --database '{}'", folder.File("school.db")));
      const pid_t service = program.process();
      char path[PATH_MAX] = "";
      folder.path().copy(path, sizeof path - 1);
      if (write(pipe_ends[1], &service, sizeof service) != sizeof service ||
          write(pipe_ends[1], path, sizeof path) != sizeof path) {
        _exit(1);
      }
      pause();
    }
    pid_t service = 0;
    char path[PATH_MAX] = "";
    ASSERT_EQ(read(pipe_ends[0], &service, sizeof service), sizeof service);
    ASSERT_EQ(read(pipe_ends[0], path, sizeof path), sizeof path);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(path) / "school.db"));
    if (whole_group) {
      kill(-test, SIGINT);
    } else {
      kill(test, SIGKILL);
    }
    waitpid(test, nullptr, 0);
    EXPECT_TRUE(Within5Seconds([&] { return HasEnded(service); }));
    if (!HasEnded(service)) kill(service, SIGKILL);
    EXPECT_TRUE(Within5Seconds([&] { return !std::filesystem::exists(path); })) << path;
  }
}

/// The threads of process `id` that are named `name`.
int ThreadsNamed(pid_t id, const std::string& name) {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id))) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    count += comm == name;
  }
  return count;
}

TEST(SchoolProgram, HashesOnTwoThreadsForEachCoreThatItMayUse) {
  const ScratchFolder folder;
  for (const auto& [cores, threads] : {std::pair{"0", 2}, std::pair{"0-1", 4}}) {
    const ServingProgram program(VORBY_SCHOOL_PROGRAM, fmt::format("--new --database '{}'", folder.File("school.db")),
                                 fmt::format("taskset -c {}", cores));
    EXPECT_EQ(ThreadsNamed(program.process(), "school-hashing"), threads) << cores;
  }
}

int RunImport(const std::string& file, const std::string& database) {
  return std::system(
      fmt::format("'{}' import '{}' --database '{}' >/dev/null 2>&1", VORBY_SCHOOL_PROGRAM, file, database).c_str());
}

TEST(SchoolProgram, KilledMidUploadLosesNothingThatItAcknowledged) {
  signal(SIGPIPE, SIG_IGN);
  const ScratchFolder folder;
  const std::string database = folder.File("school.db");
  ServingProgram program(VORBY_SCHOOL_PROGRAM, fmt::format("--new --database '{}'", database));
  EXPECT_NE(RunImport(folder.Write("bad.json", "{"), database), 0);
  ASSERT_EQ(RunImport(folder.Write("schools.json", kTwoSchools), database), 0);

  constexpr int kUploaders = 8;
  constexpr int kUploadsBeforeTheKill = 200;
  std::atomic<int> acknowledged = 0;
  std::latch signed_in(kUploaders);
  const auto upload_until_killed = [&](int uploader) {
    httplib::Client http = Connect(program.url, Device(uploader));
    signed_in.arrive_and_wait();
    while (Submit(http, Game(1), Device(uploader)) == 200) {
      if (++acknowledged == kUploadsBeforeTheKill) program.Kill();
    }
  };
  std::vector<std::future<void>> uploaders;
  for (int i = 0; i < kUploaders; ++i) uploaders.push_back(std::async(std::launch::async, upload_until_killed, i));
  uploaders.clear();

  ASSERT_GE(acknowledged, kUploadsBeforeTheKill);
  School reopened(database);
  EXPECT_GE(SignIn(reopened, "10#ann").Get("/api/getpupilrank")["correct"], acknowledged.load());
}

}  // namespace
}  // namespace vorby::school
