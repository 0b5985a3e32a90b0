// Small components that start, or strip away, an object's animation.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// False when the pupil has turned animations off, and when there is no save object to ask.
bool AnimationsAllowed();
/// True only when the pupil has turned them off. Whatever moves merely to look alive then stands still.
bool AnimationsOff();
/// Real seconds without a touch, a key or a new scene after which the scenery's gentle motions come to rest, so that a
/// screen nobody uses stops redrawing itself. The first touch sets them going again. Drawing a place in motion costs a
/// software renderer most of a core, so they rest soon: a couple of seconds show that the place is alive.
inline constexpr float kSceneryRestSeconds = 1.5f;
/// True while the screen is left alone: no touch, key or new scene for `kSceneryRestSeconds`.
bool LeftAlone();
/// True when what moves merely to look alive stands still: when animations are off, or while the screen is left alone.
bool SceneryResting();
/// As a touch does: sets the resting scenery going again.
void StirScenery();

/// Takes the particles and animators off its object and everything below, unless animations are allowed.
class DisableAnimation : public Component {
 public:
  bool disableSprite = false;  ///< hide the sprites as well

  void ApplyDisableSettings();

  void OnEnable() override { ApplyDisableSettings(); }
  void Start() override { ApplyDisableSettings(); }
};

/// Plays a state of its object's animator now and then.
class WaitAnim : public Component {
 public:
  Vec2 waitTime{2, 5};  ///< the shortest and longest pause, in seconds
  std::string animName;

  void OnEnable() override;

 private:
  Routine wait();
};

/// On a press, triggers its object's animation and plays its object's sound.
class ClickToAnimation : public Component {
 public:
  std::string triggerName;

  void OnPress() override;
};

}  // namespace vorby
