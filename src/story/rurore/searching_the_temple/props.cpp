/*
 * Lets a torch and a camera answer taps, each ignoring a tap while its last sound or fade still
 * runs.
 */
#include "story/rurore/searching_the_temple/props.h"

#include "engine/animation/tween.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::rurore::searching_the_temple {

void Fire::Toggle() {
  if (!flame->activeSelf()) Switch(true);
}

void Fire::OnTap() {
  if (!sound->playing()) Switch(!flame->activeSelf());
}

void Fire::Switch(bool on) {
  flame->SetActive(on);
  // OffBySibling sets just the flame and does not call Switch, or the two torches would call each
  // other without end.
  if (sibling) sibling->OffBySibling(on);
  darken->SetActive(!on);
  sound->Play(on ? "audio/effects/whoosh" : "audio/effects/pop");
}

void CameraFlash::OnTap() {
  if (!fading_.done()) return;
  PlayEffect("flip");
  flash->SetOpacity(1);
  fading_ = StartRoutine(FadeTo(flash, 0, 1));
}

}  // namespace vorby::rurore::searching_the_temple
