/*
 * Offers a subject's extras for download, update or removal, and runs the jobs. ShowChoices draws
 * the buttons that suit the state at that moment; it does not follow later changes. Each job is a
 * routine that waits for the save object and then calls `onDone`, which lets the owner draw the
 * choices again. The owner must set `onDone` before a job ends, since calling an empty
 * std::function throws.
 */
#include "hub/games/downloads.h"

#include "framework/kit/buttons.h"
#include "framework/kit/message_box.h"
#include "hub/games/lines.h"
#include "hub/games/views.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::hub {
namespace {

RoutineHandle Download(int app) {
  return ZavadSave::save->DownloadAppBundles(app, TextManager::GetText(line::kDownloading), false);
}

RoutineHandle Uninstall(int app) { return ZavadSave::save->UninstallGame(app, TextManager::GetText(line::kRemoving)); }

std::string StateOf(const BundleInfo& bundles) {
  if (!bundles.bundlesDownloaded) return AppText("This subject has extras to download.");
  return AppText(bundles.updatesRequired > 0 ? "Some extras need an update." : "Everything is on this device.");
}

}  // namespace

bool AppDownloads::HasBundles(const ZavadApp& app) {
  // A manifest of one line or none counts as having no rows, and then no app is said to have
  // bundles.
  const bool manifestHasRows = ZavadSave::save->lines.size() > 1;
  return manifestHasRows && !ZavadSave::save->GetAllAppBundles(app.appPosition).empty();
}

void AppDownloads::ShowChoices(Ref<Node> parent, const ZavadApp& app) {
  constexpr Vec2 kSize{kInnerWidth, 1.8};
  const BundleInfo& bundles = app.zavadBundles;
  AddSprite(parent, "stock/package", {0, 2.8}, 2.8f);
  AddLabel(parent, StateOf(bundles), {0, 0.5}, {.size = 7, .bold = false});
  // The two tests together give three cases: nothing fetched shows Download alone, fetched with 2
  // updates due shows Update and Remove, and fetched with none due shows Remove alone. Update and
  // Download start the same routine.
  if (!bundles.bundlesDownloaded || bundles.updatesRequired > 0) {
    kit::Button(parent, {0, -1.1}, AppText(bundles.bundlesDownloaded ? "Update" : "Download"),
                {.size = kSize, .colour = kit::kGo})
        ->OnTap(this, &AppDownloads::DownloadService, app.appPosition);
  }
  if (bundles.bundlesDownloaded) {
    kit::Button(parent, {0, -3.05}, AppText("Remove extras"),
                {.size = kSize, .colour = kit::kStop, .name = "Remove extras"})
        ->OnTap(this, &AppDownloads::OpenUninstall, app.appPosition);
  }
  kit::Button(parent, {0, -5}, AppText("Download all subjects again"), {.size = kSize, .colour = kit::kCalm})
      ->OnTap(this, &AppDownloads::DownloadingAll);
}

void AppDownloads::OpenUninstall(int app) {
  const kit::MessageBoxOptions words{.name = "UninstallMenu",
                                     .title = AppText("Remove these extras?"),
                                     .message = AppText("You can download them again at any time."),
                                     .size = {19, 8},
                                     .fontSize = 7,
                                     .buttons = {.size = {7, 1.9}},
                                     .pitch = 8};
  const kit::MessageChoice remove{AppText("Yes, remove"), kit::kStop, Call(this, &AppDownloads::UninstallService, app)};
  const kit::MessageChoice keep{AppText("Keep them"), kit::kGo, Call(this, &AppDownloads::CloseUninstall)};
  // The box is kept so that either answer can close it: "Keep them" does nothing else, and "Yes,
  // remove" closes it before its job starts.
  confirmation_ = kit::ShowMessageBox(this, words, {remove, keep}).root;
}

Routine AppDownloads::DownloadService(int app) {
  co_await Download(app);
  onDone();
}

Routine AppDownloads::UninstallService(int app) {
  // Closed before the wait, so that the question does not stay up, with its buttons, while the
  // removal runs.
  CloseUninstall();
  co_await Uninstall(app);
  onDone();
}

Routine AppDownloads::DownloadingAll() {
  const int apps = static_cast<int>(ZavadSave::save->allAppInfo.size());
  // Each job is awaited before the next, and every removal ends before the first download starts.
  // The index is the app's position in `allAppInfo`, and `onDone` is called once, after the last
  // download.
  for (int app = 0; app < apps; ++app) co_await Uninstall(app);
  for (int app = 0; app < apps; ++app) co_await Download(app);
  onDone();
}

}  // namespace vorby::hub
