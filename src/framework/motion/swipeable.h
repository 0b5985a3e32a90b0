#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

/// An item that tells a tap on its collider from a swipe, or else follows the pointer.
class Swipeable : public Component {
 public:
  /// Whether it follows the pointer instead of passing swipes on.
  bool action = false;
  /// The axes on which the pointer counts.
  bool horizontal = true, vertical = true;
  /// Is sent "Swiped", with a `Vec3`, for each step of a swipe.
  Ref<Object> scrolling;
  /// Whether the mouse wheel swipes too, while the pointer is on this item.
  bool scrolls = false;
  /// A tap sends `function`, with `functionInput`, to `actionObject` or else to its own object.
  std::string function;
  std::vector<std::string> functionInput;
  Ref<Object> actionObject;

  bool isGrabbed() const { return grabbed_; }

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPointerOver() override;
  void OnPressCancelled() override { LetGo(); }
  void OnDisable() override { LetGo(); }

 private:
  Vec3 OnAxes(Vec3 movement) const { return {horizontal ? movement.x : 0, vertical ? movement.y : 0}; }
  void Swipe(Vec3 step);
  void LetGo();

  bool grabbed_ = false;
  Vec3 lastPointer_;
  float travelled_ = 0;
};

}  // namespace vorby
