#pragma once

#include "engine/render/sprite.h"

namespace vorby::heim::sailing {

/// The storm over the fjord: distant thunder now and then, and lightning that strikes the boat.
class ScrollingWeather : public Component {
 public:
  Ref<Panel> gloom;
  Colour dark, lighter;
  Ref<Node> lightning;  ///< the bolts, with their tips at its origin

  /// With `hit` the bolts are seen and heard too.
  Routine LightningFlash(bool hit);

  void Start() override { StartRoutine(Rumble()); }

 private:
  Routine Rumble();
};

}  // namespace vorby::heim::sailing
