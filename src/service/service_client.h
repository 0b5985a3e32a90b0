// The one way in which the game talks to the school service:
//     const Reply reply = co_await client.Get("/api/homework");
// Only the path and the status of a request are ever logged.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "service/site.h"

namespace vorby {

struct Reply {
  int status = 0;     ///< 0 when nothing came
  std::string error;  ///< empty on success
  std::string body;
  Json json;  ///< null for an empty body

  bool ok() const { return error.empty(); }
  /// The record or list that it holds; an empty one when it holds none.
  template <class T>
  T As() const {
    T value{};
    ReadJson(json, value);
    return value;
  }
};

/// What a body must be for the request to count as a success. A page that a school's web filter sends in the service's
/// place has a good status too.
enum class Expect { JsonOrNothing, Anything };

/// A request on its way. Awaiting it gives its `Reply`.
class Request {
 public:
  Request(http::Call call, std::string path, Expect expect);

  bool await_ready() const { return wait_.await_ready(); }
  void await_suspend(coro::coroutine_handle<> routine) { wait_.await_suspend(routine); }
  Reply await_resume() const;

 private:
  http::Call call_;
  std::string path_;
  Expect expect_;
  Wait wait_;
};

/// Which of the pupil's proofs go with a request.
enum class Auth { None, Identity, Token, TokenAndIdentity };

/// Paths begin with "/".
class ServiceClient {
 public:
  Site site = Site::FromSettings();
  std::string accessToken;
  std::string wondeUPI;  ///< the school-data identity; empty for none
  float timeoutSeconds = 15;

  Request Get(const std::string& path, const HttpFields& query = {}) const;
  Request Post(const std::string& path, const HttpFields& form, Auth auth = Auth::TokenAndIdentity) const;
  /// The request's `url` is a path.
  Request Send(HttpRequest request, Auth auth, Expect expect = Expect::JsonOrNothing) const;
};

}  // namespace vorby
