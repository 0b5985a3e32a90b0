// Pictures and texts that fade away each time they are shown.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

class Label;
class Renderer;

/// Fades its object's picture from opaque to nothing, then switches the object off.
class FadeScreen : public Component {
 public:
  explicit FadeScreen(float seconds = 1) : timeToFade(seconds) {}

  float timeToFade;

  void OnEnable() override;

 private:
  Routine FadeToBlack(Ref<Renderer> picture);
};

/// Fades its object's label out: a message to the player. A paused game holds the fade.
class FadeTextMesh : public Component {
 public:
  explicit FadeTextMesh(float seconds = 1, float delaySeconds = 0, bool withChildren = false)
      : timeToFade(seconds), delay(delaySeconds), fadesChildren_(withChildren) {}

  float timeToFade;
  float delay;
  Colour defaultColour;  ///< the label's, when this was created

  /// Shows the label in that colour, and fades it.
  void Fade(Colour colour);

  void OnCreate() override;
  void OnEnable() override;
  void ListMessages(Messages& messages) const override;

 private:
  Routine Fading(Ref<Label> label);

  bool fadesChildren_;
};

}  // namespace vorby
