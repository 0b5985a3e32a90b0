// Things in the temple that answer a tap.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace vorby::rurore::searching_the_temple {

/// A torch that a tap puts out or lights, together with its sibling.
class Fire : public Component {
 public:
  Ref<Node> flame;
  Ref<Node> darken;  ///< shown while it is out
  Ref<Fire> sibling;
  Ref<AudioSource> sound;

  /// Lights it, if it is out.
  void Toggle();

  void OnTap() override;

 private:
  void Switch(bool on);
  void OffBySibling(bool on) { flame->SetActive(on); }
};

/// A camera that flashes when it is tapped.
class CameraFlash : public Component {
 public:
  Ref<Node> flash;

  void OnTap() override;

 private:
  RoutineHandle fading_;
};

}  // namespace vorby::rurore::searching_the_temple
