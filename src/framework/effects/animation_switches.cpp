#include "framework/effects/animation_switches.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "service/zavad_save.h"

namespace vorby {

bool AnimationsAllowed() { return ZavadSave::save && !ZavadSave::save->disableAnimations; }

bool AnimationsOff() { return ZavadSave::save && ZavadSave::save->disableAnimations; }

void DisableAnimation::ApplyDisableSettings() {
  if (AnimationsAllowed()) return;
  for (const auto& particles : GetAllInChildren<Particles>()) Remove(particles);
  for (const auto& animator : GetAllInChildren<Animator>()) Remove(animator);
  if (!disableSprite) return;
  for (const auto& sprite : GetAllInChildren<Sprite>()) sprite->SetEnabled(false);
}

void WaitAnim::OnEnable() {
  StopAllRoutines();
  StartRoutine(wait());
}

Routine WaitAnim::wait() {
  while (true) {
    co_await Seconds(Decor().Real(waitTime.x, waitTime.y));
    if (const auto animator = Get<Animator>()) animator->Play(animName);
    co_await NextFrame();
  }
}

void ClickToAnimation::OnPress() {
  if (const auto animator = GetInChildren<Animator>()) animator->SetTrigger(triggerName);
  if (const auto audio = Get<AudioSource>()) audio->Play();
}

}  // namespace vorby
