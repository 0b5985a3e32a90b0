// The engine's private list of running routines.
#pragma once

#include "engine/scene/component.h"

namespace vorby::routines {

enum class Moment { Physics, Frame, EndOfFrame };

void Resume(Moment moment);
void StopThoseOfInactiveObjects();
/// Frees the routines that have ended or lost their owner.
void Sweep();
/// Whether a routine that the component started, not a delayed call, is still running: for a test that waits, as a
/// child does, until the work behind a tap is done.
bool AnyRunning(const Component& owner);

}  // namespace vorby::routines
