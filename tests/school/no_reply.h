// What a test's HTTP client met when a request got no reply, so that a reader of a failure can tell a machine short of
// connections or ports from a service that dropped the request.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <fmt/format.h>

namespace vorby::school {

/// The TCP connections of this machine from `address`, by state, such as "ESTABLISHED 300, TIME_WAIT 2000".
inline std::string ConnectionsFrom(const std::string& address) {
  static const std::map<int, const char*> kStates = {
      {1, "ESTABLISHED"}, {2, "SYN_SENT"},   {3, "SYN_RECV"}, {4, "FIN_WAIT1"}, {5, "FIN_WAIT2"}, {6, "TIME_WAIT"},
      {7, "CLOSE"},       {8, "CLOSE_WAIT"}, {9, "LAST_ACK"}, {10, "LISTEN"},   {11, "CLOSING"}};
  in_addr wanted{};
  inet_pton(AF_INET, address.c_str(), &wanted);
  const std::string local = fmt::format("{:08X}", wanted.s_addr);
  std::map<std::string, int> counts;
  int all = 0;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, own, remote, state;
    fields >> slot >> own >> remote >> state;
    if (own.substr(0, 8) != local) continue;
    const auto named = kStates.find(std::stoi(state, nullptr, 16));
    ++counts[named == kStates.end() ? state : named->second];
    ++all;
  }
  std::string text = fmt::format("{} holds {} TCP connections", address, all);
  for (const auto& [state, count] : counts) text += fmt::format(", {} {}", state, count);
  return text;
}

/// What a new connection from `address` to the service at `url` meets now: "connected", or why not, such as "Connection
/// refused", or "Cannot assign requested address" when the machine has no port left.
inline std::string ConnectingNow(const std::string& url, const std::string& address) {
  const std::size_t colon = url.rfind(':');
  sockaddr_in to{.sin_family = AF_INET,
                 .sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1))))};
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  sockaddr_in from{.sin_family = AF_INET};
  inet_pton(AF_INET, address.c_str(), &from.sin_addr);
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  const bool connected = bind(probe, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                         connect(probe, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  const std::string met = connected ? "connected" : std::strerror(errno);
  close(probe);
  return met;
}

/// Why `result` holds no reply, after `waited`: the client's error, whether it was a timeout, a connection closed or
/// reset, or one that could not be made (and then, with the service's `url`, what a new one meets), and the open
/// connections of the client's address.
inline std::string NoReplyCause(const httplib::Result& result, std::chrono::duration<double> waited,
                                const std::string& address = "127.0.0.1", const std::string& url = "") {
  const httplib::Error error = result.error();
  std::string met = fmt::format("{} after {:.0f} ms", httplib::to_string(error), waited.count() * 1000);
  if (error == httplib::Error::Connection && !url.empty()) {
    met += fmt::format(": a new connection now meets \"{}\"", ConnectingNow(url, address));
  }
  return fmt::format("no reply: {}; {}", met, ConnectionsFrom(address));
}

/// Sends a request, and once more when no reply came because the connection broke: a kept-alive connection that the
/// service closed as idle just as the request went, which it did nothing of, as the game does. Tells on the test's
/// output what the client met each time that no reply came.
template <typename Send>
httplib::Result WithOneMoreTry(const Send& send, const std::string& address = "127.0.0.1",
                               const std::string& url = "") {
  const auto try_once = [&] {
    const auto start = std::chrono::steady_clock::now();
    httplib::Result result = send();
    if (!result) std::cerr << NoReplyCause(result, std::chrono::steady_clock::now() - start, address, url) << '\n';
    return result;
  };
  httplib::Result result = try_once();
  if (!result && (result.error() == httplib::Error::Read || result.error() == httplib::Error::Write)) {
    result = try_once();
  }
  return result;
}

}  // namespace vorby::school
