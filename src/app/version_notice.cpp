/*
 * Picks the notice that a player sees about the connection, the version or privacy. Check waits
 * for the save object's list of versions, fills the version label and chooses a branch. ShowNotice
 * and ShowPolicy each build a pop-up and keep its root in notice_, which Dismiss destroys. That
 * field holds one root, so a second pop-up must wait until the first has gone.
 */
#include "app/version_notice.h"

#include <algorithm>

#include "app/lines.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "service/site.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::app {
namespace {

constexpr char kCheckedPolicy[] = "CheckedPolicy";
bool renewalTold = false;
// The flag lives outside the component, so it is cleared for each run rather than kept by the
// process.
const ResetEachRun kForgetRenewal([] { renewalTold = false; });
/// A notice cannot be dismissed before it could have been read.
constexpr float kReadingSeconds = 2;

Routine EnableAfterReading(Ref<GenericMenus> button) {
  button->DisableButton();
  co_await RealSeconds(kReadingSeconds);
  button->EnableButton();
}

Ref<GenericMenus> GoOnButton(Ref<Node> card, float y, std::string text) {
  const auto button =
      kit::Button(card, {0, y}, AppText(text), {.size = {7, 1.9}, .colour = kit::kGo, .fontSize = 9, .name = text});
  button->hotkey = "return";
  return button;
}

}  // namespace

Routine VersionNumberBlocker::Check() {
  // Told once a run, before anything else.
  if (CurrentRun().settings.contains(setting::kDemonstrationRenewed) && !std::exchange(renewalTold, true)) {
    co_await ShowNotice("A fresh start", line::kDemonstrationRenewed, "stock/hammer-and-wrench");
    // ShowNotice ends once its button can be tapped, not once it is closed, so this waits for
    // Dismiss to destroy the pop-up before another takes over notice_.
    co_await Until([this] { return !notice_; });
  }
  const Ref<ZavadSave> save = ZavadSave::save;
  // Empty means that no answer has come yet; a failure has a value of its own, handled below.
  co_await Until([save] { return !save->storeVersionNo.empty(); });
  const std::vector<std::string> versions = Split(save->storeVersionNo, "|");
  const bool current = std::count(versions.begin(), versions.end(), save->appVersionNo) > 0;
  // With "1.2|1.3" from the service, version 1.2 is current and shows itself as the latest, while
  // 1.1 shows 1.3, the last in the list.
  versionNos->text =
      AppText("Version {}\nLatest: {}", {save->appVersionNo, current ? save->appVersionNo : versions.back()});

  // With passedLogin set, neither an old version nor a lost connection brings a notice.
  if (current || save->passedLogin) {
    if (!prefs::Has(kCheckedPolicy)) co_await ShowPolicy();
  } else if (save->storeVersionNo == kUnreachableService) {
    schoolDropdownText->text = AppText("Cannot reach list of schools.");
    co_await ShowNotice("No connection", line::kUnreachable, "stock/satellite-antenna");
  } else if (save->storeVersionNo == kUntrustedService) {
    schoolDropdownText->text = AppText("Cannot reach list of schools.");
    const std::string steps =
        fmt::format(fmt::runtime(AppText(TextManager::GetText(line::kUntrusted))), Site::FromSettings().address);
    co_await ShowNotice("Not trusted yet", steps, "stock/locked");
  } else {
    co_await ShowNotice("Time to update", line::kOutOfDate, "stock/rocket");
  }
}

Routine VersionNumberBlocker::ShowNotice(std::string title, int words, Picture picture) {
  return ShowNotice(std::move(title), AppText(TextManager::GetText(words)), picture);
}

Routine VersionNumberBlocker::ShowNotice(std::string title, std::string words, Picture picture) {
  const kit::Dialog dialog = kit::Popup(this, "VersionNotice", AppText(title), {22, 11});
  notice_ = dialog.root;
  AddSprite(dialog.card, picture, {-7.8, 0.2}, 3.6f);
  AddLabel(dialog.card, std::move(words), {2.3, 0.2}, {.box = {14.6, 5}, .align = Align::Left});
  co_await EnableAfterReading(GoOnButton(dialog.card, -3.8f, "OK")->OnTap(this, &VersionNumberBlocker::Dismiss));
  // Added after the wait, so a tap beside the card cannot close the notice early either.
  notice_->Child("Shade")->Add<GenericMenus>()->OnTap(this, &VersionNumberBlocker::Dismiss);
}

// The shade is given no tap here, unlike in ShowNotice: the way on is Accept, which also stores
// the answer.
Routine VersionNumberBlocker::ShowPolicy() {
  const kit::Dialog dialog = kit::Popup(this, "PrivacyPolicy", AppText("Your privacy"), {26, 15.6});
  notice_ = dialog.root;
  AddSprite(dialog.card, "stock/shield", {-10, 0.2}, 3.8f);
  const Ref<Label> policy = AddLabel(dialog.card, AppText(TextManager::GetText(line::kPrivacyPolicy)), {2.2, 0.2},
                                     {.size = 7.5f, .box = {19, 9.6}, .align = Align::Left, .bold = false});
  kit::ListenButton(dialog.card, {11.2, -6.1}, policy);
  co_await EnableAfterReading(GoOnButton(dialog.card, -6.1f, "Accept")->OnTap(this, &VersionNumberBlocker::Accept));
}

void VersionNumberBlocker::Accept() {
  prefs::SetInt(kCheckedPolicy, 1);
  Dismiss();
}

void VersionNumberBlocker::Dismiss() { Destroy(notice_); }

}  // namespace vorby::app
