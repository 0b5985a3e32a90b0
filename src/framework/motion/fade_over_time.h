#pragma once

#include "engine/render/sprite.h"

namespace vorby {

/// Each time its object is switched on, shows a text and a picture in their first colours and fades them away.
class FadeOverTime : public Component {
 public:
  /// Game seconds for the alpha to fall by 1.
  float TimeToFade = 1;
  /// Game seconds before the colours are put back and the fade begins.
  float Delay = 0;
  /// When not set, the object's own label and sprite, if it has them.
  Ref<Renderer> Text, Sprite;

  void Start() override;
  void OnEnable() override;

  void Fade(Colour textColour, Colour spriteColour);

 private:
  Routine Fading(Ref<Renderer> renderer, Colour colour);

  bool started_ = false;
  Colour textColour_, spriteColour_;
};

}  // namespace vorby
