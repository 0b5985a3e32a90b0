#include "school/school.h"

#include <ctime>

#include <fmt/format.h>

#include "school/common/embedded.h"
#include "school/import/import.h"
#include "school/rooms/rooms.h"
#include "school/routes/routes.h"

namespace vorby::school {

struct School::State {
  State(const std::string& database_path, Options chosen)
      : options(std::move(chosen)), passwords(options.cheap_password_hashing), store(database_path) {}

  Time Now() const { return options.clock ? options.clock() : std::time(nullptr); }

  void Log(std::string_view line) const {
    if (options.log) options.log(line);
  }

  Response Answer(const Request& request, const RouteMatch& match) {
    try {
      if (request.body.size() > kMaxBodyBytes) throw Refusal(Status::kTooLarge, "The request is too large.");
      const Call call{request, Form::Of(request), match.path_values, Now(), options, passwords, throttle, store, rooms};
      return match.route->handler(call);
    } catch (const Refusal& refusal) {
      return refusal.Reply();
    } catch (const std::exception& fault) {
      // Only our own errors are logged in words: a library's may quote what was sent.
      Log(dynamic_cast<const Error*>(&fault) ? fault.what() : "Unexpected fault.");
      return Refusal(Status::kFault, "The school service could not do that.").Reply();
    }
  }

  const Options options;
  Passwords passwords;
  SignInThrottle throttle;
  Store store;
  Rooms rooms;
};

School::School(const std::string& database_path, Options options)
    : state_(std::make_unique<State>(database_path, std::move(options))) {}

School::~School() = default;

Response School::Handle(const Request& request) {
  const std::optional<RouteMatch> match = FindRoute(request);
  if (!match) {
    state_->Log("unknown route 404");
    return Refusal(Status::kNotFound, "There is no such address.").Reply();
  }
  Response response = state_->Answer(request, *match);
  if (match->route->logged == Logged::kAlways || response.status != Response().status) {
    state_->Log(fmt::format("{} {} {}", match->route->method, match->route->path, response.status));
  }
  return response;
}

void School::Import(std::string_view json) { ImportFile(json, state_->Now(), state_->passwords, state_->store); }

void School::AddDemonstration() {
  if (!HoldsDemonstration()) Import(kDemonstration);
}

bool School::HoldsDemonstration() {
  return state_->store.Run([](Database& db) { return db.Any("SELECT 1 FROM schools WHERE demonstration"); });
}

}  // namespace vorby::school
