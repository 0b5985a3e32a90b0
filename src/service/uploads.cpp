// Turns what has changed into forms for the upload queue, and sends the queue.
#include <random>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/runtime.h"
#include "service/internals.h"
#include "service/zura_background_process.h"

namespace vorby {
namespace {

using Kind = Upload::Kind;

constexpr int kUnauthorized = 401;
constexpr int kHomeworkCoins = 25;
constexpr int kOfficialCheckSeconds = 6;
constexpr size_t kOfficialCheckTables = 11;

/// The key of an upload of which only the newest matters.
constexpr char kWhole[] = "whole";

/// The tables check played just as the national one is, which counts as a rating even from the practice menu.
bool IsOfficialTablesCheck(const GameChoice& choice) {
  // All four conditions must hold: with ten tables, or another time limit, the check is an
  // ordinary practice game.
  return choice.currentApp == kTablesCheckApp && choice.MTCTime == kOfficialCheckSeconds &&
         choice.MTCLevelsSelected.size() == kOfficialCheckTables && !choice.MTCNextQuestion;
}

bool IsDuel(const ZavadSave& save) {
  return !save.EndlessMode && save.currentActiveDuel && save.currentActiveDuel->id > 0;
}

// The first match wins, so the order matters. A practice game that matches the official check
// passes the practice test: without homework or learn mode it is "Rating", with homework it is
// "Practice".
const char* ModeWord(const ZavadSave& save, const Submission& submission) {
  if (save.EndlessMode) return "Endless";
  if (IsDuel(save)) return "Duel";
  if (save.practiceGame && !IsOfficialTablesCheck(save)) return "Practice";
  if (submission.learnMode) return "Learn";
  return submission.homework_id.empty() ? "Rating" : "Practice";
}

// The index ties the fields of one topic together: the second topic's count of questions goes as
// topicstats[1][num_asked].
void AddTopics(HttpFields& form, const std::vector<TopicInfoHolder>& topics, const ZavadApp& app, bool withHomework) {
  for (size_t i = 0; i < topics.size(); ++i) {
    const TopicInfoHolder& topic = topics[i];
    const auto add = [&](const char* key, std::string value) {
      form.emplace_back(fmt::format("topicstats[{}][{}]", i, key), std::move(value));
    };
    add("topic_key", topic.topic_key);
    add("game_key", "basic_" + app.id);
    add("num_asked", std::to_string(topic.num_asked));
    add("num_correct", std::to_string(topic.num_correct));
    // A topic with no questions has no average.
    add("average_ans_time", FloatText(std::isfinite(topic.average_ans_time) ? topic.average_ans_time : 0));
    add("total_time_taken", FloatText(topic.total_time_taken));
    if (withHomework && !topic.homework_id.empty()) add("homework_id", topic.homework_id);
  }
}

// Reads the current app and choices from the save, so it must run before the pupil's next game
// changes them. The first field joins its parts with bars, as in "Rating|Desktop|", then the
// version, then "|incomplete" for an unfinished round.
HttpFields SubmissionForm(ZavadSave& save, const Submission& submission, std::string_view mode) {
  const char* platform = CurrentRun().platform == Platform::Browser ? "Browser" : "Desktop";
  const char* ending = submission.incomplete ? "|incomplete" : "";
  HttpFields form = {{"platform", fmt::format("{}|{}|{}{}", mode, platform, device::Version(), ending)}};
  // Without a rating both fields are left out, so the kNoRating marker is never sent as if it were
  // a level.
  if (submission.level_achieved != kNoRating) {
    form.emplace_back("level_reached", std::to_string(submission.level_achieved));
    form.emplace_back("rating", std::to_string(submission.rating));
  }
  if (save.useCustomQuestions) form.emplace_back("custom", "true");
  if (!submission.homework_id.empty()) form.emplace_back("homework_id", submission.homework_id);
  if (!submission.questionsAnswered.empty()) {
    form.emplace_back("questionsAnswered", Json::Object({{"qlist", ToJsonValue(submission.questionsAnswered)}}).Text());
  }
  form.emplace_back("game_id", save.CurrentApp().backendID);
  AddTopics(form, submission.topics, save.CurrentApp(), !submission.homework_id.empty());
  return form;
}

// Only the first topic's correct answers count. The test for an empty list must come before
// front().
bool EarnsHomeworkCoins(const Submission& submission) {
  return !submission.homework_id.empty() && !submission.incomplete && !submission.topics.empty() &&
         submission.topics.front().num_correct > 0;
}

void QueueSubmission(ZavadSave& save) {
  // Taking the submission out leaves an empty one behind, so a second save does not queue the same
  // game again.
  const Submission submission = std::exchange(save.aSub, {});
  if (!submission.exists) return;
  // The mode must be worked out before the duel is reset below, since ModeWord looks at it.
  HttpFields form = SubmissionForm(save, submission, ModeWord(save, submission));
  if (IsDuel(save)) {
    form.emplace_back("is_duel", "true");
    form.emplace_back("duel_id", std::to_string(save.currentActiveDuel->id));
    // The duel ends here, when its result is queued and not when it is accepted, so the next game
    // is not counted towards it.
    save.currentActiveDuel.reset();
  }
  const char* path = save.EndlessMode ? "/api/endlesssubmission" : "/api/submissions";
  // There is no key, so every submission waits in its own right and none replaces another.
  save.internals().queue.Add({.kind = Kind::Submission, .path = path, .form = std::move(form)});
  if (EarnsHomeworkCoins(submission)) save.ChangeCoins(kHomeworkCoins);
  RecordHomeworkProgress(save, submission);
}

void QueueTopicStats(ZavadSave& save) {
  const std::vector<TopicInfoHolder> topics = std::exchange(save.topics, {});
  if (topics.empty()) return;
  HttpFields form;
  // The rating is taken only when there are topics to carry it; otherwise it stays in the save. It
  // goes with the first topic.
  const int rating = std::exchange(save.rating, kNoRating);
  if (rating != kNoRating) form.emplace_back("topicstats[0][rating]", std::to_string(rating));
  AddTopics(form, topics, save.CurrentApp(), true);
  save.internals().queue.Add({.kind = Kind::TopicStats, .path = "/api/topicstats", .form = std::move(form)});
  for (const TopicInfoHolder& topic : topics) RecordBestAttempt(save, topic);
}

void QueueRatings(ZavadSave& save) {
  for (const ZavadApp& app : save.allAppInfo) {
    // An app whose rating is not above zero keeps its flag, so it is looked at again on the next
    // save.
    if (!save.ratingChanged[app.appPosition] || app.rating <= 0) continue;
    save.ratingChanged[app.appPosition] = false;
    const HttpFields form = {{"rating", std::to_string(app.rating)}, {"service_key", app.service_key}};
    // The app's id is the key: if a rating of 5 still waits when the app reaches 6, only the 6 is
    // sent.
    save.internals().queue.Add({Kind::Rating, "/api/ratings", app.id, form});
  }
}

HttpFields PetForm(const ZavadInfo& info) {
  return {{"age", std::to_string(info.age)},
          {"happiness", std::to_string(info.happiness)},
          {"hunger", std::to_string(info.hunger)},
          {"coins", std::to_string(info.coins)},
          {"coin_streak", std::to_string(info.coin_streak)},
          {"ratings", info.ratings},
          {"owned_items", info.owned_items},
          {"equipped_items", info.equipped_items},
          {"daily_coins", info.daily_coins},
          {"state_changed", info.state_changed},
          {"last_save", info.last_save},
          {"nickname", info.nickname}};
}

/// The pet with the coins, the experience and the learn games: each always goes whole.
std::vector<Upload> StateUploads(ZavadSave& save) {
  // Must come first: it copies the live pet into `pInfo`, from which PetForm reads.
  ZuraBackgroundProcess::OnlineSave(save);
  const Json experience = Json::Object({{"xp", ToJsonValue(save.pExp)}, {"rewards", ToJsonValue(save.rewards)}});
  const Json learnGames = Json::Object({{"list", ToJsonValue(save.playerLearnSaves)}});
  return {{Kind::Pet, "/api/vadoriraruRework", kWhole, PetForm(save.pInfo)},
          {Kind::Experience, "/api/playerxp", kWhole, {{"playerexp", experience.Text()}}},
          {Kind::LearnProgress, "/api/dolearnsave", kWhole, {{"save", learnGames.Text()}}}};
}

void QueueState(ZavadSave& save) {
  const std::vector<Upload> state = StateUploads(save);
  // The queue numbers its own copies, so the ids here stay 0. That lets KeepUnsavedState compare
  // this text with a freshly made one and find a difference only when the state itself has
  // changed.
  save.internals().queuedState = ToJson(state);
  for (const Upload& upload : state) save.internals().queue.Add(upload);
}

/// The service read the upload and will not have it, as against being unable to take it just now. It says so in JSON:
/// a web filter or a proxy that answers in its place uses the same statuses, and must not cost the pupil a result.
bool IsRefusal(const Reply& reply) {
  // 401 is not in this list: it concerns the token and not the form, and SendQueue notes it
  // separately.
  constexpr int kRefusals[] = {400, 403, 404, 409, 413, 422};
  return std::count(std::begin(kRefusals), std::end(kRefusals), reply.status) > 0 && Json::Parse(reply.body);
}

}  // namespace

float WithJitter(float seconds, float spread) {
  // Not the game's own source, whose draws must not depend on the network.
  static RandomSource source(std::random_device{}());
  // Ten seconds with a spread of 0.2 gives something between 8 and 12.
  return source.Real(seconds * (1 - spread), seconds * (1 + spread));
}

namespace {

// Only uploads that were tried and still wait count as failures. That the device could not keep
// them is reported ahead of a refused token.
SaveOutcome OutcomeOf(const SaveInternals& internals) {
  if (!internals.queue.HasFailures()) return SaveOutcome::Sent;
  if (!internals.queue.onDevice()) return SaveOutcome::NotKept;
  return internals.tokenRefused ? SaveOutcome::NeedsSignIn : SaveOutcome::KeptOnDevice;
}

/// A clash counts only what arrives in time, and the pupil may next play on another device.
Routine KeepTrying(ZavadSave& save) {
  // Waits before each try, since it is started just after an upload has ended. It finishes once
  // the queue is empty, and SaveOnline starts it again when needed.
  while (!save.internals().queue.empty()) {
    co_await RealSeconds(RetrySecondsWithJitter());
    co_await SendWhatWaits(save);
  }
}

// Runs passes until nobody has asked for another. A request made during a pass sets `uploadAgain`,
// so several such requests lead to one more pass, which sees everything queued by then.
Routine SaveOnline(ZavadSave& save) {
  SaveInternals& internals = save.internals();
  save.isSaving = true;
  while (std::exchange(internals.uploadAgain, false)) co_await SendQueue(save);
  save.isSaving = false;
  // Asked for on its own line so that it is always taken. A loss is told even after a quiet
  // upload, which shows no spinner.
  const bool partlyLost = internals.queue.TakePartlyLost();
  if (std::exchange(internals.uploadShown, false) || partlyLost) {
    notices::Tell(notices::kPopups, "HideSaveSpinner", partlyLost ? SaveOutcome::PartlyLost : OutcomeOf(internals));
  }
  // KeepTrying itself leads back here while it waits for the upload, and its handle is not done
  // then, so no second one is started.
  if (internals.retrying.done()) internals.retrying = save.StartRoutine(KeepTrying(save));
}

void StartQuietUpload(ZavadSave& save) {
  // The flag must be set before the routine starts, or its loop would end without sending.
  save.internals().uploadAgain = true;
  if (!save.isSaving) save.StartRoutine(SaveOnline(save));
}

void StartUpload(ZavadSave& save) {
  // What was queued stays there until the pupil has signed in.
  if (!save.loggedIn) return;
  if (!std::exchange(save.internals().uploadShown, true)) notices::Tell(notices::kPopups, "ShowSaveSpinner");
  StartQuietUpload(save);
}

// Takes the request by value, so the routine's own frame keeps it alive until the answer comes.
Routine SendOnce(Request request) { co_await request; }

}  // namespace

Routine SendQueue(ZavadSave& save) {
  SaveInternals& internals = save.internals();
  UploadQueue& queue = internals.queue;
  // Quiet tries come so often that they would soon use up a form's chances.
  const bool refusalsCount = internals.uploadShown || save.doingLogin;
  // The loop holds Due's copy for its whole length, so `upload` stays valid across each wait even
  // when the queue itself changes.
  for (const Upload& upload : queue.Due()) {
    const Reply reply = co_await internals.client.Post(upload.path, upload.form);
    // Tells of the latest reply only, so a later form that gets through clears it.
    internals.tokenRefused = reply.status == kUnauthorized;
    if (reply.ok()) {
      queue.Accepted(upload.id);
    } else {
      queue.Failed(upload.id, refusalsCount && IsRefusal(reply));
    }
    // With no answer at all, the rest would only wait out the same silence and keep the pupil from quitting.
    if (reply.status == 0) break;
  }
}

Routine SendWhatWaits(ZavadSave& save) {
  // An upload that is already running is not started again, only waited for.
  if (save.loggedIn && !save.isSaving && !save.internals().queue.empty()) StartQuietUpload(save);
  co_await Until([&save] { return !save.isSaving; });
}

// Queues the state without sending it. Unchanged state queues nothing, so calling this often does
// not rewrite the file.
void KeepUnsavedState(ZavadSave& save) {
  if (save.loggedIn && ToJson(StateUploads(save)) != save.internals().queuedState) QueueState(save);
}

void ZavadSave::DoSave() {
  // The date is set before anything is queued, since it goes into the pet's form and is stored
  // beside the uploads. The state is queued after the submission, which may pay homework coins.
  pInfo.last_save = DateTime::Now().Format();
  internals_->queue.SetLastSave(pInfo.last_save);
  QueueSubmission(*this);
  QueueTopicStats(*this);
  QueueRatings(*this);
  QueueState(*this);
  RefreshHomework(*this);
  StartUpload(*this);
}

RoutineHandle ZavadSave::EarlySubmission(Submission earlySub) {
  if (!earlySub.exists || !loggedIn) return {};
  earlySub.incomplete = true;
  // Goes straight to the client and not through the queue, so it has no upload id, and
  // `currentPlatform` stands where ModeWord's word would be.
  const HttpFields form = SubmissionForm(*this, earlySub, currentPlatform);
  return StartRoutine(SendOnce(internals_->client.Post("/api/submissions", form, Auth::Token)));
}

void ZavadSave::SaveSpellingGame(std::string topicKey, int score) {
  SpellingSave* best = FindBy(spellingSaves, &SpellingSave::topic_key, topicKey);
  if (!best) best = &spellingSaves.emplace_back(SpellingSave{topicKey});
  best->score = std::max(best->score, score);
  // Each score is sent, not only the best, and with no key an earlier one that still waits is
  // kept.
  internals_->queue.Add({.kind = Upload::Kind::Spelling,
                         .path = "/api/savespellingsaves",
                         .form = {{"topic_key", topicKey}, {"score", std::to_string(score)}}});
  StartUpload(*this);
}

RoutineHandle ZavadSave::SaveAvatar(std::string png) {
  if (!loggedIn) return {};
  const HttpFile picture{"image", loginUsername + ".png", "image/png", std::move(png)};
  const HttpRequest request =
      HttpRequest::PostMultipart("/api/uploadAvatar", {{"id", std::to_string(pInfo.pupil_id)}}, {picture});
  return StartRoutine(SendOnce(internals_->client.Send(request, Auth::Token)));
}

}  // namespace vorby
