// Class clashes, leagues and cups.
#include "service/cup_news.h"
#include "service/internals.h"

namespace vorby {
namespace {

using notices::kHub;
using notices::Tell;

/// Long enough for a result that has just been saved to be counted.
constexpr float kCupRequestDelay = 1;

/// Takes the hub's pop-up down with the message that redraws the right table, or else says what went wrong.
Routine EndWait(bool succeeded, std::string hideMessage) {
  if (succeeded) {
    Tell(kHub, hideMessage);
  } else {
    co_await notices::ReportFailure();
  }
}

// The first time it works silently and sends the waiting results before it asks; a refresh shows
// the pop-up and asks at once.
Routine GetClashDataRequests(ZavadSave& save, bool firstTime) {
  if (!firstTime) Tell(kHub, "ShowRequestPopup", "Refreshing Results...");
  NoteAsked(save, Listing::Clash);
  // Behind the pop-up, nothing is waited for that need not be.
  if (firstTime) co_await SendWhatWaits(save);
  bool succeeded = false;
  co_await Fetch(save, "/api/classclashscores", save.classclashdata, &succeeded);
  // The second list is asked for only after the first has come, so `succeeded` ends true only when
  // both did.
  if (succeeded) co_await Fetch(save, "/api/recentclashbattlescores", save.latestclashdata, &succeeded);
  NoteAnswer(save, Listing::Clash, succeeded);
  if (!firstTime) co_await EndWait(succeeded, "HideRequestPopup2");
}

// Unlike the clash, this shows the pop-up on every call. `ClearWWW` may stop it at any of its
// waits, and then does the closing steps in its place.
Routine GetLeagueResultsRequest(ZavadSave& save) {
  Tell(kHub, "ShowRequestPopup", "Refreshing League...");
  NoteAsked(save, Listing::League);
  bool succeeded = false;
  co_await Fetch(save, "/api/leaguetable", save.leagueSubmissions, &succeeded);
  if (succeeded) co_await Fetch(save, "/api/leagueratings", save.leagueRatings, &succeeded);
  NoteAnswer(save, Listing::League, succeeded);
  co_await EndWait(succeeded, "HideRequestPopup");
}

/// Adds an entry to its group's total; when there is no `group` yet, to a new one at the end of the list.
void AddToGroup(std::vector<WarSchool>& groups, WarSchool* group, const WarSchool& newGroup, const WarScore& entry) {
  // Growing the list can move its elements, so a pointer to a group must not be kept from one
  // entry to the next; `RankCupEntries` looks it up anew each time.
  if (!group) group = &groups.emplace_back(newGroup);
  group->total_correct += entry.total_correct;
  group->total_asked += entry.total_asked;
  group->total_rank += entry.rank;
  ++group->total_students;
  // The student was counted just above, so the divisor is at least 1. Ranks 1 and 4 give a total
  // of 5 over 2 students, an average of 2.5.
  group->average_rank = static_cast<float>(group->total_rank) / static_cast<float>(group->total_students);
}

// Rebuilds everything that is derived from `warScores`: the places, the group totals and the
// pupil's own entry. Equal scores keep the order in which the school sent them but still get
// different places: 12, 9 and 9 become 1, 2 and 3.
void RankCupEntries(ZavadSave& save) {
  std::stable_sort(save.warScores.begin(), save.warScores.end(),
                   [](const WarScore& a, const WarScore& b) { return a.total_correct > b.total_correct; });
  save.warSchools.clear();
  save.warTrusts.clear();
  save.myWarScore = {};
  const std::string& mode = save.currentWar.mode;
  int place = 0;
  for (WarScore& entry : save.warScores) {
    // The place must be set before the entry is copied to `myWarScore` and before `AddToGroup`
    // adds it to the group's ranks.
    entry.rank = ++place;
    if (entry.pupil_id == save.pInfo.pupil_id) save.myWarScore = entry;
    // In a cup between classes the classroom's id and name take the school's fields, so
    // `GetWarSchool` then finds classes.
    const WarSchool group = mode == "class" ? WarSchool{entry.classroom_id, entry.classroom_name}
                                            : WarSchool{entry.school_id, entry.school_name};
    AddToGroup(save.warSchools, save.GetWarSchool(group.school_id), group, entry);
    if (mode == "trust") {
      // A trust is found by its name; the id it carries is that of the first school met in it.
      AddToGroup(save.warTrusts, save.GetWarTrust(entry.trust_name), {entry.school_id, entry.trust_name}, entry);
    }
  }
}

// The entries are replaced only when a list arrives. After any other reply the former ranking
// stays, and the listing's state tells whether the request failed.
Routine GetWarSubsRequest(ZavadSave& save, int warId, bool firstTime) {
  if (!firstTime) Tell(kHub, "ShowRequestPopup", "Looking for new submissions.");
  NoteAsked(save, Listing::CupEntries);
  co_await RealSeconds(kCupRequestDelay);
  const HttpFields form = {{"war_id", std::to_string(warId)}};
  const Reply reply = co_await save.internals().client.Post("/api/reworked/getwarsubs", form, Auth::Token);
  NoteAnswer(save, Listing::CupEntries, reply.ok());
  if (reply.json.isArray()) {
    save.warScores = reply.As<std::vector<WarScore>>();
    RankCupEntries(save);
  }
  if (!firstTime) co_await EndWait(reply.ok(), "HideRequestPopup3");
}

// Asks for a running cup first and for an upcoming one only when none runs; the first reply with
// an id wins. A failed request ends the search and leaves `currentWar` as it was, since no answer
// does not mean no cup.
Routine GetWarRequest(ZavadSave& save, bool withEntries) {
  if (withEntries) co_await SendWhatWaits(save);
  co_await RealSeconds(kCupRequestDelay);
  for (const bool active : {true, false}) {
    const char* path = active ? "/api/getwar" : "/api/getupcomingwar";
    const Reply reply = co_await save.internals().client.Post(path, {}, Auth::Token);
    NoteAnswer(save, Listing::Cup, reply.ok());
    if (!reply.ok()) {
      // The entries will not be asked for now, so their page has to show the failure as well.
      if (withEntries) NoteAnswer(save, Listing::CupEntries, false);
      co_return;
    }
    if (!reply.json.Has("id")) continue;
    save.currentWar = reply.As<War>();
    save.currentWar.active = active;
    Tell("CompetitionScreen", "CheckWar");
    // Awaited within this routine, so whoever waits for the cup also waits for its entries. It is
    // passed as a refresh, which is why the pop-up appears.
    if (active && withEntries) co_await GetWarSubsRequest(save, save.currentWar.id, false);
    co_return;
  }
  // One that was known may have ended since.
  save.currentWar = {};
  Tell("CompetitionScreen", "CheckWar");
}

}  // namespace

RoutineHandle ZavadSave::GetClashData(bool firstTime) { return StartRoutine(GetClashDataRequests(*this, firstTime)); }

// The former request is stopped first, so that two of them never fill the league's lists at once.
RoutineHandle ZavadSave::GetLeagueResults() {
  internals_->leagueRequest.Stop();
  return internals_->leagueRequest = StartRoutine(GetLeagueResultsRequest(*this));
}

// A stopped request never reaches its own `NoteAnswer` or `EndWait`. Without the two steps below,
// the page would go on waiting for an answer and the pop-up would stay up.
void ZavadSave::ClearWWW() {
  if (internals_->leagueRequest.done()) return;
  internals_->leagueRequest.Stop();
  NoteAnswer(*this, Listing::League, false);
  Tell(kHub, "HideRequestPopupImmediate");
}

RoutineHandle ZavadSave::GetWar() { return StartRoutine(GetWarRequest(*this, true)); }

RoutineHandle LookForCup(ZavadSave& save) { return save.StartRoutine(GetWarRequest(save, false)); }

RoutineHandle ZavadSave::GetWarSubs(int warId, bool firstTime) {
  return StartRoutine(GetWarSubsRequest(*this, warId, firstTime));
}

// Null when there is no such group. The pointer lasts only until `warSchools` grows or is cleared.
WarSchool* ZavadSave::GetWarSchool(int id) { return FindBy(warSchools, &WarSchool::school_id, id); }

WarSchool* ZavadSave::GetWarTrust(std::string_view name) { return FindBy(warTrusts, &WarSchool::school_name, name); }

}  // namespace vorby
