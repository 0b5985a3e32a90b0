/*
 * Shows every food with its price and the portions in store, and sells one portion at a time. A
 * tap on a box selects the food, and the till's action goes to `BuyFood`, which rebuilds the grid
 * so that the new count is seen. Boxes and actions hold pointers into `FoodStorage::All()`, so
 * that list must not move while the shop is open.
 */
#include "pet/shop/food_shop.h"

#include <algorithm>

#include "framework/kit/panels.h"
#include "pet/account.h"
#include "pet/lines.h"
#include "pet/shop/shelves.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::pet {
namespace {

// True when both sides agree: at age 1 milk suits and bread does not, and from age 2 it is the
// other way round.
bool SuitsThePet(const Food& food) { return food.isBabyDrink() == (PetStats().age <= 1); }

void AddCount(Ref<Node> face, const Food& food) {
  for (const ZuraCollectable& item : PetStats().collectables) {
    // A food that the pet's record does not hold gets no badge.
    if (item.accessory_key != food.id) continue;
    const Ref<Panel> badge = kit::Pill(face, {0.9, 1.1}, {1.4, 0.9});
    AddLabel(badge, fmt::format("×{}", item.quantity), {}, {.size = 5.8f, .colour = kWhite});
  }
}

}  // namespace

void FoodShop::SetupFoodShop() {
  SetupFoodBoxes(true);
  const std::vector<Food>& foods = FoodStorage::All();
  const auto first = std::find_if(foods.begin(), foods.end(), SuitsThePet);
  // Opens on something that can be bought, so the till is not blank. If no food suits, nothing is
  // selected.
  if (first != foods.end()) SelectFoodBox(&*first);
}

void FoodShop::SetupFoodBoxes(bool toTop) {
  ClearBoxes(std::ssize(FoodStorage::All()), toTop);
  for (const Food& food : FoodStorage::All()) {
    const Ref<GenericMenus> box = AddBox(food.id)->OnTap(this, &FoodShop::SelectFoodBox, &food);
    AddSprite(box->face, food.picture, {0, 0.4}, 2);
    AddCount(box->face, food);
    if (SuitsThePet(food)) {
      AddPriceTag(box, food.cost);
    } else {
      box->DisableButton(AppText(food.isBabyDrink() ? "Milk is only for babies." : "Babies only drink milk."));
    }
  }
}

void FoodShop::SelectFoodBox(const Food* food) {
  Highlight(food->id, food->name);
  ShowPrice(food->cost);
  Offer(TextManager::GetText(line::kBuy), kit::kGo, Call(this, &FoodShop::BuyFood, food));

  previewSpot_->DestroyChildren();
  ShowCase(previewSpot_, kPreviewSize, food->picture);
}

void FoodShop::BuyFood(const Food* food) {
  if (!Charge(food->cost)) return;
  PetStats().AddItem(food->id);
  KeepOnDevice();
  // Before the selection, which puts its ring on one of the new boxes.
  SetupFoodBoxes(false);
  SelectFoodBox(food);
}

}  // namespace vorby::pet
