// HTTP requests that never block a frame. Replies arrive at the start of a later frame:
//     const http::Call call = http::Send(HttpRequest::Get(address).With("Accept", "application/json"));
//     co_await call;
//     if (call.response().ok()) Use(call.response().body);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorby {

/// Names and values, in order: headers, form fields or a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// A file in a multipart form.
struct HttpFile {
  std::string field;
  std::string fileName;
  std::string contentType = "application/octet-stream";
  std::string bytes;
};

/// A request as it goes on the wire. The makers below encode the body and set its "Content-Type".
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  /// Real seconds that the whole exchange may take; 0 for no limit.
  float timeoutSeconds = 60;
  /// Trusted beside the system's authorities for https: a PEM file of certificates, or the SHA-256 fingerprint of one
  /// that the server presents (64 hex digits, colons allowed). The browser keeps to its own trust.
  std::string trustedCertificate;
  /// The file of the data folder in which the desktop keeps the cookies of this request's service, sending them with
  /// each request that gives the same file. Empty for none. The browser keeps its own cookies.
  std::string cookieFile;

  static HttpRequest Get(std::string url, const HttpFields& query = {});
  static HttpRequest PostForm(std::string url, const HttpFields& fields);
  static HttpRequest PostJson(std::string url, std::string json);
  static HttpRequest PostMultipart(std::string url, const HttpFields& fields, const std::vector<HttpFile>& files);

  /// Sets a header, in place of any of that name.
  HttpRequest& With(std::string name, std::string value);
  /// Empty when there is none. Names match without regard to case.
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 0;  ///< 0 when no reply came
  std::string body;
  /// Empty on success. Otherwise why no reply came, or the failing status, such as "401 Unauthorized".
  std::string error;

  bool ok() const { return error.empty(); }
};

namespace http {

/// The `error` of a reply that failed because the server's certificate is not trusted on this device.
inline constexpr char kUntrustedCertificate[] = "The server's certificate is not trusted here";

struct Exchange;

/// A request on its way. Copies share it, and it goes on when all are dropped. One made by default is done, and failed.
class Call {
 public:
  Call();
  explicit Call(std::shared_ptr<Exchange> exchange);

  bool done() const;
  /// How much of the reply has come, from 0 to 1.
  float progress() const;
  /// Ends it now with the error "Request aborted", unless it is done.
  void Abort() const;
  bool aborted() const;
  /// Meaningful once done.
  const HttpResponse& response() const;

 private:
  std::shared_ptr<Exchange> exchange_;
};

/// Only http and https addresses are followed, and certificates are checked.
Call Send(HttpRequest request);

/// Has `transport` answer in place of the network for the rest of the run, at the start of the frame after each `Send`.
/// It need set only `status` and `body`; a status of 0 is a failure to connect.
void SetTransport(std::function<HttpResponse(const HttpRequest&)> transport);

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// "a=1&b=two%20words".
std::string EncodeFields(const HttpFields& fields);

}  // namespace http
}  // namespace vorby
