#pragma once

#include <string>

#include "engine/core/json.h"

namespace vorby::command {

/// Loads the scene, starts its game and watches it for ten seconds. Times are the processor time of the game's logic,
/// which other work on the machine does not change; drawing is counted in calls and memory only.
Json Measure(const std::string& scene);

}  // namespace vorby::command
