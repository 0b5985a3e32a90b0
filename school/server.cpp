// HTTP and HTTPS in front of a School.
#include <arpa/inet.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <limits>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "school/certificate/certificate.h"
#include "school/common/text.h"
#include "school/routes/reply.h"
#include "school/school.h"
#include "school/static_files.h"

namespace vorby::school {
namespace {

/// The HTTP library waits with select(), which cannot watch a socket numbered FD_SETSIZE or more.
constexpr std::size_t kMostConnections = 900;
constexpr std::size_t kMostRequestsPerConnection = 10'000;
constexpr int kKeepAliveSeconds = 30;
constexpr std::chrono::milliseconds kPollInterval{1};
/// Far more than a browser or the game sends.
constexpr std::size_t kMostHeaders = 64;
constexpr std::size_t kMostHeaderBytes = 32 * 1024;

/// Grows to a thread for each open connection. A kept-alive connection holds its thread while idle, so a fixed pool
/// would leave most of a class waiting; and starting threads anew would slow a class that reconnects together.
class GrowingPool : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    {
      std::unique_lock lock(mutex_);
      has_room_.wait(lock, [this] { return open_ < kMostConnections; });
      waiting_.push(std::move(serve));
      has_work_.notify_one();
      if (++open_ <= threads_.size()) return;
    }
    threads_.emplace_back(&GrowingPool::Work, this);
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    has_work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      has_work_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      const std::function<void()> serve = std::move(waiting_.front());
      waiting_.pop();
      lock.unlock();
      serve();
      lock.lock();
      --open_;
      has_room_.notify_one();
    }
  }

  std::vector<std::thread> threads_;  ///< Touched only by the thread that accepts connections.
  std::mutex mutex_;
  std::condition_variable has_work_;
  std::condition_variable has_room_;
  std::queue<std::function<void()>> waiting_;
  std::size_t open_ = 0;
  bool closing_ = false;
};

/// The local port of a TCP socket; 0 for any other file.
int LocalPort(int socket) {
  sockaddr_in6 address{};  // Its port lies where that of an IPv4 address does.
  socklen_t size = sizeof address;
  int type = 0;
  socklen_t type_size = sizeof type;
  const bool is_tcp = getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
                      (address.sin6_family == AF_INET || address.sin6_family == AF_INET6) &&
                      getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &type_size) == 0 && type == SOCK_STREAM;
  return is_tcp ? ntohs(address.sin6_port) : 0;
}

/// Ends the wait for a next request on every connection to `port`; a reply in progress is still sent. The library
/// keeps its sockets to itself, and would sit out each idle connection's timeout before it stopped.
void StopReading(int port) {
  for (int socket = 0; socket < FD_SETSIZE; ++socket) {
    if (LocalPort(socket) == port) shutdown(socket, SHUT_RD);
  }
}

/// The library offers no other way to change how it treats a request, whose object is not really constant.
void RemoveHeader(const httplib::Request& request, const char* name) {
  const_cast<httplib::Request&>(request).headers.erase(name);
}

void Send(Response response, httplib::Response& reply) {
  reply.status = response.status;
  reply.headers.insert(response.headers.begin(), response.headers.end());
  reply.body = std::move(response.body);
}

/// Reads the body as it was sent, stopping once it is too long. False when it was cut short.
bool ReadBody(const httplib::Request& from, const httplib::ContentReader& read, std::string& body) {
  if (!from.has_header("Content-Length") && !from.has_header("Transfer-Encoding")) return true;
  RemoveHeader(from, "Content-Type");  // Or the library would take a multipart body apart itself.
  return read([&](const char* bytes, std::size_t size) {
    // The rest of an oversized body is read and dropped, so that its sender gets to hear the refusal.
    if (body.size() <= kMaxBodyBytes) body.append(bytes, size);
    return true;
  });
}

Response Refused(Status status, const std::string& why) {
  Response refusal = Refusal(status, why).Reply();
  refusal.headers["Connection"] = "close";  // What follows on the connection cannot be trusted to begin a request.
  return refusal;
}

/// A request whose length is told in two ways, or twice differently, could be read one way here and another way by a
/// proxy in front. One with too many headers, or a body too long for any route, is not read further.
std::optional<Response> FramingFault(const httplib::Request& from) {
  std::size_t header_bytes = 0;
  for (const auto& [name, value] : from.headers) header_bytes += name.size() + value.size();
  if (from.headers.size() > kMostHeaders || header_bytes > kMostHeaderBytes) {
    return Refused(Status::kHeadersTooLarge, "The request has too many headers.");
  }
  const auto lengths = from.headers.equal_range("Content-Length");
  const auto first = lengths.first;
  const auto end = lengths.second;
  const bool conflicting = std::any_of(first, end, [&](const auto& each) { return each.second != first->second; });
  if (conflicting || (first != end && from.has_header("Transfer-Encoding"))) {
    return Refused(Status::kMalformed, "The request's length is given more than once.");
  }
  // The library would hold the body of these whole; those of the others are read by ReadBody, and dropped when too
  // long.
  const bool body_is_read = from.method == "GET" || from.method == "HEAD" || from.method == "OPTIONS";
  if (!body_is_read || first == end) return std::nullopt;
  const std::optional<int> length = first->second.size() > std::to_string(kMaxBodyBytes).size()
                                        ? std::optional(std::numeric_limits<int>::max())
                                        : ParseInteger(first->second);
  if (!length || *length < 0) return Refused(Status::kMalformed, "The request's length is not a number.");
  if (static_cast<std::size_t>(*length) > kMaxBodyBytes) return Refused(Status::kTooLarge, "The request is too large.");
  return std::nullopt;
}

