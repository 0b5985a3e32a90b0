/*
 * Builds the bar once and then lets PupilDisplay, a component on the bar itself, copy the save's
 * values into the labels in every update. Nothing has to tell the bar that the name or the coins
 * have changed. The animation switch works in the same way: a tap changes the save and the stored
 * preference, and the tick reads the save again.
 */
#include "hub/top_bar.h"

#include "engine/core/numbers.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "framework/effects/decorations.h"
#include "framework/kit/panels.h"
#include "framework/settings/settings_menu.h"
#include "hub/widgets.h"
#include "service/notices.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"
#include "texts/app_words.h"
#include "texts/units.h"

namespace vorby::hub {
namespace {

constexpr float kBarY = 16.75f;

/// Keeps the pupil's picture, name and coins up to date.
class PupilDisplay : public Component {
 public:
  Ref<Sprite> avatar;
  Ref<Label> greeting, coins;

  void Update() override {
    const ZavadSave& save = *ZavadSave::save;
    greeting->text = AppText("Hello, {}!", save.loginUsername);
    coins->text = NumberMarks(WithCommas(save.coins));
    // Until the pet has a picture, the one that TopBar put there stays.
    if (const Picture& pet = ZuraBackgroundProcess::tamabg->squareAvatar) avatar->picture = pet;
  }
};

void ToggleAnimation() {
  bool& disabled = ZavadSave::save->disableAnimations;
  disabled = !disabled;
  // The flag says that animations are off, so 1 is stored when they are disabled.
  prefs::SetInt("disable_animation", disabled ? 1 : 0);
}

}  // namespace

void TopBar(Ref<Node> parent) {
  const auto bar = KeepToEdges(NewObject(parent, "TopBar", {0, kBarY}), {0, 1})->Add<PupilDisplay>();
  const Ref<Panel> frame = KeepToEdges(AddPanel(bar, {1.5, 0}, {1.9, 1.9}, kit::kCalm, 0.55f), {-1, 0});
  bar->avatar = AddSprite(frame, "art/characters/vorby", {}, 1.6f);
  bar->avatar->size = {1.6, 1.6};
  bar->greeting = AddLabel(bar, "", {9.9, 0},
                           {.size = 11, .colour = kWhite, .box = {14, 1.9}, .align = Align::Left, .name = "Greeting"});
  // The greeting carries the pupil's login name and its box is one line high, so tags and wrapping
  // are both turned off.
  bar->greeting->tags = bar->greeting->wrap = false;
  KeepToEdges(bar->greeting, {-1, 0});

  // Between the greeting and the coins, where nothing is read or tapped.
  NewObject(bar, notices::kPopupPlace, {14, 0});
  bar->coins = kit::Counter(bar, {20.1, 0}, 5, "art/ui/coin", "", "Coins");
  // The label sits inside the counter, so its parent is searched for the coin picture. The lookup
  // depends on that child being named "coin".
  bar->coins->parent()->Add<CoinRandomSparkle>()->coins = {bar->coins->parent()->Child("coin")};
  const auto tick =
      TickButton(bar, {26.2, 0}, {6.4, 1.7}, "Animations off", [] { return ZavadSave::save->disableAnimations; });
  KeepToEdges(tick, {1, 0})->OnTap(ToggleAnimation);
  KeepToEdges(kit::SettingsButton(bar, {30.65, 0}, {.languages = true}), {1, 0});
}

}  // namespace vorby::hub
