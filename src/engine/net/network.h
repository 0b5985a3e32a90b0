// What http.h needs of the desktop or the browser.
#pragma once

#include <memory>

#include "engine/net/http.h"

namespace vorby::http {

/// A request and what has come of it so far.
struct Exchange {
  HttpRequest request;
  HttpResponse response;
  float progress = 0;
  bool done = false;
  bool aborted = false;

  /// Ends it with `reply`, wording the error of a failing status. Does nothing once done.
  void Finish(HttpResponse reply);
};

/// Carries requests. Destroying it abandons those under way.
class Network {
 public:
  virtual ~Network() = default;

  virtual void Start(std::shared_ptr<Exchange> exchange) = 0;
  /// Called at the start of each frame: reports progress, finishes what has ended and drops what was aborted.
  virtual void Poll() = 0;
};

std::unique_ptr<Network> MakeNetwork();

/// Has `network` carry the rest of the run's requests, in place of the real one and of any transport.
void SetNetwork(std::unique_ptr<Network> network);

}  // namespace vorby::http
