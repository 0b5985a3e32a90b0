/*
 * Holds points inside an area by clamping or wrapping, and moves nodes at an even pace.
 */
#include "framework/motion/travel.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/characters.h"

namespace vorby {

Vec2 NearestIn(Rect area, Vec2 point) {
  return {std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
}

Vec2 WrappedIn(Rect area, Vec2 point) {
  const Vec2 inside = point - area.min;
  // Wraps the offset from the corner: from 2 to 10, an x of 11 is offset 9, wrapped by 8 to 1,
  // giving 3.
  return area.min + Vec2{Wrap(inside.x, area.size().x), Wrap(inside.y, area.size().y)};
}

Routine FlyTo(Ref<Node> node, Vec3 to, float speed) {
  return MoveTo(node, to, Distance(node->localPosition(), to) / speed, Ease::Linear);
}

Routine WalkTo(Ref<kit::Character> walker, Vec3 to, float seconds) {
  walker->Play(kit::Move::Walk);
  co_await MoveTo(walker, to, seconds, Ease::Linear);
  walker->Play(kit::Move::Idle);
}

}  // namespace vorby
