/*
 * Sends requests to the school service and turns each answer into a Reply. Get and Post both go
 * through Send, which adds the address, timeout, cookie file and the proofs asked for, then wraps
 * the running call in a Request. Awaiting that waits until the call is done and then builds the
 * Reply.
 */
#include "service/service_client.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace vorby {

Request::Request(http::Call call, std::string path, Expect expect)
    : call_(call), path_(std::move(path)), expect_(expect), wait_(Until([call] { return call.done(); })) {}

Reply Request::await_resume() const {
  const HttpResponse& response = call_.response();
  Reply reply{response.status, response.error, response.body};
  if (reply.ok() && expect_ == Expect::JsonOrNothing && !Trim(reply.body).empty()) {
    std::optional<Json> json = Json::Parse(reply.body);
    if (json) {
      reply.json = std::move(*json);
    } else {
      // Makes ok() false although status may still be 200, so a web page in place of JSON counts
      // as a failure.
      reply.error = "Unreadable reply";
    }
  }
  log::Debug("{}: {}", path_, reply.ok() ? std::to_string(reply.status) : reply.error);
  return reply;
}

Request ServiceClient::Get(const std::string& path, const HttpFields& query) const {
  return Send(HttpRequest::Get(path, query), Auth::TokenAndIdentity);
}

Request ServiceClient::Post(const std::string& path, const HttpFields& form, Auth auth) const {
  return Send(HttpRequest::PostForm(path, form), auth);
}

Request ServiceClient::Send(HttpRequest request, Auth auth, Expect expect) const {
  // Taken before the address is put in front, and cut at the "?", since this is what gets logged:
  // "/api/x?a=1" is logged as "/api/x".
  std::string path = request.url.substr(0, request.url.find('?'));
  request.url = site.address + request.url;
  request.timeoutSeconds = timeoutSeconds;
  request.trustedCertificate = site.trustedCertificate;
  // The service knows this device by its cookie, and lets it sign in while somebody else guesses at its address.
  if (!site.name.empty()) request.cookieFile = fmt::format("cookies/{}.txt", http::Escape(site.name));
  request.With("Accept", "application/json");
  const bool withToken = auth == Auth::Token || auth == Auth::TokenAndIdentity;
  const bool withIdentity = auth == Auth::Identity || auth == Auth::TokenAndIdentity;
  if (withToken) request.With("Authorization", "Bearer " + accessToken);
  if (withIdentity && !wondeUPI.empty()) request.With("wonde-upi", wondeUPI);
  return Request(http::Send(std::move(request)), std::move(path), expect);
}

}  // namespace vorby
