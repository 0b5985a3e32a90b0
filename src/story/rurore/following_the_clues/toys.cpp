/*
 * Plays the camp toys' sounds, one on a press and the other for as long as it is held.
 */
#include "story/rurore/following_the_clues/toys.h"

#include "engine/animation/tween.h"

namespace vorby::rurore::following_the_clues {

void NoiseOnClick::OnPress() {
  // A press during the sound or the shake is ignored.
  if (sound->playing() || !shaking_.done()) return;
  sound->Play();
  shaking_ = StartRoutine(Shake(this));
}

void Snake_Scenery::Update() {
  GenericAnswerBoxes::Update();
  if (!IsGrabbed()) return sound->Stop();
  if (!sound->playing()) sound->Play();
}

}  // namespace vorby::rurore::following_the_clues
