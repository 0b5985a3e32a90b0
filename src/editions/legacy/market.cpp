/*
 * Shows the shop for avatars and ship skins, where items are looked at, bought and put to use. The
 * state is small: page_ is the tab, model_ the ship model and selected_ the id of the marked item,
 * while the items, coins and choices in use live in the shared Saving object. Each action changes
 * that state first and then calls ShowItems and ShowSelected, which redraw the grid and the side
 * panel from it. AddMarket builds the page hidden, and Open fills it.
 */
#include "editions/legacy/market.h"

#include <fmt/format.h>

#include "editions/legacy/collectable_look.h"
#include "editions/legacy/planets.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/message_box.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"

namespace vorby::legacy {
namespace {

// Also the number of dots, and the range of model letters in the skins' ids: models 0 to 4 are 'a'
// to 'e'.
constexpr int kShipModels = 5;
constexpr Vec2 kMarketSize{30, 15.4};
constexpr Vec2 kItemSize{2.1, 2.6};
constexpr float kAvatarPitch = 2.3f, kShipPitch = 2.8f;
constexpr float kItemsX = -5.6f, kRowsY[] = {1.2f, -2.2f};
constexpr float kPanelX = 9.2f;
constexpr Colour kSelectedHalo = kit::kAttention;
constexpr float kDotsY = -5.3f, kDotPitch = 1.1f;
constexpr Vec2 kDotSize{0.42, 0.42}, kShownDotSize{0.8, 0.8};

}  // namespace

// Looks the id up afresh at each call, so no pointer into the save's list is kept between actions.
// Null when the id is empty or matches no item; callers must check.
const Collectable* Market::Selected() const {
  for (const Collectable& item : Saving::save->collectables) {
    if (item.id == selected_) return &item;
  }
  return nullptr;
}

// Starts on the avatars each time, with the one in use marked; an item marked on an earlier visit
// is forgotten.
void Market::Open() {
  object()->SetActive(true);
  SwitchTo(Page::Avatars);
}

void Market::Close() { object()->SetActive(false); }

void Market::SwitchTo(Page page) {
  page_ = page;
  const Saving& save = *Saving::save;
  const Collectable* chosen = page == Page::Avatars ? save.ChosenAvatar() : save.ChosenShip();
  // The ships open at the model in use. With no ship chosen, the model last looked at stays.
  if (page == Page::Ships && chosen) model_ = chosen->shipStyle;
  selected_ = chosen ? chosen->id : "";
  // Tabs are matched to pages by number, so their order in AddMarket has to follow the order of
  // the Page values.
  for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetToggled(static_cast<int>(i) == static_cast<int>(page));
  for (const Ref<GenericMenus>& arrow : modelArrows) arrow->object()->SetActive(page == Page::Ships);
  // The dots are hidden through their shared parent, which is reached by the first dot, so there
  // must be at least one.
  modelDots.front()->parent()->SetActive(page == Page::Ships);
  ShowItems();
  ShowSelected();
}

void Market::ChangeShip(int step) {
  // Wraps both ways. The remainder of a negative number is negative, hence the added count: from 0
  // a step of -1 gives -1, then 4; from 4 a step of 1 gives 0.
  model_ = ((model_ + step) % kShipModels + kShipModels) % kShipModels;
  // The same colour in the next model.
  if (const Collectable* item = Selected(); item && item->colType == CollectableType::ShipSkin) {
    // Swaps the sixth character, the model's letter, and keeps what follows it: with model_ at 2,
    // "Col2_a3" becomes "Col2_c3". If no item has the new id, Selected gives null and the panel
    // goes blank.
    selected_ = fmt::format("Col2_{}{}", static_cast<char>('a' + model_), item->id.substr(6));
  }
  ShowItems();
  ShowSelected();
}

void Market::SelectButton(const std::string& id) {
  // Copied before ShowItems, which destroys the tapped slot along with the others; `id` is not
  // read after that.
  selected_ = id;
  ShowItems();
  ShowSelected();
}

void Market::ShowItems() {
  for (int i = 0; i < std::ssize(modelDots); ++i) {
    const bool shown = i == model_;
    modelDots[i]->size = shown ? kShownDotSize : kDotSize;
    modelDots[i]->colour = shown ? kit::kInk : kit::kInk.WithAlpha(0.35f);
  }
  // The grid is rebuilt from nothing at each change; without this the new slots would pile up on
  // the old ones.
  items->DestroyChildren();
  const Saving& save = *Saving::save;
  std::vector<const Collectable*> shown;
  for (const Collectable& item : save.collectables) {
    const bool avatar = item.colType == CollectableType::Avatar;
    // Whatever is not an avatar counts as a ship here, and only those of the model shown are
    // listed.
    if (page_ == Page::Avatars ? avatar : !avatar && item.shipStyle == model_) shown.push_back(&item);
  }
  // Half the items, rounded up, so they always fit the two rows: 7 items give rows of 4 and 3.
  // With no items this is 0, but the loop that divides by it does not run.
  const int perRow = (static_cast<int>(shown.size()) + 1) / 2;
  const float pitch = page_ == Page::Avatars ? kAvatarPitch : kShipPitch;
  for (int i = 0; i < std::ssize(shown); ++i) {
    const Collectable& item = *shown[i];
    // Both rows are spaced by perRow, so a shorter second row lines up under the first one's
    // columns instead of being centred.
    const Vec2 place{kItemsX + kit::FromMiddle(i % perRow, perRow) * pitch, kRowsY[i / perRow]};
    const Ref<Object> slot = NewObject(items, item.id, place);
    // Larger than the card by 0.35 each way, so it shows as a rim of 0.175 around it.
    if (item.id == selected_) AddPanel(slot, {}, kItemSize + Vec2{0.35, 0.35}, kSelectedHalo, 0.55f);
    const Ref<Panel> card = kit::Card(slot, {}, kItemSize, item.unlocked ? kit::kPaper : kit::kCalm);
    AddSprite(card, LookOf(item), {0, 0.35}, page_ == Page::Avatars ? 1.5f : 1.1f);
    if (item.unlocked) {
      // Tested against both choices, so the same line serves either page.
      const bool inUse = item.id == save.pInfo.Avatar || item.id == save.pInfo.Ship;
      if (inUse) AddSprite(card, "stock/check-mark-button", {0.7, -0.8}, 0.7f);
    } else {
      AddSprite(card, "art/ui/coin", {-0.6, -0.85}, 0.5f);
      AddLabel(card, std::to_string(item.cost), {0.25, -0.85}, {.size = 5.5, .box = {1.3, 0.7}, .name = "Price"});
    }
    const Ref<GenericMenus> choice = kit::MakeTappable(slot, kItemSize);
    choice->OnTap(this, &Market::SelectButton, item.id);
    choice->SetToggled(item.id == selected_);
  }
}

// Turns everything off first and then shows what applies. The Buy button, the Use button and the
// "in use" mark stand in the same spot, so at most one of them may be on.
void Market::ShowSelected() {
  const Collectable* item = Selected();
  const Saving& save = *Saving::save;
  buyButton->object()->SetActive(false);
  useButton->object()->SetActive(false);
  inUse->SetActive(false);
  cost->text = "";
  title->text = item ? item->name : "";
  description->text = item ? item->description : "";
  preview->picture = item ? LookOf(*item) : Picture();
  if (!item) return;
  if (item->unlocked) {
    const bool chosen = item->id == save.pInfo.Avatar || item->id == save.pInfo.Ship;
    (chosen ? inUse : useButton->object())->SetActive(true);
    return;
  }
  const bool affordable = save.coins >= item->cost;
  // The sum is shown even when the coins fall short: 120 coins and a cost of 50 read "120 - 50 =
  // 70", while 30 coins read "30 - 50 = -20" in the stop colour and without a Buy button. Having
  // exactly the cost is enough.
  cost->text = fmt::format("{} - {} = {}", save.coins, item->cost, save.coins - item->cost);
  cost->colour = affordable ? kit::kInk : kit::kStopText;
  buyButton->object()->SetActive(affordable);
}

// Only asks; the coins are not touched until Confirm calls Buy. The box's root is kept so that Buy
// can take it down.
void Market::Purchase() {
  if (!Selected()) return;
  confirm_ =
      kit::ShowMessageBox(
          this, {.name = "ConfirmPurchase", .title = WordOf(Word::AreYouSure), .message = WordOf(Word::NoRefund)},
          {{WordOf(Word::Confirm), kit::kGo, Call(this, &Market::Buy)}, {WordOf(Word::Cancel), kit::kStop}})
          .root;
}

void Market::Buy() {
  // The question goes away whether or not the purchase then succeeds.
  if (confirm_) Destroy(confirm_);
  // Only a purchase that went through changes what the panel offers.
  if (!Saving::save->PurchaseCollectable(selected_)) return;
  PlayOneShot("audio/effects/coin");
  ShowItems();
  ShowSelected();
}

void Market::SetAsPrimary() {
  const Collectable* item = Selected();
  if (!item || !item->unlocked) return;
  // The item's own type decides which choice is set, not the page shown.
  item->colType == CollectableType::ShipSkin ? Saving::save->ChooseShip(item->id)
                                             : Saving::save->ChooseAvatar(item->id);
  ShowItems();
  ShowSelected();
}

Ref<Market> AddMarket(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "Market", WordOf(Word::Market), kMarketSize, Layer::Popup);
  const Ref<Market> market = dialog.root->Add<Market>();
  const Ref<Object> card = dialog.card;
  market->tabs = {kit::Button(card, {-10.6, 4.4}, WordOf(Word::Avatars), {.size = {5.6, 1.8}, .colour = kit::kCalm}),
                  kit::Button(card, {-4.6, 4.4}, WordOf(Word::Spaceships), {.size = {5.6, 1.8}, .colour = kit::kCalm})};
  market->tabs[0]->OnTap(market, &Market::SwitchTo, Market::Page::Avatars);
  market->tabs[1]->OnTap(market, &Market::SwitchTo, Market::Page::Ships);
  market->items = NewObject(card, "Items");
  const kit::PageArrows arrows = kit::AddPageArrows(
      card, {kItemsX, -0.5f}, 8.4f, [market](int step) { market->ChangeShip(step); }, 1.6f);
  market->modelArrows = {arrows.previous, arrows.next};
  const Ref<Object> dots = NewObject(card, "ModelDots", {kItemsX, kDotsY});
  for (int model = 0; model < kShipModels; ++model) {
    // Added in model order, since ShowItems compares a dot's index with model_. The object names
    // count from 1.
    market->modelDots.push_back(
        AddOval(dots, {kit::FromMiddle(model, kShipModels) * kDotPitch, 0}, kDotSize, kit::kInk));
    market->modelDots.back()->SetName(fmt::format("Model{}", model + 1));
  }

