#pragma once

#include "pet/shop/counter.h"
#include "pet/shop/shelves.h"

namespace vorby::pet {

/// One page of the cosmetic shop. It lists one shelf at a time, cheapest first, after the box that empties the slot.
/// It changes `PetStats()`; the room catches up, and the pet is uploaded, when the shop closes.
class CosmeticShop : public ShopCounter {
 public:
  /// Adds a row of tabs above the page.
  void AddTabs(int page);
  void ChangeCosmeticType(Slot slot);

 private:
  void SetupCosmeticShop(bool toTop);
  void SetupRemoveBox();
  void SetupCosmeticBox(const Cosmetic& item);
  /// Null for the remove box.
  void SelectCosmeticBox(const Cosmetic* item);
  void OfferWhatSuits(const Cosmetic* item);
  void BuyCosmetic(const Cosmetic* item);
  void EquipCosmetic(const Cosmetic* item);
  void RemoveCosmetic();
  /// Keeps a change to the pet's record on the device, and shows it on the page.
  void ShowChange(const Cosmetic* selected);
  bool IsWorn(const Cosmetic& item) const;

  Slot slot_;
  std::vector<Ref<GenericMenus>> tabs_;
};

}  // namespace vorby::pet
