#pragma once

#include "hub/pages.h"
#include "hub/pin_input.h"
#include "hub/request_popup.h"

namespace vorby::hub {

/// Runs the hub once a pupil has signed in: its tabs with their badges and locks, and the pop-up that the save object
/// drives (see service/notices.h). When a reply has come, it tells the owner of the page that was waiting:
///
///     games   "ShowLeague", "PopulateStats"
///     clash   "ShowClashResults"
///     cups    "ShowStudentsTable"
class HubOrganiser : public Component {
 public:
  Ref<RequestPopup> popup;
  Ref<PinInputScreen> pinBox;

  /// Empty outside the hub.
  static Ref<HubOrganiser> Current() { return FindFirst<HubOrganiser>(); }

  /// Does nothing for a tab that has no page.
  void ChangeToMenu(Tab tab);
  Tab openTab() const { return open_; }

  void ShowRequestPopup(const std::string& message) { popup->ShowWait(message); }
  void ShowRequestPopupHideWarning(const std::string& message) { popup->ShowWarning(message); }
  void HideRequestPopupImmediate() { popup->Hide(); }

  void Start() override;
  void Update() override;
  /// Spreads the tabs over a screen wider than the stage, so that the bar runs from edge to edge.
  void LateUpdate() override;
  void ListMessages(Messages& messages) const override;

 private:
  /// A page as it stands in the scene.
  struct BuiltPage {
    Page page;
    Ref<Object> owner, view;
    Ref<GenericMenus> button;
    Ref<Label> badge;
    bool visited = false;
  };

  void AddPage(const Page& page, Vec2 tabPlace);
  std::string LockOf(const Page& page) const;
  /// The first page that holds the games back, if any.
  const Page* PageHoldingGames() const;
  void SetAlerts();

  void TellPage(Tab tab, std::string_view message);
  void HideRequestPopup();
  void HideRequestPopup2();
  void HideRequestPopup3();
  void PopulateStats() { TellPage(Tab::Games, "PopulateStats"); }

  std::vector<BuiltPage> pages_;
  Tab open_ = Tab::Games;
  /// The screen's width that the tabs were last laid out for.
  float tabsLaidOutFor_ = 0;
};

}  // namespace vorby::hub
