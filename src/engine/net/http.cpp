/*
 * Builds HTTP requests and carries each one to a single outcome. `Send` queues an `Exchange` that
 * the returned `Call` shares; at the start of a frame `MoveTraffic` empties the queue, and
 * `Dispatch` rejects each exchange, has the transport answer it or starts it on the network, which
 * is then polled. Outcomes are recorded by `Exchange::Finish`, where the first one stands, so an
 * abort is not overwritten by a late reply.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

HttpRequest Post(std::string url, std::string contentType, std::string body) {
  return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

/// A name as it may stand between quotes in the header of a form's part.
std::string Quoted(std::string_view name) {
  return '"' + Replace(Replace(Replace(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

// Counts up until a candidate does not occur in the content. This ends, as a finite text can hold
// only so many of them.
std::string BoundaryAbsentFrom(const std::string& content) {
  for (int attempt = 0;; ++attempt) {
    std::string boundary = fmt::format("vorby-form-boundary-{}", attempt);
    if (!Contains(content, boundary)) return boundary;
  }
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, const HttpFields& query) {
  // A url that already has a query is extended: "/a?x=1" with y=2 becomes "/a?x=1&y=2".
  if (!query.empty()) url += (Contains(url, "?") ? "&" : "?") + http::EncodeFields(query);
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  return Post(std::move(url), "application/x-www-form-urlencoded", http::EncodeFields(fields));
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  return Post(std::move(url), "application/json", std::move(json));
}

HttpRequest HttpRequest::PostMultipart(std::string url, const HttpFields& fields, const std::vector<HttpFile>& files) {
  std::vector<std::string> parts;
  // Each part begins in the middle of its Content-Disposition line, whose start is added once the
  // boundary is known. The blank line ends the part's headers.
  for (const auto& [name, value] : fields) parts.push_back(fmt::format("name={}\r\n\r\n{}", Quoted(name), value));
  for (const HttpFile& file : files) {
    parts.push_back(fmt::format("name={}; filename={}\r\nContent-Type: {}\r\n\r\n{}", Quoted(file.field),
                                Quoted(file.fileName), file.contentType, file.bytes));
  }
  const std::string boundary = BoundaryAbsentFrom(Join(parts, ""));
  std::string body;
  for (const std::string& part : parts) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\n", boundary, part);
  }
  // The two dashes after the last boundary close the form; without parts, that line is the whole
  // body.
  return Post(std::move(url), "multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n");
}

HttpRequest& HttpRequest::With(std::string name, std::string value) {
  // Erasing comes first because `name` is moved from below. A replaced header therefore goes to
  // the end of the list.
  std::erase_if(headers, [&](const auto& header) { return EqualIgnoringCase(header.first, name); });
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualIgnoringCase(key, name)) return value;
  }
  return "";
}

namespace http {
namespace {

/// The run's requests, on their way to the network or to the transport that replaces it.
struct Traffic {
  std::function<HttpResponse(const HttpRequest&)> transport;
  std::vector<std::shared_ptr<Exchange>> queued;
  std::unique_ptr<Network> network;
};

/// Worded here, because newer versions of HTTP send only the number.
std::string StatusError(int status) {
  static const std::map<int, std::string_view> kReasons = {
      {400, "Bad Request"},         {401, "Unauthorized"},          {403, "Forbidden"},
      {404, "Not Found"},           {408, "Request Timeout"},       {422, "Unprocessable Entity"},
      {429, "Too Many Requests"},   {500, "Internal Server Error"}, {502, "Bad Gateway"},
      {503, "Service Unavailable"}, {504, "Gateway Timeout"},
  };
  if (status == 0) return "Cannot connect to the server";
  // Any status from 200 to 299 is a success, and an empty text is what makes `ok()` true.
  if (status / 100 == 2) return "";
  const auto reason = kReasons.find(status);
  // A status that is not in the table still gets a text: 418 gives "418 Error".
  return fmt::format("{} {}", status, reason == kReasons.end() ? "Error" : reason->second);
}

/// A line break in a header would let its text add headers of its own.
bool HasBrokenHeader(const HttpRequest& request) {
  return std::any_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  });
}

void Dispatch(Traffic& traffic, const std::shared_ptr<Exchange>& exchange) {
  static const Pattern kWebAddress("^(https?://|/)", Pattern::IgnoreCase);
  // Headers are checked before the transport is asked, but the address only after, so a transport
  // may answer urls of any form.
  if (HasBrokenHeader(exchange->request)) {
    exchange->Finish({.error = "Malformed header"});
  } else if (traffic.transport) {
    exchange->Finish(traffic.transport(exchange->request));
  } else if (!kWebAddress.Matches(exchange->request.url)) {
    exchange->Finish({.error = "Not a web address"});
  } else {
    // Made on first need, so a run whose requests are all answered by a transport makes none here.
    if (!traffic.network) traffic.network = MakeNetwork();
    traffic.network->Start(exchange);
  }
}

void MoveTraffic() {
  Traffic& traffic = RunWide<Traffic>();
  // The queue is taken out before the walk, because a transport may itself call `Send`. Such a
  // request joins the new queue and waits for the next frame instead of changing the vector being
  // walked.
  for (const auto& exchange : std::exchange(traffic.queued, {})) {
    // A call aborted while still queued is already done, and is never sent.
    if (!exchange->done) Dispatch(traffic, exchange);
  }
  if (traffic.network) traffic.network->Poll();
}

const FrameHook kMoveTraffic(Phase::FrameStart, MoveTraffic);

}  // namespace

void Exchange::Finish(HttpResponse reply) {
  if (done) return;
  response = std::move(reply);
  // An error given by the caller is kept; otherwise the status decides, so a reply left at status
  // 0 becomes a failure to connect.
  if (response.error.empty()) response.error = StatusError(response.status);
  progress = 1;
  done = true;
}

// Finishing a fresh exchange at once means that the other members can use `exchange_` without a
// null check, and that nobody waits for a reply.
Call::Call() : exchange_(std::make_shared<Exchange>()) { exchange_->Finish({.error = "Nothing was sent"}); }

Call::Call(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

bool Call::done() const { return exchange_->done; }

float Call::progress() const { return exchange_->progress; }

void Call::Abort() const {
  if (done()) return;
  // The flag is on the shared exchange, so every copy of the call sees it.
  exchange_->aborted = true;
  exchange_->Finish({.error = "Request aborted"});
}

bool Call::aborted() const { return exchange_->aborted; }

const HttpResponse& Call::response() const { return exchange_->response; }

Call Send(HttpRequest request) {
  const auto exchange = std::make_shared<Exchange>(Exchange{.request = std::move(request)});
  RunWide<Traffic>().queued.push_back(exchange);
  return Call(exchange);
}

void SetTransport(std::function<HttpResponse(const HttpRequest&)> transport) {
  RunWide<Traffic>().transport = std::move(transport);
}

void SetNetwork(std::unique_ptr<Network> network) {
  // `Dispatch` prefers a transport, so one left in place would keep requests from reaching the new
  // network.
  SetTransport({});
  RunWide<Traffic>().network = std::move(network);
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool plain = letter || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
    // The cast keeps bytes above 127 from being formatted as negative numbers where `char` is
    // signed: "é" becomes "%C3%A9".
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string EncodeFields(const HttpFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(Escape(name) + "=" + Escape(value));
  return Join(pairs, "&");
}

}  // namespace http
}  // namespace vorby
