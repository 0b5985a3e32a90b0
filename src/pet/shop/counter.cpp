/*
 * Builds the two halves of a shop's page and gives the shops the steps to fill them. `Assemble`
 * comes first, since the list and the till's labels and button are made there. To refill the grid,
 * a shop calls `ClearBoxes` with the number to come and then `AddBox` for each. The till shows
 * either an action, with `Offer`, or a reason for none, with `OfferNothing`.
 */
#include "pet/shop/counter.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "pet/account.h"
#include "texts/app_words.h"

namespace vorby::pet {
namespace {

// The limits for half the number of boxes, rounded up: 8 boxes make 4 columns, while 4 boxes still
// get 3 and 20 get 5.
constexpr int kFewestColumns = 3, kMostColumns = 5;
/// The size of a cell and its box when there are `kMostColumns`.
constexpr Vec2 kCell{3.65, 3.7}, kBoxSize{3.35, 3.4};
/// At which two rows still fit without scrolling.
constexpr float kLargestBoxScale = 1.58f;
// The list reaches from 0.6 to 20 across, just short of the preview, whose left edge is at 26 -
// 5.4 = 20.6.
constexpr float kFoot = 0.6f, kListCentre = 10.3f, kListWidth = 19.4f;
constexpr float kMessageSeconds = 2;
constexpr Colour kAffordable = Hex(0x673C8C), kTooDear = Hex(0x800000);

/// A shelf with few goods shows them larger, in two rows.
int ColumnsFor(int boxes) { return std::clamp((boxes + 1) / 2, kFewestColumns, kMostColumns); }

}  // namespace

void ShopCounter::Assemble(float top) {
  const Vec2 size{kListWidth, top - kFoot};
  const Ref<Panel> shelves = kit::Card(this, {kListCentre, (top + kFoot) / 2}, size, kit::kLilac.Lighter(0.45f));
  list_ = kit::ScrollList(shelves, {}, size - Vec2{0.2, 0.5});
  previewSpot_ = NewObject(this, "Preview", kPreviewCentre);

  const Ref<Panel> till = kit::Card(this, {kPreviewCentre.x, kFoot + 2.5f}, {kPreviewSize.x, 5});
  name_ = AddLabel(till, "", {0, 1.7}, {.box = {10, 1.3}, .name = "Choice"});
  priceLine_ = AddLabel(till, "", {0, 0.5}, {.box = {10.2, 1.2}, .name = "PriceLine"});
  action_ = kit::Button(till, {0, -1.3}, "", {.size = {7, 1.8}, .fontSize = 9, .name = "Action"});
  // The verdict and its icon share their place with the action, so `Offer` empties them and
  // `OfferNothing` hides the button.
  verdict_ = AddLabel(till, "", {1.3, -0.6},
                      {.size = 7.5f, .colour = kAffordable, .box = {7.6, 3}, .align = Align::Left, .name = "Verdict"});
  verdictIcon_ = AddSprite(till, {}, {-3.9, -0.6}, 2);
}

void ShopCounter::ClearBoxes(int boxesToCome, bool toTop) {
  columns_ = ColumnsFor(boxesToCome);
  // Must be read before the list is emptied.
  keptOffset_ = toTop ? 0 : list_->offset();
  list_->Clear();
  boxes_.clear();
}

Ref<GenericMenus> ShopCounter::AddBox(std::string id) {
  // Boxes fill the rows from the left: with 5 columns, place 7 is row 1, column 2, both counted
  // from 0.
  const int place = static_cast<int>(boxes_.size()), row = place / columns_;
  // Gives 1 for 5 columns and 1.25 for 4; for 3 the 1.67 is cut to 1.58.
  const float scale = std::min(static_cast<float>(kMostColumns) / columns_, kLargestBoxScale);
  const Vec2 cell = kCell * scale;
  const Vec2 centre{kit::FromMiddle(place % columns_, columns_) * cell.x - 0.15f, -(row + 0.5f) * cell.y};
  list_->SetLength((row + 1) * cell.y);
  // Repeated for each box, because the kept offset may lie beyond the rows added so far.
  list_->ScrollTo(keptOffset_);
  const Ref<Object> holder = NewObject(list_->content, "Cell", centre);
  holder->SetLocalScale(scale);
  return boxes_.emplace_back(kit::Button(holder, {}, "", {.size = kBoxSize, .name = std::move(id)}));
}

void ShopCounter::AddPriceTag(Ref<GenericMenus> box, int cost) {
  AddSprite(box->face, "art/ui/coin", {-0.7, -1.05}, 0.7f);
  AddLabel(box->face, std::to_string(cost), {-0.2, -1.05}, {.size = 6.5f, .align = Align::Left});
}

void ShopCounter::Highlight(std::string_view id, std::string name) {
  // Goes through every box, so the ring also leaves the one chosen before.
  for (const Ref<GenericMenus>& box : boxes_) box->SetToggled(box->name() == id);
  name_->text = AppText(name);
}

void ShopCounter::ShowPrice(int cost) {
  ShowMessage(fmt::format("{} - {} = {}", GetCoins(), cost, GetCoins() - cost));
  // Must follow `ShowMessage`, which sets the usual colour again. With 30 coins and a cost of 45
  // the line reads "30 - 45 = -15" in red.
  if (GetCoins() < cost) priceLine_->colour = kTooDear;
}

void ShopCounter::ShowMessage(std::string text) {
  priceLine_->text = AppText(text);
  priceLine_->colour = kAffordable;
}

void ShopCounter::Offer(std::string words, Colour colour, std::function<void()> action) {
  verdict_->text.clear();
  verdictIcon_->picture = {};
  // An earlier `OfferNothing` may have hidden it.
  action_->SetActive(true);
  action_->SetText(AppText(words));
  action_->SetColour(colour);
  action_->OnTap(std::move(action));
}

void ShopCounter::OfferNothing(Picture picture, std::string reason) {
  ShowMessage("");
  action_->SetActive(false);
  verdict_->text = AppText(reason);
  verdictIcon_->picture = std::move(picture);
}

// On true the coins are spent, and the caller must hand over the goods.
bool ShopCounter::Charge(int cost) {
  if (Pay(cost)) {
    PlayOneShot("audio/effects/coin");
    kit::Sparkles(previewSpot_->position(), {.size = 2.5f, .layer = Layer::Popup});
    return true;
  }
  // While the sign is up, further taps add neither a second sign nor another sound. This counts on
  // the reference reading as empty once the sign is destroyed.
  if (cantAfford_) return false;
  PlayOneShot("audio/effects/wrong");
  cantAfford_ =
      kit::Sign(this, kPreviewCentre, {9.8, 4.4},
                AppText("You can't afford this.\nWin coins in your maths and English games!"), 7, kit::kAttention);
  cantAfford_->Add<kit::PopsUp>();
  Destroy(cantAfford_, kMessageSeconds);
  return false;
}

}  // namespace vorby::pet
