// Words that spring up, stay a moment and fade, all within a second of real time: "Power up!".
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorby::story {

/// On a new object, it waits while the game is frozen, then springs to full size in a fifth of a second, holds for
/// two fifths, fades and shrinks for the last two, and removes its object.
class SpringPopup : public Component {
 public:
  static constexpr float kSeconds = 1, kSpring = 0.2f, kFadeFrom = 0.6f;

  void Update() override;

 private:
  Routine Show();
  bool started_ = false;
};

}  // namespace vorby::story
