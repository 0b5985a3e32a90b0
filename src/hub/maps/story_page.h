// The app menu's story page: one of the three maps, behind a choice of modes when the app has more than one.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace vorby::maps {

enum class MapKind { Planet, Topics, Spelling, None };

struct StoryOptions {
  MapKind kind = MapKind::Planet;
  /// The scenes of the app's easy game, which is a mode of its own, and of its learn game, which is on no map.
  std::string easyGame, learnGame;
  /// Goes back to the menu.
  std::function<void()> leave;
};

/// Fills `page` for the current app. False when it has nothing to offer.
bool BuildStoryPage(Ref<Node> page, const StoryOptions& options);

}  // namespace vorby::maps
