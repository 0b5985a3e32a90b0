// Steering with W, A, S and D.
#pragma once

#include "engine/input/input.h"
#include "framework/widgets/steering.h"

namespace vorby::story {

/// The held letter keys as a direction, each axis -1, 0 or 1.
inline Vec2 LetterKeys() {
  return {input::KeyHeld("d") - input::KeyHeld("a"), input::KeyHeld("w") - input::KeyHeld("s")};
}

/// The control's direction or, while it is at rest, that of the letter keys.
inline Vec2 SteeringOrLetterKeys(const Steering& control) {
  return control.direction() == Vec2{} ? LetterKeys() : control.direction();
}

}  // namespace vorby::story
