// What the files that make up `ZavadSave` share among themselves. Later layers have no need of it.
#pragma once

#include <algorithm>
#include <map>

#include "service/bundle_cache.h"
#include "service/fetch_state.h"
#include "service/notices.h"
#include "service/service_client.h"
#include "service/upload_queue.h"
#include "service/zavad_save.h"

namespace vorby {

/// Real seconds after which something that must not be given up is tried again.
inline constexpr float kRetrySeconds = 30;

/// About `seconds`, give or take `spread` of it (half, unless told), so that a class that was turned away together
/// does not come back together.
float WithJitter(float seconds, float spread = 0.5f);
/// About kRetrySeconds, give or take half.
inline float RetrySecondsWithJitter() { return WithJitter(kRetrySeconds); }

struct SaveInternals {
  ServiceClient client;
  RoutineHandle logOut;
  RoutineHandle leagueRequest;
  std::map<Listing, FetchState> fetches;

  UploadQueue queue;
  bool uploadAgain = false;   ///< more was queued while an upload ran
  bool uploadShown = false;   ///< the pupil sees the running upload, and is told how it ends
  bool tokenRefused = false;  ///< in the latest upload
  RoutineHandle retrying;
  std::string queuedState;  ///< the pet, coins and progress as last queued

  BundleCache cache;
  std::map<std::string, BundleEntry> allBundles;  ///< those known to be in the cache
  bool cancelDownloads = false;
};

/// The first entry whose `member` equals `value`, or null.
template <class List, class Member, class Value>
auto FindBy(List& list, Member member, const Value& value) -> decltype(&list.front()) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.*member == value; });
  return found == list.end() ? nullptr : &*found;
}

/// Reads a record or list whole. After a failure it stays as it was, and `succeeded` is cleared.
template <class T>
Routine Fetch(ZavadSave& save, std::string path, T& target, bool* succeeded = nullptr) {
  const Reply reply = co_await save.internals().client.Get(path);
  if (reply.ok()) target = reply.As<T>();
  if (succeeded) *succeeded = reply.ok();
}

// fetch_state.cpp
void NoteAsked(ZavadSave& save, Listing listing);
void NoteAnswer(ZavadSave& save, Listing listing, bool came);

// start_up.cpp
void StartChecks(ZavadSave& save);

// details.cpp
/// Downloads the pupil's data, first sending whatever they left unsent. It stops at the first failure.
Routine NewGetDetails(ZavadSave& save, LoginError& failure);
/// Clears what a download that failed half way has left, so that none of it passes to the next pupil.
void ForgetDetails(ZavadSave& save);

// coins.cpp
/// Takes the balance from the pupil's record.
void CheckCoins(ZavadSave& save);
/// Pays the day's reward, unless it has been paid.
int DailyCoins(ZavadSave& save);

// uploads.cpp
/// Sends the queue once through.
Routine SendQueue(ZavadSave& save);
/// Waits for the running upload, or else quietly tries again what has failed. What is then fetched can include it.
Routine SendWhatWaits(ZavadSave& save);
/// Queues the pet, coins and progress when they have changed since they were last queued.
void KeepUnsavedState(ZavadSave& save);

// homework.cpp
void TakeHomework(ZavadSave& save, const Reply& reply);
void RecordHomeworkProgress(ZavadSave& save, const Submission& submission);
void RecordBestAttempt(ZavadSave& save, const TopicInfoHolder& topic);
/// Sorts again and works out the flags, without changing what `currentHomework` lists.
void RefreshHomework(ZavadSave& save);

}  // namespace vorby
