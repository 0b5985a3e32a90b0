// The requests of a duel. Its result goes up as any other submission does.
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "service/internals.h"

namespace vorby {
namespace {

using notices::Tell;

// After a failure the former list stays in `currentDuelsResult`; the listing's state is what shows
// that it was not renewed.
Routine FetchDuels(ZavadSave& save) {
  NoteAsked(save, Listing::Duels);
  // A list fetched ahead of the last game's result would offer that duel again.
  co_await SendWhatWaits(save);
  log::Debug("Getting Current Duels via Auth");
  const Reply reply = co_await save.internals().client.Get("/api/duels/current");
  NoteAnswer(save, Listing::Duels, reply.ok());
  if (reply.ok()) {
    log::Debug("Current Duels JSON received: {}", reply.body);
    ReadJson(reply.json["duels"], save.currentDuelsResult);
  } else {
    log::Debug("DUELS JSON NULL");
  }
}

// A failure only goes to the log, and `schoolClassrooms` keeps what it had.
Routine FetchClassrooms(ZavadSave& save) {
  log::Debug("Getting Current Duels via Auth");
  const Reply reply = co_await save.internals().client.Get("/api/duels/classrooms");
  if (reply.ok()) {
    ReadJson(reply.json["classrooms"], save.schoolClassrooms);
    log::Debug("CLASSROOMS JSON received: {}", reply.body);
  } else {
    log::Debug("DUELS CLASSROOM JSON NULL");
  }
}

void TellFailure(Ref<Node> listener, const Reply& reply) {
  // A reply can succeed and still bring no duel. It then has no error of its own, so a fixed text
  // is sent.
  Tell(listener, "OnDuelCreationFailed", reply.ok() ? std::string("The reply held no duel.") : reply.error);
}

// Serves both a new challenge and an accepted one, which differ in the request and in the message
// sent when ready. The arguments are taken by value because the routine runs on after its caller
// has returned.
Routine BeginDuel(ZavadSave& save, Request request, Ref<Node> listener, std::string messageWhenReady) {
  const Reply reply = co_await request;
  const DuelData duel = reply.As<DuelData>();
  if (!reply.ok()) {
    log::Debug("DUEL CREATION FAILED. HTTP Error: {}. Status: {}. Response: {}", reply.error, reply.status, reply.body);
  } else if (duel.id <= 0) {
    log::Debug("Failed to parse DuelData response. Response Body: {}", reply.body);
  } else {
    log::Debug("DUEL CREATION SUCCESS. Duel ID: {} stored.", duel.id);
  }
  // An id above 0 is what counts as a duel. The branches before this one only choose what to log.
  if (duel.id <= 0) {
    TellFailure(listener, reply);
  } else if (listener) {  // With the duel screen gone no duel starts, and the next game must not count as one.
    // Stored before the message goes out, so that the listener finds the duel when it starts the
    // game.
    save.currentActiveDuel = duel;
    Tell(listener, messageWhenReady);
  }
}

// Changes nothing in the save; a list of duels has to be fetched again to lose this one. A failure
// reaches the listener by the same message as a failed creation.
Routine Decline(Request request, Ref<Node> listener) {
  const Reply reply = co_await request;
  if (reply.ok()) {
    log::Debug("Duel declined/canceled successfully. Response: {}", reply.body);
    Tell(listener, "OnDuelActionCompleted");
  } else {
    log::Debug("API Error: DeclineDuelChallenge failed: {}. Response Text: {}", reply.error, reply.body);
    TellFailure(listener, reply);
  }
}

Request Answer(ZavadSave& save, const std::string& path, int duelId) {
  const HttpFields form = {{"duel_id", std::to_string(duelId)}, {"pupil_id", std::to_string(save.pInfo.pupil_id)}};
  return save.internals().client.Post(path, form, Auth::Token);
}

// Sends `OnScoresFetched` whatever happens, so the listener must check whether `currentDuelScores`
// holds anything. `ownScore` is only handed through to it.
Routine FetchScores(ZavadSave& save, Ref<Node> listener, int ownScore) {
  // Emptied first, so that the scores of an earlier duel cannot pass for this one's.
  save.currentDuelScores.reset();
  // A copy, because `currentActiveDuel` may change while the request is under way.
  const std::optional<DuelData> duel = save.currentActiveDuel;
  log::Debug("[DuelFetch] Attempting to fetch scores for Duel ID {}.", duel ? std::to_string(duel->id) : "NULL_DUEL");
  if (duel && !duel->scores.empty()) {
    // The opponent had played before this game began and a first result stands, so the prize need not hang on a reply.
    save.currentDuelScores = DuelScoresResponse{duel->id, duel->scores};
  } else if (duel) {
    const std::string path = fmt::format("/api/duels/scores/{}/{}", duel->id, save.pInfo.pupil_id);
    log::Debug("[DuelFetch] Final URL built: {}.", path);
    const Reply reply = co_await save.internals().client.Send(HttpRequest::Get(path), Auth::Token);
    log::Debug("[DuelFetch] Request resumed. Response code: {}. Result: {}.", reply.status,
               reply.ok() ? "Success" : reply.error);
    // Only a JSON object is taken; after any other reply the scores stay empty.
    if (reply.ok() && reply.json.isObject()) save.currentDuelScores = reply.As<DuelScoresResponse>();
    // From here on the cases differ only in the log. To the listener, a duel that is not finished
    // (403) looks the same as a lost connection: no scores.
    if (reply.status == 0) {
      log::Debug("Duel Score Fetch Failed (Transport Error): {}", reply.error);
    } else if (reply.ok()) {
      log::Debug("[DuelFetch] Scores successfully retrieved (HTTP {}). Parsing JSON.", reply.status);
      if (!save.currentDuelScores) log::Debug("Failed to parse JSON into DuelScoresResponse.");
    } else if (reply.status == 403) {
      log::Debug("[DuelFetch] Duel is incomplete (HTTP 403). Scores unavailable.");
    } else {
      log::Debug("[DuelFetch] Duel Score Fetch Failed (HTTP {}): {}", reply.status, reply.body);
    }
  }
  Tell(listener, "OnScoresFetched", ownScore);
}

}  // namespace

RoutineHandle ZavadSave::GetCurrentDuelsRequest() { return StartRoutine(FetchDuels(*this)); }

RoutineHandle ZavadSave::GetPupilClassrooms() { return StartRoutine(FetchClassrooms(*this)); }

RoutineHandle ZavadSave::CreateDuelChallenge(int opponentId, std::vector<std::string> topicKeys, Ref<Node> listener) {
  // Built before the routine starts, so it names the app that is current at the moment of the
  // call. A `gameID` that is not a number goes up as 0.
  const Json payload = Json::Object({{"opponent_pupil_id", opponentId},
                                     {"topic_keys", ToJsonValue(topicKeys)},
                                     {"game_id", ParseInt(CurrentApp().gameID).value_or(0)}});
  const Request request =
      internals_->client.Send(HttpRequest::PostJson("/api/duels", payload.Text()), Auth::TokenAndIdentity);
  return StartRoutine(BeginDuel(*this, request, listener, "OnDuelCreatedAndStored"));
}

RoutineHandle ZavadSave::AcceptDuelChallenge(int duelId, Ref<Node> listener) {
  // With nobody logged in the handle is empty and the listener gets no message at all, neither of
  // success nor of failure.
  if (!loggedIn) return {};
  const Request request = Answer(*this, "/api/duels/accept", duelId);
  return StartRoutine(BeginDuel(*this, request, listener, "OnDuelAcceptedAndGameReady"));
}

RoutineHandle ZavadSave::DeclineDuelChallenge(int duelId, Ref<Node> listener) {
  if (!loggedIn) return {};
  // The form is filled here, with the id of the pupil who is signed in at the call.
  return StartRoutine(Decline(Answer(*this, "/api/duels/decline", duelId), listener));
}

RoutineHandle ZavadSave::FetchDuelFinalScoresAndCallback(Ref<Node> listener, int ownScore) {
  return StartRoutine(FetchScores(*this, listener, ownScore));
}

}  // namespace vorby
