#pragma once

#include <string>

#include "service/scene_request.h"

namespace vorby {

/// The request that the Loading scene carries out. It keeps its values afterwards, so it also tells where the game is.
struct LoadingScreen : SceneRequest {};

/// Changes scene through the Loading scene.
void GoTo(std::string stage);

/// Leaves a minigame for where the pupil came from, which the edition decides (`Edition::LeaveGame`).
void QuitToMenu();

}  // namespace vorby
