/*
 * Decides whether decorative motion runs, from the save's switch and the time of the last stir,
 * which two frame hooks keep up to date. Without a save object animations count as neither allowed
 * nor off, so `DisableAnimation` strips its object, yet scenery rests only when the screen is left
 * alone.
 */
#include "framework/effects/animation_switches.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/runtime.h"
#include "service/zavad_save.h"

namespace vorby {

bool AnimationsAllowed() { return ZavadSave::save && !ZavadSave::save->disableAnimations; }

bool AnimationsOff() { return ZavadSave::save && ZavadSave::save->disableAnimations; }

namespace {

/// When the pupil last did something, or a scene opened, in real seconds.
struct LastStir {
  double at = 0;
};

void Stir() { RunWide<LastStir>().at = Now(Clock::Real); }
void StirOnActivity() {
  if (input::AnyActivity()) Stir();
}

const FrameHook kWatchActivity(Phase::Pointer, StirOnActivity);
const FrameHook kWatchScenes(Phase::SceneChange, Stir);

}  // namespace

// After a stir at 10 s the scenery still moves at 11.5 s and rests just beyond it.
bool LeftAlone() { return Now(Clock::Real) - RunWide<LastStir>().at > kSceneryRestSeconds; }
bool SceneryResting() { return AnimationsOff() || LeftAlone(); }
void StirScenery() { Stir(); }

void DisableAnimation::ApplyDisableSettings() {
  if (AnimationsAllowed()) return;
  for (const auto& particles : GetAllInChildren<Particles>()) Remove(particles);
  for (const auto& animator : GetAllInChildren<Animator>()) Remove(animator);
  if (!disableSprite) return;
  for (const auto& sprite : GetAllInChildren<Sprite>()) sprite->SetEnabled(false);
}

void WaitAnim::OnEnable() {
  // Ends a loop that may still be running, so that enabling again cannot leave two side by side.
  StopAllRoutines();
  StartRoutine(wait());
}

Routine WaitAnim::wait() {
  while (true) {
    co_await Seconds(Decor().Real(waitTime.x, waitTime.y));
    if (const auto animator = Get<Animator>()) animator->Play(animName);
    // Gives up a frame in each round, even when the pause drawn is zero.
    co_await NextFrame();
  }
}

void ClickToAnimation::OnPress() {
  if (const auto animator = GetInChildren<Animator>()) animator->SetTrigger(triggerName);
  if (const auto audio = Get<AudioSource>()) audio->Play();
}

}  // namespace vorby
