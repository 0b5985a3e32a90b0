// The storm that clears as the pupil masters the words.
#pragma once

#include "engine/render/particles.h"

namespace vorby::learn::spelling {

/// Sends thunder clouds across the sky from the right, unless animations are switched off.
class FourRoundsCloudsR3 : public Component {
 public:
  void Start() override;

 private:
  Routine KeepSpawning();
  Routine SpawnCloud(Vec2 place);
};

/// A downpour over the whole stage.
Ref<Particles> Rain(Ref<Node> place);

/// Lets the rain ease off, and then stop, over the last few words.
void EaseRain(Ref<Particles> rain, int wordsLeft);

}  // namespace vorby::learn::spelling
