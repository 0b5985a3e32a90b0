/*
 * Builds the bar along the top of the home screens, and moves a figure to and fro. CurrencyDisplay
 * copies the amounts from the kept settings object into its labels at every update, so nothing has
 * to tell it of a change. Stroller runs one endless routine that pauses, picks a spot and walks
 * there.
 */
#include "editions/home/home_bar.h"

#include <algorithm>
#include <vector>

#include "editions/home/home_settings.h"
#include "editions/home/home_text.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "framework/settings/settings_menu.h"
#include "service/zavad_save.h"
#include "texts/units.h"

namespace vorby {
namespace {

constexpr float kBarY = 16.75f;
constexpr float kPauseShortest = 1.5f, kPauseLongest = 4;
constexpr int kRechargeWords = 9;

}  // namespace

void CurrencyDisplay::Update() {
  const Ref<HomeAppSettings> settings = HomeAppSettings::settings;
  // Before the settings object exists, the labels keep what they had.
  if (!settings) return;
  coins->text = NumberMarks(WithCommas(settings->Coins()));
  gems->text = std::to_string(settings->gems);
  energy->text = std::to_string(settings->energyLevel);
  recharge->text =
      HomeAppSettings::RechargeLeft(DateTime::Now(), settings->energyLevel, HomeText(home_text::kMenu, kRechargeWords));
  // With energy full the pill would only frame an empty space.
  recharge->parent()->SetActive(!recharge->text.empty());
}

// An empty back gives a bar without the button.
Ref<CurrencyDisplay> HomeBar(Ref<Node> parent, std::function<void()> back) {
  const auto bar = KeepToEdges(NewObject(parent, "HomeBar", {0, kBarY}), {0, 1})->Add<CurrencyDisplay>();
  kit::MoveToLayer(bar, Layer::Hud);
  bar->Add<RedrawOnLanguage>();
  KeepToEdges(kit::SettingsButton(bar, {30.6, 0}, {.languages = true, .account = false}), {1, 0});
  if (back) {
    const Ref<GenericMenus> button = kit::BackButton(parent);
    kit::MoveToLayer(button, Layer::Hud);
    KeepToEdges(button, {-1, 1})->OnTap(std::move(back));
  }
  bar->coins = kit::Counter(bar, {16.6, 0}, 5, "art/ui/coin", "", "Coins");
  bar->gems = kit::Counter(bar, {21.9, 0}, 4.4f, "stock/gem-stone", "", "Gems");
  bar->energy = kit::Counter(bar, {26.8, 0}, 4.4f, "art/home/energy", "", "Energy");
  // The label's parent is moved, not the label, which keeps its place inside.
  for (const Ref<Label>& counter : {bar->coins, bar->gems, bar->energy}) KeepToEdges(counter->parent(), {1, 0});
  const Ref<Panel> rechargePill = KeepToEdges(kit::Pill(bar, {28.3, -2.1}, {6.2, 2.2}), {1, 0});
  bar->recharge = AddLabel(rechargePill, "", {}, {.size = 6.5f, .colour = kWhite, .box = {5.8, 2}, .name = "Recharge"});
  return bar;
}

void Stroller::Start() { StartRoutine(Stroll()); }

Routine Stroller::Stroll() {
  // May be null: the object then moves without any poses.
  const Ref<kit::Character> character = Get<kit::Character>();
  while (true) {
    co_await Seconds(Random().Real(kPauseShortest, kPauseLongest));
    const float from = localPosition().x;
    const float to = Random().Real(left, right);
    if (character) {
      character->FaceTowards(to);
      character->Loop(kit::Move::Walk);
    }
    // The time follows from the distance: from 2 to 8 at speed 3 takes 2 seconds, and after 1
    // second x is 5.
    const float seconds = std::abs(to - from) / speed;
    for (float t = 0; t < seconds; t += DeltaTime()) {
      // Read afresh each frame, so only x is set here and changes to y or z from elsewhere stay.
      Vec3 place = localPosition();
      place.x = from + (to - from) * (t / seconds);
      SetLocalPosition(place);
      co_await NextFrame();
    }
    // The loop ends without placing the figure at t = seconds, so x may stop just short; the next
    // walk starts from wherever it is.
    if (character) {
      character->Loop(kit::Move::Idle);
      if (Random().Chance(0.3f)) character->Play(kit::Move::Wave);
    }
  }
}

}  // namespace vorby
