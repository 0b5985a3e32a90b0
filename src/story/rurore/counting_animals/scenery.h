// What moves by itself on the savannah.
#pragma once

#include "engine/scene/component.h"

namespace vorby::rurore::counting_animals {

/// An animal that gives a little stretch every few seconds.
class AnimalIdle : public Component {
 public:
  void Start() override { StartRoutine(Fidget()); }

 private:
  Routine Fidget();
};

/// A character that waves when the pointer meets it, then vanishes and turns up somewhere else.
class Wave : public Component {
 public:
  std::vector<Vec3> positions;
  float teleportDelay = 2;  ///< seconds until it is gone

  void OnPointerEnter() override;

 private:
  Routine Relocate();

  RoutineHandle relocating_;
};

/// Fades its object out and in for ever, at a pace of its own.
class Glitter : public Component {
 public:
  void Start() override { StartRoutine(Sparkle()); }

 private:
  Routine Sparkle();
};

}  // namespace vorby::rurore::counting_animals
