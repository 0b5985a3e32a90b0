// Frantic Frog Feeding: Vorby, a frog on a lily pad, faces one way and a bug sits in another. The pupil says whether
// the bug lies less or more than a right angle away; a right answer turns the frog the quickest way and it eats the
// bug, which fills its hunger meter. The meter empties all the time, and the game ends when it is empty.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"

namespace vorby::reravezud::frantic_frog_feeding {

class W1L3S1Settings;

/// Points the bug's way; its first child, the bug's picture, stays upright.
class W1L3S1RandomSpawn : public Component {
 public:
  int rotate = 0;
  void Spawn();
  void Update() override;
};

/// An answer button.
class W1L3S1Selection : public Component {
 public:
  bool acute = false, obtuse = false;
  Ref<W1L3S1Settings> settings;
  void Start() override;
  void Choose();
};

/// The frog's tongue, which darts out to the bug and back.
class TongueTest : public Component {
 public:
  float reach = 5;
  Routine Eat();
};

/// A tap on the pond sends out a ripple.
class TapThePond : public Component {
 public:
  void OnPress() override;
};

/// A decoration that fades away and comes back at odd times.
class FadeInAndOutRandom : public Component {
 public:
  int delayTimerMin = 3, delayTimerMax = 8, invisTimerMin = 1, invisTimerMax = 4;
  void Start() override;

 private:
  Routine DelayTransparency();
};

class W1L3S1Settings : public GenericSettings {
 public:
  Ref<W1L3S1RandomSpawn> RandomSpawn;
  Ref<TongueTest> tongue;
  bool translation = false;
  bool isCorrect = false;
  float angle = 0;
  Ref<Label> lessThanText, moreThanText;
  std::string acuteText, obtuseText;
  bool changed = false;
  float Hunger = 100;
  Ref<Node> hungerMeter;
  Ref<Sprite> vorbyFrog;
  std::vector<Picture> frogs;
  Ref<Object> tutorial;

  void Start() override;
  void update() override;
  void acuteClicked() { Judge(IsRight(true)); }
  void obtuseClicked() { Judge(IsRight(false)); }

  /// Draws a new direction for the bug.
  void NewBug();

 private:
  bool IsRight(bool acute) const;
  void Judge(bool right);
  void Turn();
  bool ended_ = false;
  float turnSeconds_ = 0;
};

}  // namespace vorby::reravezud::frantic_frog_feeding
