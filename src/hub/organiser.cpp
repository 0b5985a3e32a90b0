/*
 * Builds the hub's tabs and pages from the registered list, decides which page is open, and passes
 * messages on to the pages. Start makes all the tabs, then runs the builders, then opens the first
 * page. From then on Update asks the pages' rules again each frame, sets locks and badges from the
 * answers, and moves the pupil off a tab that has become locked. LateUpdate touches the tabs only
 * when the screen's width has changed. The messages that close the pop-up may also tell one page's
 * owner that its reply has come.
 */
#include "hub/organiser.h"

#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr Vec2 kTabSize{4.2, 2.3};
constexpr float kTabPitch = 4.45f;
constexpr float kTabsY = 1.4f;
constexpr float kBadgeX = 1.55f, kBadgeY = 0.75f;
constexpr Colour kClosedTab = Hex(0x6C52CC);

Ref<GenericMenus> TabButton(Ref<Node> parent, Vec2 place, const Page& page) {
  const Ref<GenericMenus> button =
      kit::Button(parent, place, AppText(page.title),
                  {.size = kTabSize, .colour = kClosedTab, .fontSize = 6, .name = page.title + "Tab"});
  button->label->SetLocalPosition({0, -0.6});
  AddSprite(button->face, page.icon, {0, 0.42}, 1.2f);
  return KeepToEdges(button, {0, -1});
}

/// A clash comes first. Homework games leave a camera position behind, so that the pupil comes back to the list.
Tab TakeOpeningTab(ZavadSave& save) {
  // The exchange clears the position as it reads it, so it counts for one opening only. It happens
  // before the clash test, so it is used up even when the clash wins.
  const bool backFromHomework = std::exchange(save.forcedCamPos, {}) != Vec3{};
  if (save.unfinishedClash) return Tab::Clash;
  return backFromHomework || save.unfinishedImportantHw ? Tab::Homework : Tab::Games;
}

std::string Ask(const Page::Rule& rule) { return rule ? rule() : ""; }

}  // namespace

void HubOrganiser::Start() {
  SetTimeScale(1);
  // The centre of the first tab: with seven pages it lies 6 * 4.45 / 2 = 13.35 left of the stage's
  // centre.
  Vec2 tabPlace{kStageCentre.x - kTabPitch * static_cast<float>(Pages().size() - 1) / 2, kTabsY};
  for (const Page& page : Pages()) {
    AddPage(page, tabPlace);
    tabPlace.x += kTabPitch;
  }
  // A second loop, so that every page's owner, view and tab exist before any builder runs.
  for (const BuiltPage& built : pages_) built.page.build(built.owner, built.view);
  const Tab opening = TakeOpeningTab(*ZavadSave::save);
  ChangeToMenu(HasPage(opening) ? opening : Tab::Games);
  // Follows the opening of the page, which marks it visited, so its badge does not show.
  SetAlerts();
}

void HubOrganiser::AddPage(const Page& page, Vec2 tabPlace) {
  BuiltPage built{.page = page, .owner = NewObject(this, page.title)};
  built.view = NewObject(built.owner, page.title + "Page");
  built.view->SetActive(false);
  built.button = TabButton(this, tabPlace, page)->OnTap(this, &HubOrganiser::ChangeToMenu, page.tab);
  built.badge = Badge(built.button->face, {kBadgeX, kBadgeY}, "");
  pages_.push_back(std::move(built));
}

void HubOrganiser::ChangeToMenu(Tab tab) {
  if (!HasPage(tab)) return;
  open_ = tab;
  for (BuiltPage& built : pages_) {
    const bool open = built.page.tab == tab;
    built.button->SetColour(open ? kit::kAttention : kClosedTab);
    built.button->SetToggled(open);
    // The view is shown before onOpen runs. Tapping the tab that is already open runs onOpen
    // again.
    built.view->SetActive(open);
    built.visited |= open;
    if (open && built.page.onOpen) built.page.onOpen();
  }
}

