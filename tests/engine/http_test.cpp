/*
 * Drives the HTTP client over real loopback sockets, with the test playing the server in the same
 * thread. Nothing moves unless frames are run, so the helpers alternate between stepping the
 * engine and polling sockets that must not block. A request is sent, read here as raw bytes,
 * answered by hand, and then its Call is checked. Two tests need no server: one puts a function in
 * the network's place, the other only looks at a multipart body.
 */
#include "engine/net/http.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/runtime.h"

namespace vorby {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// A server for one connection on this machine, which the test works by hand between frames.
class Http : public testing::Test {
 protected:
  Http() {
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/api", ntohs(address.sin_port));
  }
  ~Http() override {
    HangUp();
    close(listener_);
  }

  // Gives up after 600 frames, so a condition that never comes true shows as a failed expectation
  // and not as a hang. The condition is tested before each step, so one that already holds costs
  // no frame.
  void StepUntil(const std::function<bool()>& reached) {
    for (int frame = 0; frame < 600 && !reached(); ++frame) run.Step();
  }

  // Returns what has arrived once it ends with the given bytes, or whatever came before the frames
  // ran out. Bytes after the ending keep it from matching, so name the very last ones of the
  // request.
  std::string ReceiveUpTo(std::string_view ending) {
    std::string received;
    StepUntil([&] {
      // Until the client has connected this stays at -1, and recv on it fails without adding
      // anything.
      if (connection_ < 0) connection_ = accept(listener_, nullptr, nullptr);
      char piece[4096];
      const ssize_t size = recv(connection_, piece, sizeof piece, MSG_DONTWAIT);
      if (size > 0) received.append(piece, size);
      return received.ends_with(ending);
    });
    return received;
  }

  // Without MSG_NOSIGNAL, writing to a connection the client has closed would end the test process
  // with SIGPIPE.
  void Reply(std::string_view bytes) { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Resetting to -1 lets the destructor call this again without closing a descriptor number that
  // has since been given to something else.
  void HangUp() { close(std::exchange(connection_, -1)); }

  Runtime run;
  std::string url;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int connection_ = -1;
};

TEST_F(Http, PostsAFormAndWordsAFailingStatus) {
  const http::Call call = http::Send(HttpRequest::PostForm(url, {{"name", "1#Zoë &"}}).With("Accept", "text/plain"));
  // Waits for the encoded "&" that ends the body, because the headers may arrive before it.
  const std::string request = ReceiveUpTo("%26");
  EXPECT_THAT(request, StartsWith("POST /api "));
  EXPECT_THAT(request, HasSubstr("Accept: text/plain\r\n"));
  EXPECT_THAT(request, EndsWith("\r\n\r\nname=1%23Zo%C3%AB%20%26"));
  // The status line has no reason phrase, so the word "Unauthorized" has to come from the client's
  // side.
  Reply("HTTP/1.1 401 \r\nContent-Length: 2\r\n\r\nno");
  StepUntil([&] { return call.done(); });
  EXPECT_EQ(call.response().error, "401 Unauthorized");
  EXPECT_EQ(call.response().body, "no");
}

TEST_F(Http, ShowsProgressAndFailsAReplyThatIsCutShort) {
  const http::Call call = http::Send(HttpRequest::Get(url, {{"id", "7"}}));
  EXPECT_THAT(ReceiveUpTo("\r\n\r\n"), StartsWith("GET /api?id=7 "));
  // Two of the four promised bytes give a progress of 0.5, and hanging up then leaves the reply
  // incomplete.
  Reply("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab");
  StepUntil([&] { return call.progress() > 0; });
  EXPECT_EQ(call.progress(), 0.5f);
  HangUp();
  StepUntil([&] { return call.done(); });
  EXPECT_FALSE(call.response().ok());
}

TEST_F(Http, ReachesThisMachineWithoutTheProxy) {
  // The proxy setting points to another port and no exemption is left in the environment, so the
  // request reaches the listener only if the client goes round the proxy itself.
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  http::Send(HttpRequest::Get(url));
  EXPECT_THAT(ReceiveUpTo("\r\n\r\n"), StartsWith("GET /api "));
}

TEST_F(Http, TimesOutAbortsAndRefusesWhatIsUnsafe) {
  const http::Call aborted = http::Send(HttpRequest::Get(url));
  // One frame lets the request get under way before it is aborted.
  run.Step();
  aborted.Abort();
  const http::Call slow = http::Send({.url = url, .timeoutSeconds = 0.05f});
  const http::Call file = http::Send(HttpRequest::Get("file:///etc/hostname"));
  // The line break in the value would otherwise begin a second header line, "Host: b".
  const http::Call forged = http::Send(HttpRequest::Get(url).With("wonde-upi", "a\r\nHost: b"));
  StepUntil([&] { return slow.done(); });
  EXPECT_EQ(aborted.response().error, "Request aborted");
  EXPECT_THAT(slow.response().error, HasSubstr("Timeout"));
  EXPECT_EQ(file.response().error, "Not a web address");
  EXPECT_EQ(forged.response().error, "Malformed header");
}

TEST_F(Http, ATransportAnswersNextFrameUnlessAborted) {
  int asked = 0;
  http::SetTransport([&](const HttpRequest& request) {
    ++asked;
    return HttpResponse{200, request.body};
  });
  const http::Call call = http::Send(HttpRequest::PostJson(url, "{}"));
  // Aborted before any frame has run, so the transport is never asked about it and the count stays
  // at 1.
  http::Send(HttpRequest::Get(url)).Abort();
  EXPECT_FALSE(call.done());
  run.Step();
  EXPECT_TRUE(call.done() && call.response().ok());
  EXPECT_EQ(call.response().body, "{}");
  EXPECT_EQ(asked, 1);
}

TEST(HttpConnections, AtMostTwoGoToAServerAtOnceAndTheyCarryTheRequestsThatWait) {
  Runtime run;
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  listen(listener, 16);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  const std::string url = fmt::format("http://127.0.0.1:{}/api", ntohs(address.sin_port));
  constexpr int kRequests = 6;
  std::vector<http::Call> calls;
  for (int i = 0; i < kRequests; ++i) calls.push_back(http::Send(HttpRequest::Get(url)));
  std::vector<int> connections;
  std::vector<std::string> received;
  const auto step = [&] {
    run.Step();
    // Takes every connection that is waiting; connections and received grow together, so one index
    // serves both.
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
      connections.push_back(connection);
      received.emplace_back();
    }
  };
  // No request is answered during these frames, which gives a third connection time to show
  // itself.
  for (int frame = 0; frame < 60; ++frame) step();
  EXPECT_EQ(connections.size(), 2u) << "while the first requests wait for their replies";

