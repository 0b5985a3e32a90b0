/*
 * Builds the shop's dialog once, hidden, and runs its two tabs and its purchases. OpenShop shows
 * it on the energy tab, and ShowTab flips between two rows of cards that OfferRow has built from
 * fixed tables. A tap on a price goes to Buy, which waits for the parental gate before it touches
 * the settings' coins. The label in said carries both the tab's hint and the answer to a purchase.
 */
#include "editions/home/home_shop.h"

#include <fmt/format.h>

#include <span>

#include "editions/home/home_settings.h"
#include "editions/home/home_text.h"
#include "engine/audio/audio.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"

namespace vorby {
namespace {

using namespace home_text;

// A bigger pack costs less for each piece: 30 / 20 = 1.5 coins for a unit of energy in the first,
// 120 / 100 = 1.2 in the last. OfferRow draws later entries larger, so keep each table in rising
// order.
constexpr ShopOffer kEnergyOffers[] = {
    {"20 energy", 20, 30, false},
    {"60 energy", 60, 80, false},
    {"100 energy", 100, 120, false},
};
constexpr ShopOffer kGemOffers[] = {
    {"5 gems", 5, 50, true},
    {"15 gems", 15, 120, true},
    {"40 gems", 40, 280, true},
};

/// The paragraphs of the table's file of the shop.
enum Words {
  // The values count from 0 and pick the paragraph, so kGemsHint is 8. A new word must take the
  // same place here as its paragraph has in the table.
  kGemsName,
  kEnergyName,
  kEnergyHint,
  kGemsBought,
  kEnergyBought,
  kTooDear,
  kEnergyTab,
  kGemsTab,
  kGemsHint
};

constexpr Vec2 kShopSize{26, 13};
constexpr Vec2 kOfferSize{7.4, 5};
// Cards 7.4 wide at a pitch of 8.1 leave 0.7 between them: three span 2 * 8.1 + 7.4 = 23.6 of the
// shop's 26, and a fourth would need 31.7.
constexpr float kOfferPitch = 8.1f, kOffersY = -0.5f, kTabsY = 3.1f;
constexpr Colour kChosenTab = kit::kCalm, kOtherTab = kit::kPaper;

/// A tab's row of offers, each a card with its picture, its amount and its price.
Ref<Object> OfferRow(Ref<Node> card, const char* name, std::span<const ShopOffer> offers, Ref<HomeShop> shop) {
  const Ref<Object> row = NewObject(card, name, {0, kOffersY});
  const int count = static_cast<int>(offers.size());
  for (int i = 0; i < count; ++i) {
    const ShopOffer& offer = offers[i];
    const Ref<Panel> box = kit::Card(row, {kit::FromMiddle(i, count) * kOfferPitch, 0}, kOfferSize,
                                     offer.gems ? kit::kCalm : Hex(0xD6F7E8));
    box->SetName(fmt::format("Offer {}", offer.name));
    AddSprite(box, offer.gems ? "stock/gem-stone" : "art/home/energy", {0, 1.45}, 1.5f + 0.25f * i);
    AddLabel(box, HomeText(kShop, offer.gems ? kGemsName : kEnergyName, offer.amount), {0, -0.05},
             {.size = 8, .box = {kOfferSize.x - 0.6f, 1.3}, .name = "Amount"});
    // The tap outlives this loop, but its reference is to the table's own entry, which lives as
    // long as the program. Offers from a temporary list would leave it dangling.
    kit::Button(box, {0, -1.5}, std::to_string(offer.price),
                {.size = {5, 1.6},
                 .colour = kit::kAttention,
                 .icon = "art/ui/coin",
                 .fontSize = 8,
                 .name = fmt::format("Buy {}", offer.name)})
        ->OnTap([shop, &offer] { shop->Buy(offer); });
  }
  return row;
}

}  // namespace

void HomeShop::OpenShop() {
  object()->SetActive(true);
  OpenCoins();
}

void HomeShop::OpenCoins() { ShowTab(false); }
void HomeShop::OpenGems() { ShowTab(true); }

void HomeShop::ShowTab(bool gems) {
  coinsMenu->SetActive(!gems);
  gemsMenu->SetActive(gems);
  coinsButton->SetColour(gems ? kOtherTab : kChosenTab);
  coinsButton->SetToggled(!gems);
  gemsButton->SetColour(gems ? kChosenTab : kOtherTab);
  gemsButton->SetToggled(gems);
  said->text = HomeText(kShop, gems ? kGemsHint : kEnergyHint);
}

void HomeShop::Close() {
  object()->SetActive(false);
  if (onClose) onClose();
}

void HomeShop::Buy(const ShopOffer& offer) {
  // Nothing is bought yet: the first callback runs once the gate is passed, the second shuts the
  // shop. The settings are looked up inside the callback, so the coins are those of the moment of
  // the answer.
  gate->Open(
      [this, &offer] {
        HomeAppSettings& settings = *HomeAppSettings::settings;
        const bool bought =
            offer.gems ? settings.BuyGems(offer.amount, offer.price) : settings.BuyEnergy(offer.amount, offer.price);
        said->text = bought ? HomeText(kShop, offer.gems ? kGemsBought : kEnergyBought, offer.amount)
                            : HomeText(kShop, kTooDear, offer.price, settings.Coins());
        if (bought) PlayOneShot("audio/effects/coin");
      },
      [this] { Close(); });
}

Ref<HomeShop> AddHomeShop(Ref<Node> parent, Ref<ParentalGate> gate) {
  const kit::Dialog dialog = kit::Popup(parent, "Shop", HomeText(kMenu, 4), kShopSize);
  const auto shop = dialog.root->Add<HomeShop>();
  shop->gate = gate;
  shop->coinsButton = kit::Button(dialog.card, {-3.4, kTabsY}, HomeText(kShop, kEnergyTab),
                                  {.size = {6.4, 1.9}, .icon = "art/home/energy", .fontSize = 8, .name = "Coins tab"});
  shop->coinsButton->OnTap(shop, &HomeShop::OpenCoins);
  shop->gemsButton = kit::Button(dialog.card, {3.4, kTabsY}, HomeText(kShop, kGemsTab),
                                 {.size = {6.4, 1.9}, .icon = "stock/gem-stone", .fontSize = 8, .name = "Gems tab"});
  shop->gemsButton->OnTap(shop, &HomeShop::OpenGems);
  shop->coinsMenu = OfferRow(dialog.card, "CoinsMenu", kEnergyOffers, shop);
  shop->gemsMenu = OfferRow(dialog.card, "GemsMenu", kGemOffers, shop);
  shop->said = AddLabel(dialog.card, "", {0, -4.7}, {.size = 7, .box = {24, 2.4}, .name = "ShopSays"});
  const Ref<GenericMenus> close = kit::IconButton(dialog.card, {11.9, 5.4}, "Close", "close");
  close->hotkey = "escape";
  close->OnTap(shop, &HomeShop::Close);
  // Both rows are still active under the hidden root; OpenShop is what picks one.
  dialog.root->SetActive(false);
  return shop;
}

}  // namespace vorby
