// Requests go through the browser's fetch: see src/web/site/build/network.js.
#include <emscripten/val.h>

#include <list>

#include "engine/net/network.h"

namespace vorby::http {
namespace {

using emscripten::val;

val Fetch(const HttpRequest& request) {
  val headers = val::object();
  for (const auto& [name, value] : request.headers) headers.set(name, value);
  // The view shares the program's memory instead of copying it, so it holds good only while the
  // body's string stays in place and the heap has not grown.
  const val body(
      emscripten::typed_memory_view(request.body.size(), reinterpret_cast<const uint8_t*>(request.body.data())));
  return val::module_property("network").call<val>("start", request.method, request.url, headers, body,
                                                   request.timeoutSeconds);
}

/// An exchange, and the page's record of how it is going.
struct Transfer {
  std::shared_ptr<Exchange> exchange;
  val state;

  void Abandon() const { state.call<void>("abort"); }

  /// True once it is over.
  bool Poll() const {
    if (exchange->aborted) {
      Abandon();
    } else if (state["done"].as<bool>()) {
      // The fields go in by position, so they must keep the order of HttpResponse's members:
      // status, body, error.
      exchange->Finish({state["status"].as<int>(), state["body"].as<std::string>(), state["error"].as<std::string>()});
    } else {
      exchange->progress = state["progress"].as<float>();
    }
    return exchange->done;
  }
};

class BrowserNetwork : public Network {
 public:
  ~BrowserNetwork() override {
    // Without this, the page's requests would outlive the object that polls them.
    for (const Transfer& transfer : transfers_) transfer.Abandon();
  }

  void Start(std::shared_ptr<Exchange> exchange) override {
    // The pointer is copied, not moved: braces are evaluated left to right, and a moved-from
    // pointer would be null when Fetch reads the request.
    transfers_.push_back({exchange, Fetch(exchange->request)});
  }

  void Poll() override {
    // The test does the polling as well: remove_if applies it exactly once to each transfer.
    transfers_.remove_if([](const Transfer& transfer) { return transfer.Poll(); });
  }

 private:
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Network> MakeNetwork() { return std::make_unique<BrowserNetwork>(); }

}  // namespace vorby::http
