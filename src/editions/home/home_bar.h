// The strip across the top of the home edition's menus: the way back, the coins, gems and energy, and how long it is
// until the energy is full again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace vorby {

/// Rewrites the three numbers and the countdown every frame.
class CurrencyDisplay : public Component {
 public:
  Ref<Label> coins, gems, energy, recharge;

  void Start() override { Update(); }
  void Update() override;
};

/// With a back button when `back` is given.
Ref<CurrencyDisplay> HomeBar(Ref<Node> parent, std::function<void()> back = {});

/// A character that strolls back and forth across the stage between `left` and `right`, stopping now and then.
class Stroller : public Component {
 public:
  float left = 2, right = 30;
  float speed = 2.2f;  ///< stage units a second

  void Start() override;

 private:
  Routine Stroll();
};

}  // namespace vorby
