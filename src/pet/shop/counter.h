// What the food shop and the cosmetic shop have in common: a grid of goods, and a till beside it.
#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/scroll_view.h"

namespace vorby::pet {

/// A shop's page. The goods lie on the left; on the right are the preview, the price line and the one action.
class ShopCounter : public Component {
 public:
  static constexpr Vec2 kPreviewCentre{26, 9.4}, kPreviewSize{10.8, 7};

  /// Builds the page up to the height `top`.
  void Assemble(float top);

 protected:
  /// Takes the boxes away. Without `toTop` the list stays scrolled as it is once they have been added again.
  void ClearBoxes(int boxesToCome, bool toTop);
  /// The next box of the grid, with its picture still to be put on its face.
  Ref<GenericMenus> AddBox(std::string id);
  static void AddPriceTag(Ref<GenericMenus> box, int cost);
  /// Rings the box with that id, and names the choice.
  void Highlight(std::string_view id, std::string name);

  /// Shows the sum that buying would be: "120 - 45 = 75".
  void ShowPrice(int cost);
  void ShowMessage(std::string text);
  void Offer(std::string words, Colour colour, std::function<void()> action);
  /// Says why, in place of the price line and the action.
  void OfferNothing(Picture picture, std::string reason);
  /// Pays, or says that the coins do not suffice.
  bool Charge(int cost);

  Ref<Object> previewSpot_;

 private:
  Ref<CustomScrollView> list_;
  std::vector<Ref<GenericMenus>> boxes_;
  int columns_ = 1;
  float keptOffset_ = 0;
  Ref<Label> name_, priceLine_, verdict_;
  Ref<Sprite> verdictIcon_;
  Ref<GenericMenus> action_;
  Ref<Label> cantAfford_;
};

}  // namespace vorby::pet
