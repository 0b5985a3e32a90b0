#pragma once

#include "engine/runtime.h"

namespace vorby {

/// Calls the engine's `FrameHook`s of that phase.
void RunHooks(Phase phase);

}  // namespace vorby
