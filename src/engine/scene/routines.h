// The engine's private list of running routines.
#pragma once

#include "engine/scene/component.h"

namespace vorby::routines {

enum class Moment { Physics, Frame, EndOfFrame };

void Resume(Moment moment);
void StopThoseOfInactiveObjects();
/// Frees the routines that have ended or lost their owner.
void Sweep();

}  // namespace vorby::routines
