// A swipe area whose blade follows the pointer while it drags across it.
#pragma once

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"

namespace vorby::story {

/// Give it a collider that covers where swipes may go. A press puts the blade under the pointer; only moving it
/// with the pointer held counts as swiping.
class Slash : public Component {
 public:
  Ref<Node> slash;  ///< the blade
  bool dragging = false;

  void OnPress() override { Follow(); }
  void OnDrag() override {
    dragging = true;
    Follow();
  }
  void OnRelease() override { dragging = false; }
  void OnPressCancelled() override { dragging = false; }
  void OnDisable() override { dragging = false; }

 private:
  void Follow() {
    const Vec3 point = PointerAt(slash);
    slash->SetPosition(
        {std::clamp(point.x, kStage.min.x, kStage.max.x), std::clamp(point.y, kStage.min.y, kStage.max.y), 0});
  }
};

}  // namespace vorby::story
