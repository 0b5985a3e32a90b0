/*
 * Lands exactly on the target, however the loop ended, before it calls back.
 */
#include "framework/motion/moveable.h"

namespace vorby {
namespace {

constexpr float kCloseEnough = 0.1f;

}  // namespace

Routine Moveable::MoveMe(Vec3 newPos) {
  Moving = true;
  const float seconds = Speed;
  for (float progress = 0; progress < 1 && !endNow_;) {
    progress = seconds > 0 ? progress + DeltaTime() / seconds : 1;
    // Measures from the present place, so the share left shrinks ever faster: progress 0.25 and
    // then 0.5 leave 0.75 and then 0.375.
    SetPlace(Lerp(place(), newPos, Clamp01(progress)));
    if (Distance(place(), newPos) < kCloseEnough) progress = 1;
    co_await NextFrame();
  }
  SetPlace(newPos);
  // Copies are called, because a callback may replace itself.
  if (const auto arrived = MyDelegate) arrived();
  if (const auto arrived = MyDelegateObj) arrived(object());
  Moving = false;
  endNow_ = false;
}

}  // namespace vorby
