#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// Turns the seconds left into points and then ends the game. Add it to the controller's object, and call it in place
/// of `EndGame` when the task is done early.
class GenericTimeToScore : public Component {
 public:
  int scoreIncreaseAmount = 1;  ///< points a second

  /// Only its first call does anything.
  void StartConvertingTimeToScore();
  bool converting() const { return converting_; }

 private:
  Routine StartEnd();

  bool converting_ = false;
};

}  // namespace vorby
