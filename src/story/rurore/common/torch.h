// The torch on the walls of Rurore's temples.
#pragma once

#include "framework/kit/backdrops.h"

namespace vorby::rurore {

/// A bracket with a flame that stands on `place`. Returns the flame with its glow, which can be switched off.
inline Ref<Object> AddTorch(Ref<Node> parent, Vec2 place) {
  const Ref<Object> flame = NewObject(parent, "Flame", place);
  kit::KeepMoving(kit::Glow(flame, {0, 0.6}, 4.5f, kit::kAttention.WithAlpha(0.5f)), kit::Motion::Twinkle);
  kit::Prop(flame, "stock/fire", {}, 1.3f, kit::Motion::Sway);
  AddSprite(parent, "art/rurore/sconce", place - Vec2{0, 0.55}, 1.5f);
  return flame;
}

}  // namespace vorby::rurore
