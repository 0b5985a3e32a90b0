// What a child can see and touch just now: for the pilot, and for the tests that play in a browser.
#pragma once

#include "pilot/pilot.h"

namespace vorby {

/// Where on the stage a node's collider, or else the node, has its middle.
Vec2 Middle(Ref<Node> node);
/// From back to front.
std::vector<SeenText> VisibleTexts();
/// Where `Pilot::Tap` would tap; nothing when there is no such thing within reach.
std::optional<Vec2> TouchPoint(std::string_view textOrName);

}  // namespace vorby
