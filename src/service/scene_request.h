#pragma once

#include <string>
#include <vector>

namespace vorby {

/// What the Loading scene is to open next. The save object writes it too, so it lives in this layer; `LoadingScreen`
/// derives from it, and everything later says `LoadingScreen::stage`. It is reset for each run.
struct SceneRequest {
  static std::string stage;  ///< a scene's path
  static bool doesSave;
  static std::vector<std::string> bundles;  ///< those that the scene needs
};

}  // namespace vorby
