// The pop-up that shows the day's coins at sign-in, among those of the whole streak.
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "hub/pages.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr Vec2 kTile{2.7, 4};
// Leaves 0.35 between tiles of width 2.7. Today's tile grows to 2.7 * 1.12 = 3.024, still less
// than the pitch, so it does not touch its neighbours.
constexpr float kTilePitch = 3.05f;
constexpr float kLeastWidth = 18;
constexpr float kTodayScale = 1.12f;

/// `day` and `today` count from 0.
void AddDayTile(Ref<Node> card, Vec2 centre, int day, int today, int coins) {
  // Three states: today stands out, earlier days are green and get a tick in place of the coin,
  // and later days stay pale.
  const Colour colour = day == today ? kit::kAttention : day < today ? Hex(0xC8F5DF) : Hex(0xF1EBFF);
  const Ref<Panel> tile = kit::Card(card, centre, kTile, colour);
  AddLabel(tile, AppText("Day {}", std::to_string(day + 1)), {0, 1.35}, {.size = 6});
  AddSprite(tile, day < today ? "art/ui/right-mark" : "art/ui/coin", {0, 0.05}, 1.5f);
  AddLabel(tile, std::to_string(coins), {0, -1.3});
  if (day != today) return;
  tile->SetName("Today");
  tile->SetLocalScale(kTodayScale);
}

/// Answers the save object, which has already paid the coins.
class DailyRewardPopup : public Component {
 public:
  void ListMessages(Messages& messages) const override { messages.Add("DailyPopup", &DailyRewardPopup::DailyPopup); }

 private:
  // Here `today` is an index from 0 into dailyCoinGiveaway, so the first day arrives as 0 and is
  // shown as "Day 1". It has to lie within the list, since at() below throws for any other value.
  void DailyPopup(int today) {
    const std::vector<int>& dailyCoins = ZavadSave::save->dailyCoinGiveaway;
    const int days = std::ssize(dailyCoins);
    // The card grows with the streak: 7 days need 7 * 3.05 + 2 = 23.35, while 5 days would need
    // 17.25 and get the least width of 18.
    const Vec2 size{std::max(kLeastWidth, days * kTilePitch + 2), 13};
    const Ref<Object> card = kit::Popup(this, "DailyReward", AppText("Daily Reward"), size).card;
    for (int day = 0; day < days; ++day) {
      AddDayTile(card, {kit::FromMiddle(day, days) * kTilePitch, 1.7}, day, today, dailyCoins[day]);
    }
    AddLabel(card, AppCount("You've earned {} {one:coin|other:coins}!", dailyCoins.at(today)), {0, -1.7}, {.size = 11});
    AddLabel(card, AppText("Come back tomorrow to keep your streak going."), {0, -2.9}, {.size = 6.5f, .bold = false});
    const auto close =
        kit::Button(card, {0, -4.9}, AppText("Collect"), {.size = {7, 2}, .colour = kit::kGo, .name = "Collect"});
    close->OnTap(this, &DailyRewardPopup::Close);
  }

  void Close() {
    kit::Confetti(kStageCentre, {.size = 2, .layer = Layer::Popup});
    DestroyChildren();
  }
};

// The object starts out empty; its card is built when the DailyPopup message arrives.
const ExtraEntry kExtra({.spot = Extra::Spot::Scene, .build = [](Ref<Object> parent) {
                           NewObject(parent, "DailyRewardPopup")->Add<DailyRewardPopup>();
                         }});

}  // namespace
}  // namespace vorby::hub
