// One-line bursts that clear up after themselves:  kit::Sparkles(gem->position());
// They are silent, and run on real time so that they finish when the game ends or pauses.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace vorby::kit {

struct BurstOptions {
  /// At 1 a burst suits something about two units wide.
  float size = 1;
  /// In place of its usual colours.
  std::optional<Colour> colour;
  /// From `Layer::Hud` on, the position is on the stage: for a burst over a button or a menu.
  Layer layer = Layer::Effects;
};

Ref<Object> Confetti(Vec3 position, const BurstOptions& options = {});
Ref<Object> Sparkles(Vec3 position, const BurstOptions& options = {});
Ref<Object> Puff(Vec3 position, const BurstOptions& options = {});
Ref<Object> Explosion(Vec3 position, const BurstOptions& options = {});
Ref<Object> Splash(Vec3 position, const BurstOptions& options = {});

}  // namespace vorby::kit
