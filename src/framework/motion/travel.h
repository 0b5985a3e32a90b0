// Getting about: staying inside an area, and going straight to a place. For eased moves see engine/animation/tween.h.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace vorby {

namespace kit {
class Character;
}

/// The point itself when it lies in the area, else the nearest one on its edge.
Vec2 NearestIn(Rect area, Vec2 point);
/// What has left the area at one side comes back at the other.
Vec2 WrappedIn(Rect area, Vec2 point);

/// Moves straight to a local position, at that many units a second.
Routine FlyTo(Ref<Node> node, Vec3 to, float speed);
/// Walks to a local position and stands there.
Routine WalkTo(Ref<kit::Character> walker, Vec3 to, float seconds);

}  // namespace vorby
