/*
 * Brings the home edition's bundles to the device and works out the addresses they come from. One
 * routine awaits the published list, puts it in `ZavadSave`, then awaits a probe request and
 * passes the answer to `HomeAppSettings`. With a connection it goes through the apps in order,
 * waiting for one download to end before it begins the next. A list that fails does not stop it:
 * the manifest already in the save serves, but the run then does not count as having fetched
 * everything.
 */
#include "editions/home/home_service.h"

#include <fmt/format.h>

#include <utility>

#include "editions/home/home_settings.h"
#include "editions/home/home_text.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "framework/kit/message_box.h"
#include "service/bundle_cache.h"
#include "service/site.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

constexpr char kProbePath[] = "/options/app_version_number";
constexpr char kBundleListPath[] = "/bundles.tsv";
constexpr char kFetchedAllKey[] = "downloadedAllBundles";
constexpr char kRemoveRow[] = "REMOVE";
constexpr float kProbeSeconds = 10;
// A shorter address counts as none, so a row whose address has 0 to 3 characters gives nothing to
// fetch.
constexpr size_t kShortestAddress = 4;
/// The notices' titles in the home table's menu file, each followed by its words; and the OK of the planets' file.
constexpr int kNoInternetTitle = 10, kFailedDownloadTitle = 12, kOk = 6;

/// Whether the manifest has any bundle of the app that can be fetched.
bool HasBundlesToFetch(const ZavadSave& save, int app) {
  const std::vector<std::string> names = save.GetAllAppBundles(app);
  for (const BundleEntry& bundle : BundleEntry::ReadManifest(save.lines)) {
    if (bundle.address.size() >= kShortestAddress &&
        std::find(names.begin(), names.end(), bundle.name) != names.end()) {
      return true;
    }
  }
  return false;
}

std::string Setting(const char* key) {
  const auto& settings = CurrentRun().settings;
  const auto found = settings.find(key);
  return found == settings.end() ? "" : Trim(found->second);
}

}  // namespace

std::string HomeSite() {
  std::string address = Setting(setting::kHomeSite);
  if (address.empty()) address = Site::FromSettings().address;
  while (address.ends_with('/')) address.pop_back();
  // Callers append paths that begin with "/", so a slash left at the end would give
  // "//bundles.tsv".
  return address;
}

std::string InternetProbe() {
  const std::string probe = Setting(setting::kInternetProbe);
  return probe.empty() ? HomeSite() + kProbePath : probe;
}

std::string PlatformName() {
  // Asked first and at run time, because the macros below tell the desktop systems apart and would
  // call anything else Linux.
  if (CurrentRun().platform == Platform::Browser) return "Browser";
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  return "Linux";
#endif
}

std::vector<std::string> ReadPublishedList(std::string_view text, const std::string& site) {
  std::vector<std::string> lines = Split(text, "\n");
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();  // a list saved with Windows line ends
  }
  if (lines.empty()) return {};
  std::vector<std::string> kept{lines.front()};
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    std::vector<std::string> fields = Split(lines[i], "\t");
    // The row is read alone behind the header, so one that cannot be read drops out without taking
    // its neighbours along.
    const std::vector<BundleEntry> read = BundleEntry::ReadManifest({lines.front(), lines[i]});
    if (read.empty()) continue;
    if (read.front().name == kRemoveRow) {
      // Without a save object nothing is removed, yet the row is still left out of the result.
      if (ZavadSave::save) ZavadSave::save->RemoveCachedBundle(read.front().cacheName);
      continue;
    }
    // The address is the second column by position: "/b/x" on site "S" becomes "S/b/x", and one
    // without a leading "/" stays as it is.
    if (fields[1].starts_with('/')) fields[1] = site + fields[1];
    kept.push_back(Join(fields, "\t"));
  }
  return kept;
}

bool HomeDownloads::FetchedAll() { return prefs::Has(kFetchedAllKey); }

void HomeDownloads::Start() { StartRoutine(DownloadingAll()); }

Routine HomeDownloads::DownloadingAll() {
  const http::Call list = http::Send(HttpRequest::Get(HomeSite() + kBundleListPath));
  co_await list;
  const Ref<ZavadSave> save = ZavadSave::save;
  bool fetchedAll = list.response().ok();
  if (fetchedAll && save) {
    save->lines = ReadPublishedList(list.response().body, HomeSite());
  } else {
    log::Debug("The list of bundles could not be fetched: {}", list.response().error);
  }

  HttpRequest probe = HttpRequest::Get(InternetProbe());
  probe.timeoutSeconds = kProbeSeconds;
  const http::Call answer = http::Send(std::move(probe));
  co_await answer;
  const bool connected = answer.response().ok();
  const Ref<HomeAppSettings> settings = HomeAppSettings::settings;
  if (settings) settings->hasInternetConnection = connected;
  if (!connected) {
    log::Debug("No internet connection: {}", answer.response().error);
    // The exchange stands last so that the flag is set only when the notice is really shown.
    if (settings && !FetchedAll() && !std::exchange(settings->toldNoInternet, true)) {
      Tell("NoInternet", kNoInternetTitle);
    }
    co_return;
  }
  log::Debug("You have an internet connection");

  const int apps = save ? std::ssize(save->allAppInfo) : 0;
  bool failed = false;
  for (int app = 0; app < apps; ++app) {
    // A reference, because the test after the download must read the state of that moment. The app
    // list must keep its elements in place while this routine waits.
    const BundleInfo& bundles = save->allAppInfo[app].zavadBundles;
    // An app that is complete, or that the manifest has nothing for, is passed over and does not
    // count as failed.
    if ((bundles.bundlesDownloaded && bundles.updatesRequired == 0) || !HasBundlesToFetch(*save, app)) continue;
    const std::string message =
        fmt::format("{} Games {}/{}", bundles.bundlesDownloaded ? "Updating" : "Downloading", app + 1, apps);
    // The save object may be busy with a download begun elsewhere; that one ends first.
    co_await Until([save] { return !save->downloading; });
    const RoutineHandle download = save->DownloadAppBundles(app, message, false);
    co_await Until([download] { return download.done(); });
    // The finished routine does not tell how it went, so the bundle state decides. One failure
    // does not keep the next app from its turn.
    failed = failed || !bundles.bundlesDownloaded || bundles.updatesRequired > 0;
  }
  // Nothing here takes the mark back; from then on `FetchedAll` silences the notice about the
  // missing internet.
  if (!failed && fetchedAll) prefs::SetInt(kFetchedAllKey, 1);
  if (failed && settings && !std::exchange(settings->toldFailedDownload, true)) {
    Tell("FailedDownload", kFailedDownloadTitle);
  }
}

void HomeDownloads::Tell(const char* name, int title) {
  using namespace home_text;
  kit::ShowMessageBox(object(),
                      {.name = name,
                       .title = HomeText(kMenu, title),
                       .message = HomeText(kMenu, title + 1),
                       .size = {19, 8.5},
                       .fontSize = 7.5f},
                      {{HomeText(kPlanets, kOk), kit::kGo}});
}

}  // namespace vorby
