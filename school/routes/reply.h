// The replies that routes give.
#pragma once

#include <stdexcept>
#include <string>

#include "school/common/dates.h"
#include "school/school.h"
#include "school/store/database.h"

namespace vorby::school {

enum class Status {
  kMalformed = 400,
  kUnauthorised = 401,
  kForbidden = 403,
  kNotFound = 404,
  kConflict = 409,
  kTooLarge = 413,
  kHeadersTooLarge = 431,
  kTooMany = 429,
  kFault = 500,
  kUnavailable = 503,
};

/// Thrown to refuse a request. Whatever the request had written is undone.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& message) : std::runtime_error(message), status_(status) {}

  /// 429, to be tried again after `seconds`.
  static Refusal TryAgainAfter(Time seconds, const std::string& why = "Too many tries: wait before trying again.");
  /// 503, to be tried again after `seconds`.
  static Refusal Unavailable(Time seconds, const std::string& why);

  Response Reply() const;

 private:
  Status status_;
  Time retry_after_ = 0;
};

/// The refusal of a request whose `field` is missing or makes no sense.
Refusal BadField(std::string_view field);

Response JsonReply(const Json& body);
/// Of JSON already written out.
Response JsonTextReply(std::string json);
Response TextReply(std::string body);
/// Success with no body, which the game reads as "there is none".
Response EmptyReply();
/// The reply to an upload.
Response SavedReply();

}  // namespace vorby::school
