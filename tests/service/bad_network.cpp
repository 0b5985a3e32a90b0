/*
 * Puts chosen failures between the game and the pilot's school. SetFault records the fault and,
 * the first time, installs a network that passes requests to the school in the same process. Start
 * works out the reply at once, and Poll hands it over when it is due, so the game sees a wait
 * without a real connection.
 */
#include "service/bad_network.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/net/network.h"
#include "service/school_pilot.h"

namespace vorby {
namespace {

constexpr int kServerError = 500;

struct Weather {
  Fault fault = Fault::None;
  bool networkReplaced = false;
};

// Takes a copy of the request, since Revoked changes its token. LostReply drops the response only
// after the school has acted on the request.
HttpResponse Answer(Fault fault, HttpRequest request) {
  if (fault == Fault::Unreachable || fault == Fault::Silent) return {};
  if (fault == Fault::ServerError || (fault == Fault::UploadsFail && request.method != "GET")) return {kServerError};
  if (fault == Fault::Revoked) request.With("Authorization", "Bearer revoked");
  const HttpResponse response = AskSchool(PilotSchool(), request);
  return fault == Fault::LostReply ? HttpResponse() : response;
}

float SecondsToAnswer(Fault fault, const HttpRequest& request) {
  return fault == Fault::Silent || fault == Fault::LostReply ? request.timeoutSeconds : 0;
}

/// Asks the school at once, and holds the reply back for as long as the fault says.
class BadNetwork : public http::Network {
 public:
  // The fault is read here, so a later SetFault doesn't alter requests already under way.
  void Start(std::shared_ptr<http::Exchange> exchange) override {
    const Fault fault = RunWide<Weather>().fault;
    const HttpRequest& request = exchange->request;
    replies_.push_back({exchange, Answer(fault, request), Now(Clock::Real) + SecondsToAnswer(fault, request)});
  }

  void Poll() override {
    for (const HeldReply& reply : replies_) {
      if (reply.due <= Now(Clock::Real)) reply.exchange->Finish(reply.response);
    }
    // Goes by the exchange and not by the due time, so exchanges that were ended elsewhere are
    // dropped too.
    std::erase_if(replies_, [](const HeldReply& reply) { return reply.exchange->done; });
  }

 private:
  struct HeldReply {
    std::shared_ptr<http::Exchange> exchange;
    HttpResponse response;
    double due = 0;
  };

  std::vector<HeldReply> replies_;
};

}  // namespace

void SetFault(Fault fault) {
  Weather& weather = RunWide<Weather>();
  weather.fault = fault;
  // The flag belongs to the run, so a second fault keeps the network and its held replies.
  if (!std::exchange(weather.networkReplaced, true)) http::SetNetwork(std::make_unique<BadNetwork>());
}

}  // namespace vorby
