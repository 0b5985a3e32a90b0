// The table of routes. Each file of this folder holds one concern, and ends with its own rows of the table.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "school/common/apps.h"
#include "school/common/dates.h"
#include "school/common/secrets.h"
#include "school/common/throttle.h"
#include "school/routes/form.h"
#include "school/routes/reply.h"
#include "school/store/store.h"

namespace vorby::school {

class Rooms;

/// What a sender may keep at the school, far beyond what any real one keeps.
struct Allowances {
  /// The bytes of a pupil's played games, each hour: a class keeps a few kilobytes a game, and a device back from a
  /// week away sends its whole queue at once.
  Allowance storage{8 * 1024 * 1024, kHour};
  /// A family sends a few pieces of feedback a day.
  Allowance feedback_by_address{20, kDay};
  /// All the families together.
  Allowance feedback{5'000, kDay};
};

/// One request, and what a route needs to answer it.
struct Call {
  const Request& request;
  Form form;
  std::vector<int> path_values;  ///< The numbers that stood at each "{}" of the route's path.
  Time now;
  const Options& options;
  Passwords& passwords;
  SignInThrottle& throttle;
  Allowances& allowances;
  Store& store;
  Rooms& rooms;
  Id& pupil_id;  ///< Set once the request is known to be a pupil's, for the log.
};

/// The pupil whose token came with a request.
struct Pupil {
  Id id = 0;
  Id class_id = 0;
  Id school_id = 0;
};

/// Runs on one of the server's worker threads, outside any transaction. Most are made by ForAnyone or ForPupil.
using Handler = std::function<Response(const Call&)>;

/// What a class asks many times a second would drown the log.
enum class Logged { kAlways, kWhenRefused };

/// What answering takes: a password hash takes a core for tens of milliseconds, and is queued apart.
enum class Work {
  kQuick,    ///< Answered at once where it only reads the database, and otherwise taken in turn by sender.
  kInTurn,   ///< Always taken in turn by sender: it holds a lock that a flood may keep busy.
  kHashing,  ///< Takes a password hash.
};

/// One row of the table.
struct Route {
  std::string_view method;
  std::string_view path;  ///< "{}" stands for a whole number.
  Handler handler;
  Logged logged = Logged::kAlways;
  Work work = Work::kQuick;
};
using Routes = std::vector<Route>;

/// A handler that answers in one transaction and asks for no token.
Handler ForAnyone(Response (*answer)(const Call&, Database&));
/// A handler that answers a signed-in pupil in one transaction, and anybody else with 401.
Handler ForPupil(Response (*answer)(const Call&, Database&, const Pupil&));

/// Empty when the request has none.
std::string_view BearerToken(const Request& request);

/// The owner of the request's bearer token. Throws a Refusal (401) when there is none.
Pupil Authenticate(const Call& call, Database& db);

/// Refuses (403) a request that names, as its sender, some other pupil than the token's.
void RequireSelf(const Pupil& pupil, Id named_id);

/// The app that a look-up found for the request's `field`. Throws a Refusal (400) when it found none.
const App& RequireApp(const App* app, std::string_view field);

Routes ServiceRoutes();
Routes SignInRoutes();
Routes AccountRoutes();
Routes ProgressRoutes();
Routes ResultRoutes();
Routes HomeworkRoutes();
Routes LeagueRoutes();
Routes ClashRoutes();
Routes CompetitionRoutes();
Routes DuelRoutes();
Routes MultiplayerRoutes();
Routes StoryMenuRoutes();

/// The story menu's profile of the pupil, which the details of the pupil carry too.
Json StoryMenuProfile(Database& db, const Pupil& pupil);

/// The rows of every concern that routes.cpp lists.
const Routes& AllRoutes();

/// The route that a request asks for.
struct RouteMatch {
  const Route* route;
  std::vector<int> path_values;
};
std::optional<RouteMatch> FindRoute(const Request& request);

}  // namespace vorby::school
