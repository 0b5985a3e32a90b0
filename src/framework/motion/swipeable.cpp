/*
 * Turns each drag into a step from the last pointer place, which either moves the item or is sent
 * on as a swipe, and decides on release whether the press was a tap.
 */
#include "framework/motion/swipeable.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace vorby {
namespace {

/// In units: a press that travels this far is no tap.
constexpr float kShortestSwipe = 1;
constexpr float kSwipePerNotch = 1;

}  // namespace

void Swipeable::OnPress() {
  grabbed_ = true;
  lastPointer_ = PointerAt(this);
}

void Swipeable::OnDrag() {
  const Vec3 pointer = PointerAt(this);
  const Vec3 step = OnAxes(pointer - std::exchange(lastPointer_, pointer));
  if (action) return Move(step);
  // Adds up the path, not the net shift: 0.6 right and 0.6 back make 1.2, so no tap.
  travelled_ += Length(step);
  Swipe(step);
}

void Swipeable::OnRelease() {
  // Must be read before LetGo sets the distance to 0.
  const bool tapped = travelled_ < kShortestSwipe && !function.empty();
  LetGo();
  if (tapped) (actionObject ? actionObject : object())->Send(function, functionInput);
}

void Swipeable::OnPointerOver() {
  const float turn = input::Wheel() * kSwipePerNotch;
  if (scrolls) Swipe(vertical ? Vec3(0, -turn) : Vec3(turn, 0));
}

void Swipeable::Swipe(Vec3 step) {
  if (scrolling && step != Vec3()) scrolling->Send("Swiped", step);
}

void Swipeable::LetGo() {
  grabbed_ = false;
  travelled_ = 0;
}

}  // namespace vorby