std::unique_ptr<httplib::Server> MakeHttpServer(const ServerOptions& options) {
  if (options.certificate_file.empty()) return std::make_unique<httplib::Server>();
  auto server =
      std::make_unique<httplib::SSLServer>(options.certificate_file.c_str(), options.private_key_file.c_str());
  if (!server->is_valid()) throw Error("The certificate or its private key could not be read.");
  SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
  return server;
}

}  // namespace

bool IsLoopback(const std::string& address) {
  in_addr four{};
  if (inet_pton(AF_INET, address.c_str(), &four) == 1) return ntohl(four.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return address == "::1" || address == "localhost";
}

struct Server::State {
  void AddRoutes(School& school, bool on_network) {
    const auto convert = [on_network](const httplib::Request& from) {
      return Request{.method = from.method,
                     .target = from.target,
                     .headers = {from.headers.begin(), from.headers.end()},
                     .from_network = on_network,
                     .address = from.remote_addr};
    };
    http->Get(".*", [&school, convert](const httplib::Request& from, httplib::Response& reply) {
      Send(school.Handle(convert(from)), reply);
    });
    const auto with_body = [&school, convert](const httplib::Request& from, httplib::Response& reply,
                                              const httplib::ContentReader& read) {
      Request request = convert(from);
      const bool whole = ReadBody(from, read, request.body);
      Send(whole ? school.Handle(request) : Refusal(Status::kMalformed, "The request was cut short.").Reply(), reply);
    };
    // Only POST has routes, but the library would hold the whole of another method's body, however large.
    http->Post(".*", with_body).Put(".*", with_body).Patch(".*", with_body).Delete(".*", with_body);
    // The library compresses at its slowest setting, which costs far more than a school's network saves.
    http->set_pre_routing_handler([this, convert](const httplib::Request& from, httplib::Response& reply) {
      if (std::optional<Response> fault = FramingFault(from)) {
        Send(std::move(*fault), reply);
        return httplib::Server::HandlerResponse::Handled;
      }
      std::optional<Response> file = chain ? CertificatePage(from.path, convert(from), *chain) : std::nullopt;
      if (!file && files) file = files->Serve(from.path, convert(from));
      RemoveHeader(from, "Accept-Encoding");
      if (!file) return httplib::Server::HandlerResponse::Unhandled;
      Send(std::move(*file), reply);
      return httplib::Server::HandlerResponse::Handled;
    });
  }

  void Bind(const ServerOptions& options) {
    int listener = -1;
    // Not the library's default, SO_REUSEPORT, under which a second service would silently share the port.
    http->set_socket_options([&listener](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      listener = socket;
    });
    if (!http->bind_to_port(options.address, options.port)) {
      throw Error(fmt::format("Cannot listen on {} port {}.", options.address, options.port));
    }
    listen(listener, SOMAXCONN);  // The library's own queue holds five, and a class connects at once.
    port = LocalPort(listener);
    const std::string host = Contains(options.address, ":") ? "[" + options.address + "]" : options.address;
    url = fmt::format("{}://{}:{}", options.certificate_file.empty() ? "http" : "https", host, port);
  }

  std::optional<StaticFiles> files;
  std::optional<ChainDetails> chain;  ///< of the certificate, which devices can take from "/certificate"
  std::unique_ptr<httplib::Server> http;
  int port = 0;
  std::string url;
  std::future<bool> listening;
};

Server::Server(School& school, const ServerOptions& options) : state_(std::make_unique<State>()) {
  const bool on_network = !IsLoopback(options.address);
  if (on_network && options.certificate_file.empty()) throw Error("Serving beyond loopback needs a TLS certificate.");
  if (on_network && school.HoldsDemonstration()) throw Error("The demonstration school is served on loopback only.");

  state_->http = MakeHttpServer(options);
  httplib::Server& http = *state_->http;
  http.new_task_queue = [] { return new GrowingPool; };
  http.set_tcp_nodelay(true).set_keep_alive_max_count(kMostRequestsPerConnection);
  http.set_keep_alive_timeout(kKeepAliveSeconds);
  if (!options.static_folder.empty()) state_->files.emplace(options.static_folder);
  if (!options.certificate_file.empty()) state_->chain = ReadChain(ReadWholeFile(options.certificate_file));
  state_->AddRoutes(school, on_network);
  state_->Bind(options);
  state_->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
  // A server can only be stopped once it runs.
  while (!http.is_running() && state_->listening.wait_for(kPollInterval) != std::future_status::ready) continue;
}

Server::~Server() {
  state_->http->stop();
  do {
    StopReading(state_->port);
  } while (state_->listening.wait_for(kPollInterval) != std::future_status::ready);
}

int Server::port() const { return state_->port; }
const std::string& Server::url() const { return state_->url; }

}  // namespace vorby::school
