#pragma once

#include "engine/scene/node.h"

namespace vorby::hub {

/// The strip above every page of the hub: a greeting, the pupil's coins, the animation switch and the settings.
void TopBar(Ref<Node> parent);

}  // namespace vorby::hub
