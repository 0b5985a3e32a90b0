// Combination Challenge: a puzzle lock for the 3, 4 and 8 times tables, and for division by up to 12.
#pragma once

#include "framework/widgets/speech_handler.h"
#include "story/meso/common/wheel_lock.h"

namespace vorby::meso::combination_challenge {

class W6L4S1Settings : public WheelLock {
 public:
  Ref<GenericSpeechHandler> voice;  ///< says each new target

  void StartGame() override;

 private:
  LockQuestion DrawQuestion(bool divides) override;
  void ShowQuestion() override;
};

}  // namespace vorby::meso::combination_challenge
