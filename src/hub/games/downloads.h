#pragma once

#include "engine/scene/component.h"
#include "service/records/app.h"

namespace vorby::hub {

/// Fetches and removes the content bundles of apps that have some. The save object does the work, one job at a time,
/// and shows its own progress bar.
class AppDownloads : public Component {
 public:
  /// Called when a job has ended.
  std::function<void()> onDone;

  /// False for an app whose content all comes with the game.
  static bool HasBundles(const ZavadApp& app);
  /// Fills the panel with the app's state and what can be done about it.
  void ShowChoices(Ref<Node> parent, const ZavadApp& app);

 private:
  void OpenUninstall(int app);
  void CloseUninstall() { Destroy(confirmation_); }
  Routine DownloadService(int app);
  Routine UninstallService(int app);
  /// Removes every app's bundles, then fetches them all afresh.
  Routine DownloadingAll();

  Ref<Object> confirmation_;
};

}  // namespace vorby::hub
