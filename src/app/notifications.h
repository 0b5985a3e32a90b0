#pragma once

#include <deque>
#include <functional>

#include "framework/kit/panels.h"
#include "service/notices.h"
#include "service/records/progress.h"

namespace vorby::app {

/// The pop-ups that the save object asks for (see service/notices.h), on the object "NotificationCam", which is kept
/// across loads. They run on real time, and only a repair stands in the pupil's way.
class Notifications : public Component {
 public:
  /// Does nothing when it exists already.
  static void Create();

  void ListMessages(Messages& messages) const override;

 private:
  void NewCoins(int amount);
  void TrophyPopUp(const ZavadTrophy& trophy);
  Routine CoinPop();
  Routine ShowTrophies();
  /// What holds a pop-up: the scene's own place for them, once the one there has gone, or this.
  Routine InPlace(std::function<Ref<Node>(Ref<Node> holder, bool placed)> make, Vec2 from);

  void ShowSaveSpinner();
  void HideSaveSpinner(SaveOutcome outcome);
  void ShowDownloadBar(const DownloadProgress& progress);
  void HideDownloadBar() { Destroy(std::exchange(download_, {})); }
  void ShowRepairNotice();
  void HideRepairNotice() { Destroy(std::exchange(repair_, {})); }

  /// The first of each is the one on show.
  std::deque<int> coinAmount_;
  std::deque<ZavadTrophy> needsPopped_;
  bool placeTaken_ = false;
  Ref<Object> spinner_, unsent_, download_, repair_;
};

}  // namespace vorby::app
