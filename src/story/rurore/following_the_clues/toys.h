// Things in the camp to play with. Each needs a collider.
#pragma once

#include "engine/audio/audio.h"
#include "framework/minigame/answer_boxes.h"

namespace vorby::rurore::following_the_clues {

/// Sounds and shakes when it is pressed, unless it is still sounding.
class NoiseOnClick : public Component {
 public:
  Ref<AudioSource> sound;

  void OnPress() override;

 private:
  RoutineHandle shaking_;
};

/// Sounds for as long as it is dragged.
class Snake_Scenery : public GenericAnswerBoxes {
 public:
  Ref<AudioSource> sound;

  void Update() override;
};

}  // namespace vorby::rurore::following_the_clues
