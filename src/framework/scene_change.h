#pragma once

#include <string>

#include "service/scene_request.h"

namespace vorby {

/// The request that the Loading scene carries out. It keeps its values afterwards, so it also tells where the game is.
struct LoadingScreen : SceneRequest {};

/// Changes scene through the Loading scene.
void GoTo(std::string stage);

/// Leaves a game for where the pupil came from: the hub after homework, the daily workout or a test, else the
/// app's menu.
void QuitToMenu();

}  // namespace vorby
