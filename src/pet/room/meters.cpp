/*
 * Builds the pill-shaped meters and the coin counter, whose label is rewritten from `GetCoins` in
 * each `Update`.
 */
#include "pet/room/meters.h"

#include "pet/account.h"

namespace vorby::pet {

Ref<HealthSystem> Meter(Ref<Node> parent, Vec3 centre, float width, Picture picture) {
  const Ref<Panel> pill = kit::Pill(parent, centre, {width, 1.6});
  // With a width of 6, the picture sits 2 left of the middle and the bar is 3.5 wide.
  AddSprite(pill, picture, {1 - width / 2, 0}, 1.15f);
  return kit::HealthBar(pill, {0.65, 0}, {width - 2.5f, 0.7}, kFull);
}

void LazyChest::Update() { Get<Label>()->text = std::to_string(GetCoins()); }

void CoinChest(Ref<Node> parent, Vec3 centre) {
  kit::Counter(parent, centre, 5, "art/pet/chest", "", "Coins")->Add<LazyChest>();
}

}  // namespace vorby::pet
