#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vorby {

/// Glides its object to a place, easing out, and reports the arrival:  box->StartRoutine(box->MoveMe(shelf));
class Moveable : public Component {
 public:
  /// Called on every arrival, in this order, while `Moving` is still true.
  std::function<void()> MyDelegate;
  std::function<void(Ref<Object>)> MyDelegateObj;
  /// The longest that a move takes, in game seconds. It usually arrives much sooner.
  float Speed = 4;
  /// Whether places are local or in the world.
  bool Local = false;
  /// Whoever stops a move from outside clears it.
  bool Moving = false;

  Routine MoveMe(Vec3 newPos);
  /// Has the running move, or else the next, arrive at once.
  void End() { endNow_ = true; }

 private:
  Vec3 place() const { return Local ? localPosition() : position(); }
  void SetPlace(Vec3 to) { Local ? SetLocalPosition(to) : SetPosition(to); }

  bool endNow_ = false;
};

}  // namespace vorby
