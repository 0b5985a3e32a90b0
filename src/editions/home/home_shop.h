// The home edition's shop, on the first menu and on the planet screen: energy on its coins tab and gems on its gems
// tab, both paid with the coins that games and trophies win, each purchase behind the parental gate.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/parental_gate.h"

namespace vorby {

/// One thing the shop sells for coins.
struct ShopOffer {
  const char* name;  ///< its button's, after "Buy "
  int amount;
  int price;  ///< in coins
  bool gems;  ///< else energy
};

class HomeShop : public Component {
 public:
  Ref<ParentalGate> gate;
  Ref<Label> said;
  Ref<Object> coinsMenu, gemsMenu;
  Ref<GenericMenus> coinsButton, gemsButton;
  /// Called whenever the shop closes.
  std::function<void()> onClose;

  /// Shows the shop on its coins tab.
  void OpenShop();
  void OpenCoins();
  void OpenGems();
  void Close();
  /// Asks the gate first; a wrong answer closes the shop.
  void Buy(const ShopOffer& offer);

 private:
  void ShowTab(bool gems);
};

/// A hidden shop on its own overlay, over `parent`, whose purchases ask `gate`.
Ref<HomeShop> AddHomeShop(Ref<Node> parent, Ref<ParentalGate> gate);

}  // namespace vorby
