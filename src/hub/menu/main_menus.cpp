/*
 * Changes between the pages of an app's menu and leaves it for other scenes. `Open` starts
 * `Change`, which sweeps a band across the stage and swaps the pages behind it; with animations
 * off, `Show` swaps them at once. `pages`, `transition` and the duel objects are filled in from
 * outside and must be there before they are used here.
 */
#include "hub/menu/main_menus.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "framework/edition.h"
#include "framework/effects/animation_switches.h"
#include "framework/scene_change.h"
#include "framework/widgets/tooltips.h"
#include "hub/maps/story_levels.h"
#include "pet/account.h"
#include "service/zavad_save.h"

namespace vorby::menu {
namespace {

constexpr float kSweepSeconds = 0.22f;
/// Far enough to clear the stage.
constexpr float kSweepDistance = 42;

}  // namespace

Ref<ZavadMainMenus> ZavadMainMenus::instance;

std::string HubScene() { return CurrentEdition().HubScene(); }

// Taking the place also empties it, so the next menu opens at home unless a place is set again.
void ZavadMainMenus::OnCreate() { Show(PageAt(std::exchange(ZavadSave::save->forcedCamPos, {}))); }

/// The story page is the only one that a game returns to.
Page ZavadMainMenus::PageAt(Vec3 place) const {
  return place.y == maps::kMapPlace.y && Has(Page::Story) ? Page::Story : Page::Home;
}

void ZavadMainMenus::MoveToPos(const std::vector<std::string>& positions) {
  // Text that is not a number counts as 0, but all three must be there, as `at` throws for a
  // missing one.
  const auto part = [&](int axis) { return ParseReal(positions.at(axis)).value_or(0); };
  Open(PageAt({part(0), part(1), part(2)}));
}

void ZavadMainMenus::Open(Page page) {
  RemoveToolTip();
  if (!AnimationsAllowed()) return Show(page);
  // Two sweeps must not move the one band at the same time.
  changing_.Stop();
  changing_ = StartRoutine(Change(page));
}

void ZavadMainMenus::Show(Page page) {
  for (const auto& [which, object] : pages) object->SetActive(which == page);
}

Routine ZavadMainMenus::Change(Page page) {
  PlayOneShot("audio/effects/whoosh");
  transition->parent()->SetActive(true);
  transition->SetLocalPosition({kSweepDistance, 0});
  co_await MoveTo(transition, {0, 0}, kSweepSeconds, Ease::Out);
  // The band covers the stage at this moment, so the swap is not seen.
  Show(page);
  co_await MoveTo(transition, {-kSweepDistance, 0}, kSweepSeconds, Ease::In);
  transition->parent()->SetActive(false);
}

void ZavadMainMenus::OpenDuelPage(Page page, const char* message) {
  Open(page);
  duelManager->Send(message);
}

void ZavadMainMenus::StartDuelWithSelectedTopics() {
  std::vector<std::string> topics = duelTopics->selectedTopics();
  duelManager->Send("StartDuel", topics);
}

void ZavadMainMenus::LaunchEasyGame() {
  LoadingScreen::doesSave = false;
  GoTo(currentAppSettings.easyGame);
}

void ZavadMainMenus::LaunchMultiplayerLobby() {
  LoadingScreen::doesSave = false;
  LoadScene(kLobbyScene);
}

void ZavadMainMenus::LoadVadoriraru() { pet::OpenRoom(); }

void ZavadMainMenus::AppSelect() { GoTo(HubScene()); }

}  // namespace vorby::menu
