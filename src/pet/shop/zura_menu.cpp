/*
 * Builds two drawers over the room, a strip of three shop pages and a popup for the rest, and
 * moves between them. AddMenus makes everything once and leaves both drawers hidden. Opening goes
 * through DropDown, which may refuse, and then fills a page and jumps the strip to it. The page
 * buttons go through Slide, which fills and passes one page at a time. Both ways end in
 * JumpToPage, which keeps `menuOn_`, the strip's place, the button colours and the one active page
 * in step.
 */
#include "pet/shop/zura_menu.h"

#include "engine/animation/tween.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "pet/account.h"
#include "pet/lines.h"
#include "pet/room/meters.h"
#include "pet/room/reward_codes.h"
#include "pet/room/zura_ai.h"
#include "pet/shop/parental_gate.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::pet {
namespace {

constexpr float kSecondsPerPage = 0.25f;
constexpr float kTopRow = 16.7f, kPageTop = 12.9f;

struct PageButton {
  const char* text;
  const char* icon;
};
constexpr PageButton kPageButtons[] = {
    {"Food", kFoodIcon}, {"Dress up", "stock/t-shirt"}, {"Room and ship", "stock/rocket"}};

// Where the strip must stand for a page to be in view. Page 2 needs the strip at x = -70, and
// AddPage negates that, so the page itself stands at +70 within the strip.
Vec2 StripPlaceFor(int page) { return {-ZuraMenu::kPagePitch * page, 0}; }

template <class Shop>
Ref<Shop> AddPage(Ref<Node> strip, int page) {
  const auto shop = NewObject(strip, "Page", -StripPlaceFor(page))->Add<Shop>();
  shop->Assemble(kPageTop);
  return shop;
}

/// A shop front's striped blind, where the other pages have their tabs.
void Awning(Ref<Node> page) {
  constexpr int kStripes = 16;
  // Sixteen stripes share 30.8 units, so each is 1.925 wide. The first is centred at 1.5625 and
  // the last ends at 31.4.
  constexpr float kLeft = 0.6f, kStripe = 30.8f / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    const Colour colour = i % 2 ? kit::kPaper : kit::kStop;
    const float x = kLeft + kStripe * (i + 0.5f);
    AddOval(page, {x, 14.2}, {kStripe, 1.9}, colour);
    AddPanel(page, {x, 14.85}, {kStripe, 1.3}, colour);
  }
}

void ShopsDrawer(Ref<ZuraMenu> menu) {
  const Ref<Object> drawer = menu->shops = kit::Overlay(menu, "Shops", Layer::Menu, 0);
  kit::Sky(drawer, kit::kSpaceColours);
  kit::BackButton(drawer)->OnTap(menu, &ZuraMenu::DropUp);
  for (int page = 0; page < std::ssize(kPageButtons); ++page) {
    // The buttons' centres are 7.7 apart and each is 7.4 wide, which leaves a gap of 0.3.
    const auto button = kit::Button(
        drawer, {6.8f + 7.7f * page, kTopRow}, AppText(kPageButtons[page].text),
        {.size = {7.4, 1.7}, .icon = kPageButtons[page].icon, .fontSize = 7.5f, .name = kPageButtons[page].text});
    menu->pageButtons.push_back(button->OnTap(menu, &ZuraMenu::MoveToPage, page));
  }
  CoinChest(drawer, {28.9, kTopRow});

  menu->strip = NewObject(drawer, "Strip");
  // JumpToPage and Slide find a page by its child index, so the pages must be added in the order
  // 0, 1, 2, and the strip may have no other child before them.
  menu->foodShop = AddPage<FoodShop>(menu->strip, 0);
  Awning(menu->foodShop);
  for (const int page : {1, 2}) {
    menu->cosmeticShops[page - 1] = AddPage<CosmeticShop>(menu->strip, page);
    menu->cosmeticShops[page - 1]->AddTabs(page);
  }
}

