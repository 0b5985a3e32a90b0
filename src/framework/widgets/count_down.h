#pragma once

#include <functional>

#include "engine/text/label.h"

namespace vorby {

/// Counts "3", "2", "1", "GO!" in real seconds while the game stands still, then lets time run and destroys its object.
/// Made while the game is paused, it waits for it to go on.
class CountDown : public Component {
 public:
  Ref<Object> badge;
  Ref<Label> text;
  bool saysGo = true;
  /// Called once time runs again.
  std::function<void()> onDone;

  void Start() override { StartRoutine(Count()); }

 private:
  Routine Count();
  Routine ShowStep(std::string step, const char* sound);
};

namespace kit {

/// Starts a count in the middle of the stage.
Ref<CountDown> StartCountDown(std::function<void()> onDone = {}, bool saysGo = true);

}  // namespace kit
}  // namespace vorby
