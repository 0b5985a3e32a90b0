// The planet's slingshot: a forked post on the sand with two dark bands, for the games that sling rocks.
#pragma once

#include "engine/scene/scene.h"
#include "story/common/sling.h"

namespace vorby::zudezodez {

/// On an object named "String", with its seat "LaunchPad" at `seat` and its foot on the sand at `ground`.
Ref<story::Sling> AddSlingshot(Scene& scene, Vec3 seat, float ground);

}  // namespace vorby::zudezodez
