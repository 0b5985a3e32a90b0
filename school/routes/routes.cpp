/*
 * Joins the concerns' rows into one table, finds the row that a request asks for, and wraps plain
 * answering functions as handlers that run in a store transaction. FindRoute takes the first row
 * whose method and path both fit, and hands on the numbers read from the path. The handler that it
 * finds opens its own transaction when called, if ForAnyone or ForPupil made it.
 */
#include "school/routes/routes.h"

#include "school/common/text.h"

namespace vorby::school {
namespace {

// Order matters if two rows fit one request, since FindRoute stops at the first.
constexpr Routes (*kConcerns[])() = {
    ServiceRoutes, SignInRoutes, AccountRoutes,     ProgressRoutes, ResultRoutes,      HomeworkRoutes,
    LeagueRoutes,  ClashRoutes,  CompetitionRoutes, DuelRoutes,     MultiplayerRoutes, StoryMenuRoutes,
};

Routes GatherRoutes() {
  Routes all;
  for (const auto concern : kConcerns) {
    for (Route& route : concern()) all.push_back(std::move(route));
  }
  return all;
}

/// The numbers at the pattern's "{}", when the path fits the pattern.
std::optional<std::vector<int>> MatchPath(std::string_view pattern, std::string_view path) {
  std::vector<int> values;
  // An empty list here is a match without numbers; only nullopt means that the path does not fit.
  if (!Contains(pattern, "{}")) return pattern == path ? std::optional(values) : std::nullopt;
  const auto wanted = Split(pattern, "/");
  const auto given = Split(path, "/");
  if (wanted.size() != given.size()) return std::nullopt;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const bool is_number = wanted[i] == "{}";
    const std::optional<int> number = ParseInteger(given[i]);
    // With the pattern "/a/{}/b", the path "/a/12/b" gives {12}, while "/a/x/b" fails because "x"
    // is no integer.
    if (is_number ? !number : wanted[i] != given[i]) return std::nullopt;
    if (is_number) values.push_back(*number);
  }
  return values;
}

/// A GET seldom writes (a token's first use of the day pushes its end on), so it is first tried as a read, which waits
/// for no other request.
template <typename Work>
Response InTransaction(const Call& call, const Work& work) {
  return call.request.method == "GET" ? call.store.Read(work) : call.store.Run(work);
}

}  // namespace

Handler ForAnyone(Response (*answer)(const Call&, Database&)) {
  return [answer](const Call& call) { return InTransaction(call, [&](Database& db) { return answer(call, db); }); };
}

Handler ForPupil(Response (*answer)(const Call&, Database&, const Pupil&)) {
  return [answer](const Call& call) {
    // Authenticate runs first, in the same transaction, so when it throws the answer is never
    // called.
    return InTransaction(call, [&](Database& db) { return answer(call, db, Authenticate(call, db)); });
  };
}

void RequireSelf(const Pupil& pupil, Id named_id) {
  if (named_id != pupil.id) throw Refusal(Status::kForbidden, "That belongs to another pupil.");
}

const App& RequireApp(const App* app, std::string_view field) {
  if (app == nullptr) throw BadField(field);
  return *app;
}

const Routes& AllRoutes() {
  // Built once, on the first call, and const from then on, so the Route pointers in a RouteMatch
  // stay good.
  static const Routes routes = GatherRoutes();
  return routes;
}

std::optional<RouteMatch> FindRoute(const Request& request) {
  // Without a "?", find gives npos and substr keeps the whole target.
  const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
  for (const Route& route : AllRoutes()) {
    if (route.method != request.method) continue;
    if (auto values = MatchPath(route.path, path)) return RouteMatch{&route, std::move(*values)};
  }
  return std::nullopt;
}

}  // namespace vorby::school
