// For the engine's systems and the pilot: the active objects as they appear, and safe calls into game code.
#pragma once

#include <functional>
#include <initializer_list>
#include <tuple>

#include "engine/scene/component.h"

namespace vorby {

/// An object's looks, with all that its ancestors pass down.
struct Appearance {
  Layer layer = Layer::Game;
  int order = 0;
  int group = 0;
  Colour tint;  ///< its alpha holds the opacity
  bool grey = false;
  std::optional<Rect> clip;  ///< in the world
  int sequence = 0;          ///< the place in the tree, parents before children
};

/// Greater is further in front. `depth` is the distance along the camera's view: z, for a flat one.
inline auto FrontKey(const Appearance& appearance, float depth) {
  return std::tuple(appearance.layer, appearance.order, -depth, appearance.sequence);
}

/// Visits every live component of that kind in tree order. The visitor must not change the tree.
void ForEachLive(Component::Kind kind, const std::function<void(Component&, const Appearance&)>& visit);

/// Leaves the renderers on these layers undrawn, in place of the layers hidden before; `{}` shows them all again.
/// Each new scene shows them all.
void HideLayers(std::initializer_list<Layer> layers);

/// Calls `callback` on each live component of the node's object, logging whatever it throws.
void Notify(Ref<Node> node, const char* what, const std::function<void(Component&)>& callback);

}  // namespace vorby