  AddPanel(card, {kPanelX, -0.4}, {10.4, 11.6}, kit::kCalm.WithAlpha(0.45f), 0.6f);
  // Picture and texts start empty; ShowSelected fills them for the marked item.
  market->preview = AddSprite(card, Picture(), {kPanelX, 2.8}, 3.4f);
  market->title = AddLabel(card, "", {kPanelX, 0.4}, {.size = 9, .box = {9.6, 1.5}, .name = "ItemName"});
  market->description =
      AddLabel(card, "", {kPanelX, -1.3}, {.size = 6.5, .box = {9.6, 1.8}, .bold = false, .name = "ItemDescription"});
  market->cost = AddLabel(card, "", {kPanelX, -3.1}, {.size = 8, .box = {9.6, 1.3}, .name = "Cost"});
  market->buyButton =
      kit::Button(card, {kPanelX, -5.2}, WordOf(Word::Buy),
                  {.size = {6, 2}, .colour = kit::kGo, .icon = "art/ui/coin", .fontSize = 9, .name = "Buy"});
  market->buyButton->OnTap(market, &Market::Purchase);
  market->useButton = kit::Button(card, {kPanelX, -5.2}, WordOf(Word::Set),
                                  {.size = {6, 2}, .colour = kit::kAttention, .name = "Use it"});
  market->useButton->OnTap(market, &Market::SetAsPrimary);
  market->inUse = NewObject(card, "InUse", {kPanelX, -5.2});
  AddSprite(market->inUse, "stock/check-mark-button", {-2.2, 0}, 1.3f);
  AddLabel(market->inUse, Said(Say::InUse), {0.6, 0}, {.size = 8, .box = {4.6, 1.4}, .name = "InUseLabel"});
  kit::IconButton(card, {13.6, 6.4}, "Close", "close", kit::kStop)->OnTap(market, &Market::Close)->hotkey = "escape";
  // Hidden until Open, which also draws the first items.
  dialog.root->SetActive(false);
  return market;
}

}  // namespace vorby::legacy
