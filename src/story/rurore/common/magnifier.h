#pragma once

#include "framework/widgets/generic_menus.h"

namespace vorby::rurore {

/// A magnifying glass that follows the pointer over a part of the stage. Pausing the game puts it away.
class Magnifier : public Component {
 public:
  Rect area;         ///< where its middle can go
  Ref<Object> lens;  ///< the glass, on the stage
  Ref<Object> eye;   ///< the camera whose view the glass shows
  Ref<GenericMenus> button;
  std::function<void(bool on)> onToggle;

  bool magnificationOn() const { return lens->activeSelf(); }
  void ToggleMagnification();

  void Update() override;

 private:
  void MoveTo(Vec2 point);
};

/// The glass, and a button named "Magnification" that switches it. `sky` fills what lies behind the land.
Ref<Magnifier> AddMagnifier(Ref<Node> parent, Vec2 buttonPlace, Rect area, Colour sky);

}  // namespace vorby::rurore
