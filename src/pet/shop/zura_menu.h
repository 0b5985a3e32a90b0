#pragma once

#include <array>

#include "pet/shop/cosmetic_shop.h"
#include "pet/shop/food_shop.h"

namespace vorby::pet {

class ZuraAI;

/// The two drawers that open over the room: a strip of three shops, side by side, and one for everything else.
class ZuraMenu : public Component {
 public:
  /// The shelves that the room has buttons for.
  static constexpr CosmeticType kShortCuts[] = {
      CosmeticType::Hat, CosmeticType::Background, CosmeticType::Object,     CosmeticType::Minigames,
      CosmeticType::Pet, CosmeticType::Ship,       CosmeticType::VorbyColour};
  static constexpr float kPagePitch = 35;

  Ref<ZuraAI> ai;
  Ref<Object> shops, more;  ///< the drawers
  Ref<Object> strip;
  Ref<FoodShop> foodShop;                          ///< page 0
  std::array<Ref<CosmeticShop>, 2> cosmeticShops;  ///< pages 1 and 2
  std::vector<Ref<GenericMenus>> pageButtons;

  void OpenFoodShop();
  void OpenShortCut(CosmeticType type);
  void OpenMore() { DropDown(more); }
  /// Saves, and goes back to the room.
  void DropUp();
  /// Slides there page by page. It is ignored during another move.
  void MoveToPage(int page);

  bool menuOpen() const { return shops->activeSelf() || more->activeSelf(); }

 private:
  bool DropDown(Ref<Object> drawer);
  void Stock(int page);
  void JumpToPage(int page);
  Routine Slide(int page);

  int menuOn_ = 0;
  RoutineHandle sliding_;
};

Ref<ZuraMenu> AddMenus(Ref<Node> parent, Ref<ZuraAI> ai);

}  // namespace vorby::pet