  int answered = 0;
  for (int frame = 0; frame < 600 && answered < kRequests; ++frame) {
    step();
    for (std::size_t i = 0; i < connections.size(); ++i) {
      char piece[4096];
      const ssize_t got = recv(connections[i], piece, sizeof piece, MSG_DONTWAIT);
      if (got > 0) received[i].append(piece, got);
      // A GET has no body, so each blank line ends one request. One read may hold several or only
      // part of one; the rest stays in the buffer for the next read.
      for (std::size_t end; (end = received[i].find("\r\n\r\n")) != std::string::npos; ++answered) {
        received[i].erase(0, end + 4);
        // The length tells the client where the reply ends, so the connection can stay open for
        // the next request.
        constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        send(connections[i], kReply.data(), kReply.size(), MSG_NOSIGNAL);
      }
    }
  }
  for (int frame = 0; frame < 60; ++frame) step();
  EXPECT_EQ(answered, kRequests);
  for (const http::Call& call : calls) EXPECT_EQ(call.response().body, "ok");
  // Still two after six replies, so the waiting requests reused the open connections.
  EXPECT_EQ(connections.size(), 2u);
  for (const int connection : connections) close(connection);
  close(listener);
}

TEST(HttpRequest, AMultipartBoundaryIsNeverInTheContent) {
  // The file's content holds the boundary numbered 0, so the number has to go up to 1. The quote
  // in the file name is written as %22, as it would otherwise end the quoted name early.
  const HttpRequest request =
      HttpRequest::PostMultipart("", {{"id", "7"}}, {{"file", "a\".txt", "text/plain", "vorby-form-boundary-0"}});
  EXPECT_EQ(request.Header("content-type"), "multipart/form-data; boundary=vorby-form-boundary-1");
  EXPECT_EQ(request.body,
            "--vorby-form-boundary-1\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n7\r\n"
            "--vorby-form-boundary-1\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22.txt\"\r\n"
            "Content-Type: text/plain\r\n\r\nvorby-form-boundary-0\r\n--vorby-form-boundary-1--\r\n");
}

}  // namespace
}  // namespace vorby
