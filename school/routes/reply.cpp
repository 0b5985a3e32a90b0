/*
 * Builds the replies that handlers send: one helper sets the content type and forbids caching, and
 * a Refusal starts from the same JSON reply, then puts its own status and, where it has them,
 * extra headers on it.
 */
#include "school/routes/reply.h"

#include <fmt/format.h>

namespace vorby::school {
namespace {

Response Success(const char* content_type, std::string body) {
  return {.headers = {{"Content-Type", content_type}, {"Cache-Control", "no-store"}}, .body = std::move(body)};
}

}  // namespace

Response Refusal::Reply() const {
  Response response = JsonReply({{"message", what()}});
  response.status = static_cast<int>(status_);
  if (status_ == Status::kUnauthorised) response.headers["WWW-Authenticate"] = "Bearer";
  if (retry_after_ > 0) {
    // Also in the body, where the game reads it.
    response = JsonReply({{"message", what()}, {"retry_after", retry_after_}});
    // The longer body came in a newly built response, which has lost the status set above, so it
    // is set again.
    response.status = static_cast<int>(status_);
    response.headers["Retry-After"] = std::to_string(retry_after_);
  }
  return response;
}

Refusal Refusal::TryAgainAfter(Time seconds, const std::string& why) {
  Refusal refusal(Status::kTooMany, why);
  refusal.retry_after_ = seconds;
  return refusal;
}

Refusal Refusal::Unavailable(Time seconds, const std::string& why) {
  Refusal refusal(Status::kUnavailable, why);
  refusal.retry_after_ = seconds;
  return refusal;
}

// Gives the refusal without throwing it; the caller writes the throw.
Refusal BadField(std::string_view field) {
  return Refusal(Status::kMalformed, fmt::format("The field {} is missing or wrong.", field));
}

Response JsonReply(const Json& body) { return Success("application/json", body.dump()); }
// The text must be JSON already. Passed to JsonReply, it would be sent as one quoted string.
Response JsonTextReply(std::string json) { return Success("application/json", std::move(json)); }
Response TextReply(std::string body) { return Success("text/plain; charset=utf-8", std::move(body)); }
Response EmptyReply() { return TextReply(""); }
Response SavedReply() { return Success("application/json", R"({"saved":true})"); }

}  // namespace vorby::school
