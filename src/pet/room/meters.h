// The readings that the pet's scene, its shops and its page of the hub share.
#pragma once

#include "framework/widgets/health.h"

namespace vorby::pet {

inline constexpr char kFoodIcon[] = "stock/red-apple";
inline constexpr char kHappinessIcon[] = "stock/sparkling-heart";

/// A pill with a picture and a bar.
Ref<HealthSystem> Meter(Ref<Node> parent, Vec3 centre, float width, Picture picture);

/// Shows the coins that the shops may spend.
class LazyChest : public Component {
 public:
  void Update() override;
};
void CoinChest(Ref<Node> parent, Vec3 centre);

}  // namespace vorby::pet