void MoreDrawer(Ref<ZuraMenu> menu) {
  const kit::Dialog dialog = kit::Popup(menu, "MoreDrawer", AppText("More"), {15, 10}, Layer::Menu);
  menu->more = dialog.root;
  kit::IconButton(dialog.card, {6, 3.6}, "CloseMore", "close", kit::kStop)->OnTap(menu, &ZuraMenu::DropUp)->hotkey =
      "escape";

  const auto codes = NewObject(dialog.root, "PromoCodesBox")->Add<PromoCodesBox>();
  // The box takes its own copy of the reference, so `menu->ai` must be set before this drawer is
  // built.
  codes->ai = menu->ai;
  codes->Assemble(AppText("Reward code"), "stock/wrapped-gift", AppText(TextManager::GetText(line::kCodePrompt)));
  kit::Button(dialog.card, {0, 0.6}, AppText("Reward code"),
              {.size = {11, 2.4}, .colour = kit::kAttention, .icon = "stock/wrapped-gift", .name = "Reward code"})
      ->OnTap(codes, &PromoCodesBox::OpenBox);
  kit::Button(dialog.card, {0, -2.5}, AppText("Grown-ups"),
              {.size = {11, 2.4}, .colour = kit::kCalm, .icon = "art/ui/lock", .name = "Grown-ups"})
      ->OnTap(AddParentalGate(dialog.root), &ParentalGate::OpenParentHelp);
}

}  // namespace

bool ZuraMenu::DropDown(Ref<Object> drawer) {
  // A refusal changes nothing, and the callers then return before they fill or move a page.
  if (!ai->canEscape) return false;
  ai->MenuGoBack();
  drawer->SetActive(true);
  return true;
}

void ZuraMenu::OpenFoodShop() {
  if (!DropDown(shops)) return;
  Stock(0);
  JumpToPage(0);
}

void ZuraMenu::OpenShortCut(CosmeticType type) {
  if (!DropDown(shops)) return;
  // This does not go through Stock, which would open the first shelf of the page instead of the
  // one asked for. Shelf pages are 1 or 2, so the shop's index is one less.
  const int page = ShelfOf({type}).page;
  cosmeticShops.at(page - 1)->ChangeCosmeticType({type});
  JumpToPage(page);
}

void ZuraMenu::DropUp() {
  // A slide that is cut short leaves the strip between two pages. That does no harm, as the next
  // opening calls JumpToPage, which sets the place and the active page afresh.
  sliding_.Stop();
  shops->SetActive(false);
  more->SetActive(false);
  ai->SetupCosmetics();
  DoSave();
}

void ZuraMenu::MoveToPage(int page) {
  if (sliding_.done() && page != menuOn_) sliding_ = StartRoutine(Slide(page));
}

/// Prices are sums with the pupil's coins, so a page is filled afresh whenever it comes into view.
void ZuraMenu::Stock(int page) {
  if (page == 0) return foodShop->SetupFoodShop();
  cosmeticShops.at(page - 1)->ChangeCosmeticType(ShelvesOn(page).front().slot);
}

void ZuraMenu::JumpToPage(int page) {
  menuOn_ = page;
  strip->SetLocalPosition(StripPlaceFor(page));
  for (int i = 0; i < std::ssize(pageButtons); ++i) {
    pageButtons[i]->SetColour(i == page ? kit::kAttention : kit::kPaper);
    strip->Child(i)->SetActive(i == page);
  }
}

// Goes through the pages in between: from 0 to 2 the strip stops at -35 and then at -70, which
// takes two moves of 0.25 seconds each.
Routine ZuraMenu::Slide(int page) {
  while (menuOn_ != page) {
    const int next = menuOn_ + (page > menuOn_ ? 1 : -1);
    // JumpToPage has switched off every page but the current one, so the neighbour must be
    // switched on and filled before it slides into view.
    strip->Child(next)->SetActive(true);
    Stock(next);
    co_await MoveTo(strip, StripPlaceFor(next), kSecondsPerPage, Ease::Linear);
    // This moves `menuOn_` on, without which the loop would never end, and switches off the page
    // just left.
    JumpToPage(next);
  }
}

Ref<ZuraMenu> AddMenus(Ref<Node> parent, Ref<ZuraAI> ai) {
  const auto menu = NewObject(parent, "MenuCamera")->Add<ZuraMenu>();
  menu->ai = ai;
  ShopsDrawer(menu);
  MoreDrawer(menu);
  menu->shops->SetActive(false);
  menu->more->SetActive(false);
  return menu;
}

}  // namespace vorby::pet
