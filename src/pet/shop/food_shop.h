#pragma once

#include "pet/catalogue.h"
#include "pet/shop/counter.h"

namespace vorby::pet {

/// Sells food by the portion: milk for an egg or a baby, and everything else for an older pet.
class FoodShop : public ShopCounter {
 public:
  void SetupFoodShop();

 private:
  void SetupFoodBoxes(bool toTop);
  void SelectFoodBox(const Food* food);
  void BuyFood(const Food* food);
};

}  // namespace vorby::pet