void HubOrganiser::LateUpdate() {
  const Rect screen = SafeScreen();
  if (screen.size().x == tabsLaidOutFor_ || pages_.empty()) return;
  tabsLaidOutFor_ = screen.size().x;
  // On the stage's width the tabs keep their size, and on a wider screen they grow to fill it, as far from its
  // edges as they are from the stage's.
  constexpr float kGap = kTabPitch - kTabSize.x;
  const float count = static_cast<float>(pages_.size());
  const float stageSpan = kTabPitch * count - kGap;
  const float span = std::max(stageSpan, stageSpan + screen.size().x - kStage.size().x);
  // Shares the span out evenly. Seven tabs span 30.9 on the stage; on a screen 7 units wider they
  // span 37.9, so each is 38.15 / 7 - 0.25 = 5.2 wide and has grown by 1. On a narrower screen the
  // width stays 4.2.
  const float width = (span + kGap) / count - kGap, grown = width - kTabSize.x;
  const float centre = span > stageSpan ? screen.centre().x : kStageCentre.x;
  float x = centre - span / 2 + width / 2;
  for (const BuiltPage& built : pages_) {
    const Ref<GenericMenus> tab = built.button;
    tab->SetLocalPosition({x, tab->localPosition().y, tab->localPosition().z});
    // Adds the difference from the tab's present width, so it must come before the next line
    // overwrites that width.
    tab->label->box.x += width - tab->panel->size.x;
    tab->lip->size.x = tab->panel->size.x = tab->Get<BoxCollider>()->size.x = width;
    // Half the growth keeps the badge at the same distance from the tab's right edge.
    built.badge->object()->SetLocalPosition({kBadgeX + grown / 2, kBadgeY});
    x += width + kGap;
  }
}

void HubOrganiser::Update() {
  // Locks are renewed first, since canPress below depends on them.
  SetAlerts();
  for (const BuiltPage& built : pages_) {
    if (built.page.tab != open_ || built.button->canPress()) continue;
    // If homework comes to hold the games while they are open, the pupil is taken to the homework
    // page.
    const Page* holder = PageHoldingGames();
    return ChangeToMenu(holder ? holder->tab : Tab::Games);
  }
}

const Page* HubOrganiser::PageHoldingGames() const {
  for (const BuiltPage& built : pages_) {
    if (!Ask(built.page.holdsGames).empty()) return &built.page;
  }
  return nullptr;
}

std::string HubOrganiser::LockOf(const Page& page) const {
  // A page that holds the games takes precedence over the games page's own lock, and its reason is
  // the one given.
  const Page* holder = page.tab == Tab::Games ? PageHoldingGames() : nullptr;
  return Ask(holder ? holder->holdsGames : page.lock);
}

void HubOrganiser::SetAlerts() {
  for (const BuiltPage& built : pages_) {
    // Comes before the badge, which is left empty on a tab that cannot be pressed.
    Lock(built.button, LockOf(built.page));
    built.badge->text = built.visited || !built.button->canPress() ? "" : Ask(built.page.badge);
    built.badge->SetActive(!built.badge->text.empty());
  }
}

void HubOrganiser::TellPage(Tab tab, std::string_view message) {
  for (const BuiltPage& built : pages_) {
    // Sent to the owner and not the view, which is inactive while another tab is open.
    if (built.page.tab == tab) built.owner->Send(message);
  }
}

void HubOrganiser::HideRequestPopup() {
  popup->Hide();
  TellPage(Tab::Games, "ShowLeague");
}

void HubOrganiser::HideRequestPopup2() {
  popup->Hide();
  TellPage(Tab::Clash, "ShowClashResults");
}

void HubOrganiser::HideRequestPopup3() {
  popup->Hide();
  TellPage(Tab::Cups, "ShowStudentsTable");
}

void HubOrganiser::ListMessages(Messages& messages) const {
  messages.Add("ShowRequestPopup", &HubOrganiser::ShowRequestPopup);
  messages.Add("ShowRequestPopupHideWarning", &HubOrganiser::ShowRequestPopupHideWarning);
  messages.Add("HideRequestPopupImmediate", &HubOrganiser::HideRequestPopupImmediate);
  // Shares the plain hide, which tells no page anything.
  messages.Add("HideRequestPopupButton", &HubOrganiser::HideRequestPopupImmediate);
  messages.Add("HideRequestPopup", &HubOrganiser::HideRequestPopup);
  messages.Add("HideRequestPopup2", &HubOrganiser::HideRequestPopup2);
  messages.Add("HideRequestPopup3", &HubOrganiser::HideRequestPopup3);
  messages.Add("PopulateStats", &HubOrganiser::PopulateStats);
}

}  // namespace vorby::hub
