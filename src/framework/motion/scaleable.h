#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vorby {

/// Pops its object in or out at a steady rate.
class Scaleable : public Component {
 public:
  float MaxSize = 1;
  /// Full sizes a game second.
  float Speed = 5;
  /// Shown when growing starts, and hidden when shrinking ends.
  Ref<Object> ToggledGameObject;
  /// Called when a change ends, and cleared afterwards.
  std::function<void()> MyDelegate;

  /// Grows to full size or shrinks to nothing, from the present size, in place of any change under way.
  void StartScale(bool grow);
  void SetGameObject(bool shown);

 private:
  Routine ScaleMe(bool grow);
};

}  // namespace vorby
