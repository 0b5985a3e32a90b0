// The story menu's own conversation with the school service: signing in, downloading the player's profile, scores,
// collectables, homework and assessment results, and uploading what has changed. Only one sign-in and one upload run
// at a time: a routine that finds another running waits for it to end.
#include <fmt/format.h>

#include "editions/legacy/saving.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "service/zavad_save.h"

namespace vorby::legacy {
namespace {

constexpr int kIdentityClient = 1;
constexpr int kPasswordClient = 3;
constexpr char kOfflineSave[] = "offline_save";

// A missing key and a value that trims to nothing both come back as an empty string, so callers
// need one test, empty(), to know that the setting gives nothing.
std::string Setting(const char* key) {
  const auto& settings = CurrentRun().settings;
  const auto found = settings.find(key);
  return found == settings.end() ? "" : Trim(found->second);
}

/// The school edition's site, with whatever the story menu's own settings give in its place.
Site StoryMenuSite() {
  // The edition's own settings come first, and each story menu setting then replaces its field
  // only when it is not empty, so one of them can be given without the others.
  Site site = Site::FromSettings();
  if (std::string address = Setting(setting::kSite); !address.empty()) {
    while (address.ends_with('/')) address.pop_back();
    site.address = site.name = address;
  }
  if (const std::string secret = Setting(setting::kPasswordClientSecret); !secret.empty()) {
    site.passwordClientSecret = secret;
  }
  if (const std::string secret = Setting(setting::kIdentityClientSecret); !secret.empty()) {
    site.identityClientSecret = secret;
  }
  return site;
}

/// A name as the pupil types it is their school's: the school that the pupil chose when they signed in to it.
std::string QualifiedName(const std::string& typed) {
  // With school 12 chosen, "sam" becomes "12#sam". A name that already holds a "#", such as
  // "7#sam", keeps the school it names, and with no save or no chosen school the name goes out as
  // typed.
  if (Contains(typed, "#") || !ZavadSave::save || ZavadSave::save->chosenSchool <= 0) return typed;
  return fmt::format("{}#{}", ZavadSave::save->chosenSchool, typed);
}

/// The id that ends the keys of a player's save on the device: their login, as the service compares it.
std::string PlayerKey(const std::string& login) {
  // Spaces are dropped and letters lowered, so "12#Sam Lee" and "12#samlee" both give "_12#samlee"
  // and share one save.
  std::string key = "_";
  for (const char letter : login) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for a non-ASCII byte; hence the cast to unsigned char first.
    if (letter != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return key;
}

// The error follows the failure text with nothing between them, so that text must end in its own
// space.
void LogOutcome(const Reply& reply, std::string_view success, std::string_view failure) {
  if (reply.ok()) {
    log::Debug("{}", success);
  } else {
    log::Debug("{}{}", failure, reply.error);
  }
}

}  // namespace

std::string StoryMenuAddress() { return StoryMenuSite().address; }

// The shared end of a failed sign-in. The error fields are filled before AtemptedLogin runs, so
// they are in place for whatever it does, and clearing doingLogin lets the next waiting sign-in go
// on. A failure path that skipped this would leave later sign-ins waiting in Until.
void Saving::Fail(int id, std::string error) {
  errorCode = std::move(error);
  errorID = id;
  AtemptedLogin(false);
  doingLogin = false;
}

RoutineHandle Saving::StartLogin(std::string user, std::string password) {
  struct Chain {
    // The arguments are held by value in the routine's own frame, because StartLogin has returned
    // long before the replies arrive.
    static Routine Run(Ref<Saving> save, std::string user, std::string password) {
      co_await save->Login(std::move(user), std::move(password));
      // The reference is tested again after the wait, before loggedIn is read through it. The
      // homework and assessments are fetched only if the first stage signed the pupil in.
      if (save && save->loggedIn) co_await save->HeadlessGetDetails();
    }
  };
  return StartRoutine(Chain::Run(Ref<Saving>(this), std::move(user), std::move(password)), "Login");
}

// Asks for a token with either kind of form. The result goes through granted, which points into
// the frame of the awaiting routine and so lasts until this one ends. On failure Fail has already
// run, so callers only need to return; on success doingLogin is still set, and the downloads that
// follow must clear it.
Routine Saving::GrantToken(HttpFields form, bool* granted) {
  *granted = false;
  // The identity in the client decides how the request is signed, so callers must set or clear it
  // before they come here.
  const Reply reply = co_await client.Post("/oauth/token", form, client.wondeUPI.empty() ? Auth::None : Auth::Identity);
  if (!reply.ok()) {
    log::Debug("Error logging in stage 1: {}", reply.error);
    // An error that contains "Unauthorized" is reported as refused details; every other failure
    // counts as the service being out of reach.
    Fail(Contains(reply.error, "Unauthorized") ? kRefused : kUnreachable, reply.error);
    co_return;
  }
  // The reply carries the token, so it is not logged.
  log::Debug("Got details");
  client.accessToken = reply.json["access_token"].AsString();
  *granted = true;
}

Routine Saving::PasswordGrant(std::string user, std::string password, bool* granted) {
  // No co_await stands between the end of this wait and the setting of doingLogin, so the routine
  // does not give way again before it has claimed the sign-in.
  co_await Until([this] { return !doingLogin; });
  doingLogin = true;
  loginUsername = user;
  loginPassword = password;
  // The site is read afresh for each sign-in, so a setting changed since the last one takes effect
  // here.
  client.site = StoryMenuSite();
  // An identity left from an earlier WondeLogin would make GrantToken send this request with
  // Auth::Identity.
  client.wondeUPI.clear();
  // The service and the save key use the qualified name, while loginUsername keeps what the pupil
  // typed.
  const std::string login = QualifiedName(user);
  co_await GrantToken({{"grant_type", "password"},
                       {"client_id", std::to_string(kPasswordClient)},
                       {"client_secret", client.site.passwordClientSecret},
                       {"username", login},
                       {"password", password}},
                      granted);
  // The key changes only once the service has granted a token, so a refused attempt leaves the
  // former player's key in place.
  if (*granted) uniqueID = PlayerKey(login);
}

Routine Saving::Login(std::string user, std::string password) {
  log::Debug("Log in with Login");
  bool granted = false;
  co_await PasswordGrant(std::move(user), std::move(password), &granted);
  if (!granted) co_return;
  // Tries the new token on a small request before any download, so that a failure here is reported
  // as kUnreachable and not as kDownloadFailed.
  const Reply test = co_await client.Get("/api/test");
  if (!test.ok()) {
    log::Debug("Error 2");
    co_return Fail(kUnreachable, test.error);
  }
  co_await GetInfoFromSite();
}

// Takes the same password grant as Login but goes straight to homework, assessments and scores,
// without GetInfoFromSite, so the profile and collectables are not downloaded.
Routine Saving::AssignmentLogin(std::string user, std::string password) {
  log::Debug("Assignment log in");
  bool granted = false;
  co_await PasswordGrant(std::move(user), std::move(password), &granted);
  if (granted) co_await HeadlessGetDetails();
}

Routine Saving::WondeLogin(std::string identity) {
  log::Debug("Log in");
  co_await Until([this] { return !doingLogin; });
  doingLogin = true;
  client.site = StoryMenuSite();
  // Must be set before GrantToken, which reads it to choose Auth::Identity.
  client.wondeUPI = identity;
  // The identity signs the pupil in, so neither it nor any header's value is logged.
  log::Debug("Sending headers: Accept{}", identity.empty() ? "" : ", wonde-upi");
  bool granted = false;
  co_await GrantToken({{"grant_type", "client_credentials"},
                       {"client_id", std::to_string(kIdentityClient)},
                       {"client_secret", client.site.identityClientSecret}},
                      &granted);
  if (!granted) co_return;
  uniqueID = PlayerKey("identity" + std::to_string(std::hash<std::string>()(identity)));
  co_await HeadlessGetDetails();
}

// Merges the service's scores into levels. A reply that does not parse changes nothing, and a
// level that the reply leaves out keeps its score.
void Saving::TakeScoresText(std::string_view reply) {
  // Read as an object of level ids and best scores; null is no score.
  const std::optional<Json> scores = Json::Parse(reply);
  if (!scores) return;
  for (Level& level : levels) {
    if (!scores->Has(level.id)) continue;
    const int score = (*scores)[level.id].AsInt(0);
    log::Debug("{} = {}", level.id, score);
    // The better of the device's and the service's, so that a score that waits to be sent is not lost.
    level.score = std::max(level.score, score);
    // With 40 on the device, a reply of 25 leaves 40 and a reply of 70 gives 70. A score other
    // than zero also unlocks the level; a zero never locks one again.
    if (level.score != 0) level.unlocked = true;
  }
}

// Makes all three downloads even if an early one fails and applies each good reply as it comes.
// failed keeps the latest error, and a single failure is enough to fail the sign-in.
Routine Saving::GetInfoFromSite() {
  std::string failed;
  const Reply details = co_await client.Get("/api/details");
  if (details.ok()) {
    // All three copies start equal, so DelayedSave sees no difference from uploadedPInfo and does
    // not send back what has just been downloaded.
    pInfo = storedPInfo = uploadedPInfo = details.As<PlayerInfo>();
  } else {
    failed = details.error;
  }
  const Reply scores = co_await client.Get("/api/scores");
  if (scores.ok()) {
    TakeScoresText(scores.body);
  } else {
    failed = scores.error;
  }
  const Reply owned = co_await client.Get("/api/collectibles");
  if (owned.ok()) {
    TakeCollectablesText(owned.body);
  } else {
    failed = owned.error;
  }
  // A sign-in whose downloads failed would show the pupil an empty profile, and then upload it.
  if (!failed.empty()) {
    log::Debug("Error: {}", failed);
    co_return Fail(kDownloadFailed, failed);
  }
  AtemptedLogin(true);
  doingLogin = false;
}

// Unlike GetInfoFromSite, this stops at the first request that fails, and what earlier replies
// filled in stays. The sign-in counts as a student's only after the last download.
Routine Saving::HeadlessGetDetails() {
  const Reply test = co_await client.Get("/api/test");
  if (!test.ok()) {
    log::Debug("Error 2");
    co_return Fail(kUnreachable, test.error);
  }
  const Reply assignments = co_await client.Get("/api/assignments");
  if (!assignments.ok()) co_return Fail(kDownloadFailed, assignments.error);
  allAssignments = assignments.As<std::vector<Assignment>>();

  const Reply assessments = co_await client.Get("/api/pupilassessments");
  if (!assessments.ok()) co_return Fail(kDownloadFailed, assessments.error);
  const auto online = assessments.As<std::vector<OnlineAssessment>>();
  // The pupil's id is taken from the first record; with no records the former id stays.
  if (!online.empty()) pupilID = online.front().pupil_id;
  for (const OnlineAssessment& record : online) {
    for (Assessment* assessment : {&firstAssessment, &secondAssessment}) {
      // A record is sorted into whichever of the two assessments has its id, and one that matches
      // neither is passed over.
      if (record.assessment_id == assessment->assessmentID) SortAssessment(*assessment, record);
    }
  }

  const Reply scores = co_await client.Get("/api/scores");
  if (!scores.ok()) {
    log::Debug("Error getting scores: {}", scores.error);
    co_return Fail(kDownloadFailed, scores.error);
  }
  TakeScoresText(scores.body);
  doingLogin = false;
  // Both flags have their final values before PostAssignmentLogin runs, so code that it calls sees
  // a finished sign-in.
  studentLogin = true;
  PostAssignmentLogin();
}

// The id is taken by value, since this routine may wait for another upload and then for its own
// reply after the caller has gone on.
Routine Saving::SaveOnlineScore(std::string id, int score) {
  co_await Until([this] { return !isSaving; });
  isSaving = true;
  const Reply reply = co_await client.Post("/api/scores", {{"level_id", id}, {"score", std::to_string(score)}});
  LogOutcome(reply, "Saved a score", "Error saving score ");
  isSaving = false;
}

Routine Saving::SendAssignment(std::string which, int score) {
  co_await Until([this] { return !isSaving; });
  for (Assignment& assignment : allAssignments) {
    // Only the first level of the assignment in play is raised, and only by a better score. With a
    // highscore of 60, a score of 45 leaves 60 here, but 45 is still sent below.
    if (assignment.id == onAssignment && !assignment.levels.empty() && assignment.levels.front().highscore < score) {
      assignment.levels.front().highscore = score;
    }
  }
  isSaving = true;
  const Reply reply = co_await client.Post(
      "/api/scores",
      {{"level_id", which}, {"score", std::to_string(score)}, {"assignment_id", std::to_string(onAssignment)}});
  LogOutcome(reply, "Saved assignment", "Error saving assignment: ");
  isSaving = false;
}

// Sends the answer first and the level's best score only if the answer was accepted. isSaving is
// held over both requests, so no other upload comes between them.
Routine Saving::UpdateAssessmentAnswer(AssessmentQuestion question, std::string assessmentID) {
  co_await Until([this] { return !isSaving; });
  isSaving = true;
  const Reply reply = co_await client.Post("/api/answers", {{"assessment_id", assessmentID},
                                                            {"question_id", question.questionID},
                                                            {"correct", question.correct ? "1" : "0"},
                                                            {"first_score", std::to_string(question.firstScore)},
                                                            {"best_score", std::to_string(question.bestScore)},
                                                            {"times_played", std::to_string(question.timesPlayed)}});
  if (reply.ok()) {
    log::Debug("Updated Question");
    const Reply score = co_await client.Post(
        "/api/scores", {{"level_id", question.levelID}, {"score", std::to_string(question.bestScore)}});
    LogOutcome(score, "Saved a score", "Error saving score ");
  } else {
    log::Debug("Error updating question: {}", reply.error);
  }
  isSaving = false;
}

// The assessment is a copy because the requests take many frames, while the quiz works directly on
// Saving's own assessments and may change them meanwhile.
Routine Saving::SaveIndividualAssessment(Assessment assessment) {
  co_await Until([this] { return !isSaving; });
  isSaving = true;
  const Reply started = co_await client.Post("/api/pupilassessments", {{"assessment_id", assessment.assessmentID},
                                                                       {"started_at", assessment.startDate.Format()}});
  if (!started.ok()) {
    log::Debug("Error saving assessment: {}", started.error);
    // This early way out must free the flag as well, or every later upload would wait in Until
    // without end.
    isSaving = false;
    co_return;
  }
  // The answers go one at a time, after the service has accepted the start of the assessment. One
  // that fails is logged and the rest are still sent.
  for (const AssessmentQuestion& question : assessment.allQuestions) {
    const Reply reply = co_await client.Post("/api/answers", {{"assessment_id", assessment.assessmentID},
                                                              {"question_id", question.questionID},
                                                              {"correct", question.correct ? "1" : "0"},
                                                              {"first_score", std::to_string(question.firstScore)},
                                                              {"best_score", std::to_string(question.bestScore)},
                                                              {"times_played", std::to_string(question.timesPlayed)}});
    LogOutcome(reply, "Updated Question", "Error updating question: ");
  }
  isSaving = false;
}

// Sends the changed profile, then the queued scores, then the queued collectables. The three are
// independent: a failure in one does not stop the next, and what was not accepted stays marked as
// unsent for another call.
Routine Saving::DelayedSave() {
  co_await Until([this] { return !isSaving; });
  isSaving = true;
  if (pInfo != uploadedPInfo) {
    // A copy, because pInfo may change while the request is on its way. If 50 coins are sent and
    // the pupil reaches 60 meanwhile, uploadedPInfo becomes the 50 that was sent, so the next call
    // still finds a difference and sends 60.
    const PlayerInfo sent = pInfo;
    const Reply reply = co_await client.Post("/api/details", {{"name", sent.name},
                                                              {"Daily_Coins", sent.Daily_Coins},
                                                              {"Avatar", sent.Avatar},
                                                              {"Ship", sent.Ship},
                                                              {"coins", std::to_string(sent.coins)},
                                                              {"Coin_Streak", std::to_string(sent.Coin_Streak)}});
    // Only what the service has accepted counts as uploaded, so a failed change is tried again next time.
    if (reply.ok()) uploadedPInfo = sent;
    LogOutcome(reply, "Saved player info", "Error saving player info: ");
  }
  bool failed = false;
  // The loop walks a copy, since a score queued during a co_await could move the live list's nodes
  // under it.
  PlayerSaves sentScores = lSaves;
  for (const PlayerSaves::SaveNode& node : sentScores.allNodes) {
    const Reply reply = co_await client.Post("/api/scores", {{"level_id", node.id}, {"score", node.value}});
    if (!reply.ok()) {
      log::Debug("Error saving score {}", reply.error);
      failed = true;
      // The queue is left whole after a failure, so scores accepted before it are sent again next
      // time.
      break;
    }
    log::Debug("Saved a score");
  }
  if (failed) {
    std::string offline;
    // Writes every level, not just the queued ones, as id and score each followed by "#": levels a
    // with 40 and b with 0 give "a#40#b#0#".
    for (const Level& level : levels) offline += fmt::format("{}#{}#", level.id, level.score);
    prefs::SetString(kOfflineSave, offline);
  } else {
    prefs::Remove(kOfflineSave);
    // A score set while these were on their way stays queued.
    for (const PlayerSaves::SaveNode& node : sentScores.allNodes) {
      // If 40 was sent for a level and 55 was queued meanwhile, the values differ and the 55 stays
      // for the next call.
      if (lSaves.GetString(node.id) == node.value)
        std::erase_if(lSaves.allNodes, [&](auto& n) { return n.id == node.id; });
    }
  }
  if (!cSaves.empty()) {
    HttpFields form;
    // Only the ids in this copy are taken off the queue later, so an item with a new id collected
    // during the request stays queued.
    const PlayerSaves sentItems = cSaves;
    for (const PlayerSaves::SaveNode& node : sentItems.allNodes)
      form.emplace_back("collectibles[" + node.id + "]", node.value);
    // All items travel in one request, so they are accepted together or all stay queued.
    const Reply reply = co_await client.Post("/api/collectibles", form);
    if (reply.ok()) {
      for (const PlayerSaves::SaveNode& node : sentItems.allNodes) {
        std::erase_if(cSaves.allNodes, [&](auto& n) { return n.id == node.id; });
      }
    }
    LogOutcome(reply, "Saved collectibles info", "Error saving collectibles: ");
  }
  log::Debug("Saved!");
  isSaving = false;
}

}  // namespace vorby::legacy
