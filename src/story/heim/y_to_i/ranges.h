// The two places outside the forge where its weapons are thrown. Each is hidden until its minigame is started.
#pragma once

#include "story/heim/y_to_i/controller.h"

namespace vorby::heim::y_to_i {

Ref<ThrowingMinigame> AxeRange(Scene& scene, Ref<YToISettings> game);
Ref<ThrowingMinigame> SpearRange(Scene& scene, Ref<YToISettings> game);

}  // namespace vorby::heim::y_to_i
