// What moves about the pet's room, and what the pupil can play with there.
#pragma once

#include "engine/render/sprite.h"

namespace vorby::pet {

/// Wanders from side to side with long rests, and turns its picture, which looks left, the way that it goes.
class ZuraRandomMove : public Component {
 public:
  void Start() override { StartRoutine(Wander()); }

 private:
  Routine Wander();
};

/// A ball that is kicked by dragging away from it. One that gets too far from its parent comes back.
class Football : public Component {
 public:
  void OnDrag() override;
  void Update() override;
};

/// A toy that each tap sets dancing, or stops.
class ToggleAnimation : public Component {
 public:
  bool itemOn = false;

  void OnTap() override;
  void Update() override;
};

/// Both take a toy that stands on its parent's origin.
void MakeFootball(Ref<Sprite> ball);
void MakeDancer(Ref<Sprite> toy);

}  // namespace vorby::pet
