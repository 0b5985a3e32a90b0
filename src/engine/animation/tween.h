// Routines that change something smoothly:  co_await MoveTo(gem, slot, 0.3f);  StartRoutine(FadeTo(mark, 0, 1));
// Each ends exactly on its target, or early and quietly when its node is gone.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vorby {

/// `Step` holds the first value until the end; `Back` overshoots a little; `Bounce` lands like a ball.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Step };
float Eased(Ease ease, float t);

/// Calls `apply` once a frame with a share that runs from 0 to 1.
Routine Tween(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear, Clock clock = Clock::Game);

/// To a local position.
Routine MoveTo(Ref<Node> node, Vec3 to, float seconds, Ease ease = Ease::InOut, Clock clock = Clock::Game);
/// To a local position, along an arc that rises `height` units.
Routine HopTo(Ref<Node> node, Vec3 to, float height, float seconds, Clock clock = Clock::Game);
Routine ScaleTo(Ref<Node> node, float to, float seconds, Ease ease = Ease::Out, Clock clock = Clock::Game);
Routine TurnBy(Ref<Node> node, float degrees, float seconds, Ease ease = Ease::InOut, Clock clock = Clock::Game);
Routine FadeTo(Ref<Node> node, float opacity, float seconds, Clock clock = Clock::Game);
/// Grows from nothing to its usual size, 1.
Routine PopIn(Ref<Node> node, float seconds = 0.3f, Clock clock = Clock::Game);
/// Shakes from side to side and comes to rest where it was.
Routine Shake(Ref<Node> node, float width = 0.25f, float seconds = 0.4f, Clock clock = Clock::Game);

}  // namespace vorby
