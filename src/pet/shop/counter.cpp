#include "pet/shop/counter.h"

#include "engine/audio/audio.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "pet/account.h"

namespace vorby::pet {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kCell{3.65, 3.7}, kBoxSize{3.35, 3.4};
constexpr float kFoot = 0.6f, kListCentre = 10.3f, kListWidth = 19.4f;
constexpr float kMessageSeconds = 2;
constexpr Colour kAffordable = Hex(0x673C8C), kTooDear = Hex(0x800000);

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
}

void ShopCounter::ClearBoxes(bool toTop) {
  keptOffset_ = toTop ? 0 : list_->offset();
  list_->Clear();
  boxes_.clear();
}

Ref<GenericMenus> ShopCounter::AddBox(std::string id) {
  const int place = static_cast<int>(boxes_.size()), row = place / kColumns;
  const Vec2 centre{(place % kColumns - (kColumns - 1) / 2.f) * kCell.x - 0.15f, -(row + 0.5f) * kCell.y};
  list_->SetLength((row + 1) * kCell.y);
  list_->ScrollTo(keptOffset_);
  return boxes_.emplace_back(kit::Button(list_->content, centre, "", {.size = kBoxSize, .name = std::move(id)}));
}

void ShopCounter::AddPriceTag(Ref<GenericMenus> box, int cost) {
  AddSprite(box->face, "art/ui/coin", {-0.7, -1.05}, 0.7f);
  AddLabel(box->face, std::to_string(cost), {-0.2, -1.05}, {.size = 6.5f, .align = Align::Left});
}

void ShopCounter::Highlight(std::string_view id, std::string name) {
  for (const Ref<GenericMenus>& box : boxes_) box->SetToggled(box->name() == id);
  name_->text = std::move(name);
}

void ShopCounter::ShowPrice(int cost) {
  ShowMessage(fmt::format("{} - {} = {}", GetCoins(), cost, GetCoins() - cost));
  if (GetCoins() < cost) priceLine_->colour = kTooDear;
}

void ShopCounter::ShowMessage(std::string text) {
  priceLine_->text = std::move(text);
  priceLine_->colour = kAffordable;
}

void ShopCounter::Offer(std::string words, Colour colour, std::function<void()> action) {
  action_->SetActive(!words.empty());
  action_->SetText(std::move(words));
  action_->SetColour(colour);
  action_->OnTap(std::move(action));
}

bool ShopCounter::Charge(int cost) {
  if (Pay(cost)) {
    PlayOneShot("audio/effects/coin");
    kit::Sparkles(previewSpot_->position(), {.size = 2.5f, .layer = Layer::Popup});
    return true;
  }
  if (cantAfford_) return false;
  PlayOneShot("audio/effects/wrong");
  cantAfford_ =
      kit::Sign(this, kPreviewCentre, {9.6, 3.4}, "You can't afford this.\nPlay to win coins!", 8, kit::kAttention);
  cantAfford_->Add<kit::PopsUp>();
  Destroy(cantAfford_, kMessageSeconds);
  return false;
}

}  // namespace vorby::pet
