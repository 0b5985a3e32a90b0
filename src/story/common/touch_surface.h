// The open part of the stage, for games in which something follows a held finger.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"

namespace vorby::story {

/// Takes the presses that miss every button.
class TouchSurface : public Component {
 public:
  void OnCreate() override { AddBox(this, kStage.size(), kStageCentre); }

  /// Where the pointer is, while a press that began here is held.
  std::optional<Vec2> HeldPoint() const {
    if (PressedObject() != object()) return std::nullopt;
    return input::PointerPosition();
  }
};

}  // namespace vorby::story
