// Small requests that each feed one screen: ranks, statistics, banned words and new questions.
#include "service/internals.h"

namespace vorby {
namespace {

using notices::kHub;
using notices::Tell;

constexpr char kPupilRank[] = "/api/getpupilrank";

// `Fetch` leaves the old rank in place when it fails, so `succeeded` is the only sign of failure
// here. The early return needs no hide message, because `ReportFailure` ends by closing the popup
// itself.
Routine UpdatePupilRankRequest(ZavadSave& save, Ref<Node> listener) {
  Tell(kHub, "ShowRequestPopup", "Checking rank...");
  bool succeeded = false;
  co_await Fetch(save, kPupilRank, save.pupilRank, &succeeded);
  NoteAnswer(save, Listing::Rank, succeeded);
  if (!succeeded) {
    co_await notices::ReportFailure();
    co_return;
  }
  Tell(kHub, "HideRequestPopup2");
  Tell(listener, "UpdateRankDisplay");
}

/// The replies' rating progress is not taken: the sign-in has read it, and a newer one may be waiting to go up.
Routine GetRankings(ZavadSave& save) {
  // `Get` is called for each app with a key before the first reply is awaited.
  std::vector<Request> requests;
  for (const ZavadApp& app : save.allAppInfo) {
    if (app.service_key.empty()) continue;
    requests.push_back(save.internals().client.Get("/api/rankings", {{"service_key", app.service_key}}));
  }
  for (Request& request : requests) {
    const Reply reply = co_await request;
    // The reply names its own app, so nothing depends on the order of `requests`. Looking the app
    // up after the await also means that no pointer into `allAppInfo` is held while the routine is
    // suspended. A failed reply or an unknown key leaves the old rankings.
    ZavadApp* app = FindBy(save.allAppInfo, &ZavadApp::service_key, reply.json["service_key"].AsString());
    if (!reply.ok() || !app) continue;
    app->global_ranking = reply.json["global_ranking"].AsInt();
    app->school_ranking = reply.json["school_ranking"].AsInt();
  }
}

Routine GetTopicStatsRequest(ZavadSave& save) {
  Tell(kHub, "ShowRequestPopup", "Getting Stats...");
  NoteAsked(save, Listing::TopicStats);
  bool succeeded = false;
  co_await Fetch(save, "/api/topicstats/stats", save.topicStats, &succeeded);
  // Noted before the failure message, which holds the routine for two seconds.
  NoteAnswer(save, Listing::TopicStats, succeeded);
  if (!succeeded) {
    co_await notices::ReportFailure();
    co_return;
  }
  Tell(kHub, "HideRequestPopup");
  Tell(kHub, "PopulateStats");
}

Routine GetBadWords(ZavadSave& save, Ref<Node> listener) {
  const Reply reply = co_await save.internals().client.Get("/api/badwords");
  // The shape of the reply decides, so an empty list still counts as an answer and goes to
  // `CheckNickName`.
  if (reply.json.isArray()) {
    Tell(listener, "CheckNickName", reply.As<std::vector<std::string>>());
  } else {
    Tell(listener, "BadWordsUnavailable");
  }
}

// `query` and `listener` are taken by value because the routine can outlive the call that started
// it.
Routine GetQuestions(ZavadSave& save, HttpFields query, Ref<Node> listener) {
  save.updatingQuestions = true;
  const Reply reply = co_await save.internals().client.Get("/api/appquestions", query);
  // Cleared before the listener is told, and also when no array came, in which case the listener
  // hears nothing.
  save.updatingQuestions = false;
  if (reply.json.isArray()) Tell(listener, "UpdateQuestions", reply.As<std::vector<std::vector<std::string>>>());
}

}  // namespace

RoutineHandle ZavadSave::GetRankData(Ref<Node> listener) {
  return StartRoutine(UpdatePupilRankRequest(*this, listener));
}

// The quiet form: no popup, and a failure just keeps the old rank.
RoutineHandle ZavadSave::GetPupilRankRequest() { return StartRoutine(Fetch(*this, kPupilRank, pupilRank)); }

RoutineHandle ZavadSave::AsyncRankings() { return StartRoutine(GetRankings(*this)); }

RoutineHandle ZavadSave::GetTopicStats() { return StartRoutine(GetTopicStatsRequest(*this)); }

RoutineHandle ZavadSave::DownloadBadWords(Ref<Node> listener) { return StartRoutine(GetBadWords(*this, listener)); }

RoutineHandle ZavadSave::GetTextUpdates(std::string serviceKey, std::string date, Ref<Node> listener) {
  return StartRoutine(GetQuestions(*this, {{"refresh_date", date}, {"service_key", serviceKey}}, listener));
}

}  // namespace vorby
