// Laying things out.
#pragma once

#include "engine/scene/node.h"

namespace vorby::kit {

/// How many places the one at `index` lies from the middle of a row of `count`: -1, 0 and 1 in a row of three.
constexpr float FromMiddle(Number auto index, Number auto count) {
  return static_cast<float>(index) - (static_cast<float>(count) - 1) / 2;
}

/// Puts an object and all below it in one layer, even the parts that have their own, such as a place's sky.
inline void MoveToLayer(Ref<Node> node, Layer layer) {
  node->SetLayer(layer);
  for (const Ref<Object>& child : node->children()) MoveToLayer(child, layer);
}

}  // namespace vorby::kit
