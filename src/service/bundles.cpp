// Downloading, loading, removing and repairing the apps' content bundles.
#include <deque>

#include "engine/core/strings.h"
#include "service/internals.h"
#include "service/scene_request.h"

namespace vorby {
namespace {

using Names = std::vector<std::string>;
using notices::kPopups;
using notices::Tell;

constexpr size_t kMostAtOnce = 5;
constexpr int kMostTries = 3;
/// A shorter address marks a bundle that is never downloaded.
constexpr size_t kShortestAddress = 4;

bool Lists(const Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives the wanted entries in the order of the manifest, not of `names`. A name that the manifest
// lacks is left out without a word.
std::vector<BundleEntry> ManifestEntries(const ZavadSave& save, const Names& names) {
  std::vector<BundleEntry> entries = BundleEntry::ReadManifest(save.lines);
  std::erase_if(entries, [&](const BundleEntry& entry) {
    return !Lists(names, entry.name) || entry.address.size() < kShortestAddress;
  });
  return entries;
}

// In the message "%" becomes the number done and "^" the total. With 2 of 4 done and two more
// halfway, `partlyDone` is 1 and the bar stands at 0.75. A total of 0 is divided as 1, so the bar
// stays at 0.
void ShowProgress(const std::string& message, int done, int total, float partlyDone = 0) {
  const std::string text = Replace(Replace(message, "%", std::to_string(done)), "^", std::to_string(total));
  const float fraction = (static_cast<float>(done) + partlyDone) / static_cast<float>(std::max(total, 1));
  Tell(kPopups, "ShowDownloadBar", DownloadProgress{text, std::min(fraction, 1.f)});
}

/// Brings some bundles into the cache, a few at a time.
class DownloadPass {
 public:
  // Sorts the bundles into those already held, which are registered at once, and those to fetch.
  DownloadPass(SaveInternals& internals, const std::vector<BundleEntry>& bundles) : internals_(internals) {
    for (const BundleEntry& bundle : bundles) {
      if (internals.cache.Holds(bundle)) {
        Register(bundle);
      } else {
        // Load goes by this map, so a bundle whose wanted version is not here cannot be loaded
        // until its download has been stored.
        internals.allBundles.erase(bundle.name);
        waiting_.push_back({bundle});
      }
    }
    // Taken once, before any retry goes back into `waiting_`, so a retry does not raise the total.
    // When everything is held it is 0 and the pass is finished from the start.
    total_ = static_cast<int>(waiting_.size());
  }

  /// Ends early when the download is cancelled.
  Routine Run(std::string message) {
    // Clears what an earlier cancel left behind, which would otherwise end this pass at once.
    internals_.cancelDownloads = false;
    while (!finished() && !internals_.cancelDownloads) {
      StartMore();
      ShowProgress(message, done_, total_, PartlyDone());
      co_await NextFrame();
      // Collect does its work as the test of this erase. It may add to `waiting_` but must never
      // touch `running_`, which is being gone through.
      std::erase_if(running_, [this](const Download& download) { return Collect(download); });
    }
    // After a cancel some requests are still under way. After a full pass the list is empty and
    // nothing is aborted.
    for (const Download& download : running_) download.call.Abort();
    ShowProgress(message, done_, total_);
  }

  // Failed bundles count as done, so this is false after Run only when a cancel left some over.
  // Ask failures() whether all arrived.
  bool finished() const { return done_ == total_; }
  int failures() const { return failures_; }

 private:
  struct Download {
    BundleEntry bundle;
    int tries = 0;
    http::Call call;
  };

  // Fills the free places, up to five requests at once. The entry is copied into `running_` before
  // the loop's step pops it from `waiting_`, as `next` refers to it until then.
  void StartMore() {
    for (; !waiting_.empty() && running_.size() < kMostAtOnce; waiting_.pop_front()) {
      const Download& next = waiting_.front();
      const std::string& address = next.bundle.address;
      HttpRequest request =
          HttpRequest::Get(address.starts_with('/') ? internals_.client.site.address + address : address);
      request.timeoutSeconds = internals_.client.timeoutSeconds;
      request.trustedCertificate = internals_.client.site.trustedCertificate;
      running_.push_back({next.bundle, next.tries + 1, http::Send(std::move(request))});
    }
  }

  /// True once its request has ended. One that got no whole answer in time goes back to wait for another try.
  bool Collect(const Download& download) {
    if (!download.call.done()) return false;
    const HttpResponse& response = download.call.response();
    // Status 0 means that no answer came. Any other status, such as 404, is final and is not tried
    // again. Tries count from 1, so a third one without an answer falls through and is a failure.
    if (response.status == 0 && download.tries < kMostTries) {
      waiting_.push_back(download);
      return true;
    }
    ++done_;
    if (response.ok() && internals_.cache.Store(download.bundle, response.body)) {
      Register(download.bundle);
    } else {
      log::Warning("The bundle {} was not downloaded: {}", download.bundle.name,
                   response.ok() ? "it is damaged" : response.error);
      ++failures_;
    }
    return true;
  }

  float PartlyDone() const {
    float sum = 0;
    for (const Download& download : running_) sum += download.call.progress();
    return sum;
  }

  void Register(const BundleEntry& bundle) { internals_.allBundles[bundle.name] = bundle; }

  SaveInternals& internals_;
  std::deque<Download> waiting_;
  std::vector<Download> running_;
  int total_ = 0;
  int done_ = 0;
  int failures_ = 0;
};

void PutBarAway(ZavadSave& save) {
  save.downloading = false;
  Tell(kPopups, "HideDownloadBar");
}

Routine DownloadApp(ZavadSave& save, int app, std::string message, bool homework) {
  // This reference is held across the waits below, so `allAppInfo` must not be resized while a
  // download runs.
  BundleInfo& info = save.allAppInfo.at(app).zavadBundles;
  const Names names = homework ? info.GetZavadLevelPacks() : save.GetAllAppBundles(app);
  save.downloading = true;
  DownloadPass pass(save.internals(), ManifestEntries(save, names));
  co_await pass.Run(message);
  // A cancelled pass leaves the app's record as it was.
  if (pass.finished() && (!homework || pass.failures() > 0)) {
    info.bundlesDownloaded = true;
    info.updatesRequired = pass.failures();
  }
  PutBarAway(save);
}

// Both steps belong together: without the second, Load would still find the name and look for a
// file that is gone.
void RemoveBundle(SaveInternals& internals, const BundleEntry& bundle) {
  internals.cache.Remove(bundle);
  internals.allBundles.erase(bundle.name);
}

// Removes an app's bundles except those that another downloaded app also uses. If this app has x
// and y and the other has y, only x goes.
Routine Uninstall(ZavadSave& save, int app, std::string message) {
  Names names = save.GetAllAppBundles(app);
  for (const ZavadApp& other : save.allAppInfo) {
    // `appPosition` is compared with the same number that indexes `allAppInfo`, so the two must
    // agree. Apps that are not downloaded do not hold on to a shared bundle.
    if (other.appPosition == app || !other.zavadBundles.bundlesDownloaded) continue;
    for (const std::string& shared : save.GetAllAppBundles(other.appPosition)) std::erase(names, shared);
  }
  save.downloading = true;
  const std::vector<BundleEntry> bundles = ManifestEntries(save, names);
  int removed = 0;
  for (const BundleEntry& bundle : bundles) {
    RemoveBundle(save.internals(), bundle);
    ShowProgress(message, ++removed, static_cast<int>(bundles.size()));
    // One bundle goes per frame, so the bar can be seen to move.
    co_await NextFrame();
  }
  save.allAppInfo[app].zavadBundles.bundlesDownloaded = false;
  PutBarAway(save);
}

void GoThroughLoading(std::string stage, Names bundles, bool doesSave) {
  SceneRequest::stage = std::move(stage);
  SceneRequest::bundles = std::move(bundles);
  SceneRequest::doesSave = doesSave;
  LoadScene("App/Loading");
}

// Fetches the named bundles afresh, whatever is on the device, and then starts again from the hub.
Routine Repair(ZavadSave& save, Names names) {
  SaveInternals& internals = save.internals();
  // Waits for any other download or removal to end, since `downloading` lets one run at a time.
  co_await Until([&save] { return !save.downloading; });
  save.downloading = true;
  Tell(kPopups, "ShowRepairNotice");
  ShowProgress("Removing corrupted file", 0, 1);
  // Load returns early for a name that is still loaded, so without this the fresh files would
  // never be mounted.
  internals.cache.UnloadAll();
  const std::vector<BundleEntry> bundles = ManifestEntries(save, names);
  // This must come before the pass is made, because its constructor skips every bundle that the
  // cache still holds.
  for (const BundleEntry& bundle : bundles) RemoveBundle(internals, bundle);
  co_await NextFrame();

  DownloadPass pass(internals, bundles);
  co_await pass.Run("Reinstalling file");
  for (const BundleEntry& bundle : bundles) save.Load(bundle.name);
  PutBarAway(save);
  Tell(kPopups, "HideRepairNotice");
  GoThroughLoading("App/Hub", {}, false);
}

}  // namespace

// The app's own packs, and for a story mode app also those of the levels in its trophy group. A
// level's bundle that is already listed is not added again.
Names ZavadSave::GetAllAppBundles(int app) const {
  const ZavadApp& info = allAppInfo.at(app);
  Names names = info.zavadBundles.GetPacks();
  for (const Levels& level : levels) {
    if (!info.storyMode || static_cast<int>(level.belongsTo) != info.myTrophyGroup) continue;
    for (const std::string& name : level.GetBundes()) {
      if (!Lists(names, name)) names.push_back(name);
    }
  }
  return names;
}

RoutineHandle ZavadSave::DownloadAppBundles(int app, std::string message, bool homework) {
  // While another download or removal runs, nothing is started and the caller gets an empty
  // handle.
  return downloading ? RoutineHandle() : StartRoutine(DownloadApp(*this, app, std::move(message), homework));
}

// Only raises a flag. Run sees it when its loop next comes round, and then aborts what is under
// way.
void ZavadSave::CancelDownload() { internals_->cancelDownloads = true; }

void ZavadSave::RemoveCachedBundle(std::string cacheName) {
  internals_->cache.Remove({.cacheName = std::move(cacheName)});
}

RoutineHandle ZavadSave::UninstallGame(int app, std::string message) {
  return downloading ? RoutineHandle() : StartRoutine(Uninstall(*this, app, std::move(message)));
}

bool ZavadSave::Load(const std::string& bundleName) {
  const auto bundle = internals_->allBundles.find(bundleName);
  // A name is known here only while it is in `allBundles`. An unknown one fails without a warning.
  if (bundle == internals_->allBundles.end()) return false;
  const bool loaded = internals_->cache.Load(bundle->second);
  if (!loaded) log::Warning("The bundle {} failed to load", bundleName);
  return loaded;
}

void ZavadSave::LoadAndPlay(std::string level, bool saves, bool isRating) {
  const BundleInfo& info = CurrentApp().zavadBundles;
  const Names packs = isRating ? info.GetRatingPacks() : info.GetZavadLevelPacks();
  // A pack that fails to load does not stop the level. The loading scene is given the full list
  // either way.
  for (const std::string& pack : packs) Load(pack);
  GoThroughLoading(std::move(level), packs, saves);
}

// Unlike a download or an uninstall, a repair is not refused while another runs: it waits its
// turn.
RoutineHandle ZavadSave::BrokenBundle(Names bundleNames) { return StartRoutine(Repair(*this, std::move(bundleNames))); }

void ZavadSave::ClearCache() {
  internals_->cache.Clear();
  internals_->allBundles.clear();
}

}  // namespace vorby
