// For tests that look at a screen. Pictures are kept only when VORBY_SHOTS names a folder.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "engine/render/sprite.h"

#include "pilot/label_faults.h"

namespace vorby {

inline void KeepShot(Pilot& pilot, const std::string& name) {
  if (const char* folder = std::getenv("VORBY_SHOTS")) pilot.Shot(std::string(folder) + "/" + name + ".png");
}

/// Expects every label to be readable, and keeps a picture.
inline void Inspect(Pilot& pilot, const std::string& name) {
  EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << name;
  KeepShot(pilot, name);
}

/// The screen's box round what a node's live renderers draw.
inline Rect DrawnBounds(Ref<Node> node) {
  std::optional<Rect> drawn;
  for (const Ref<Renderer>& part : node->GetAllInChildren<Renderer>()) {
    if (!part->live()) continue;
    const Rect on = part->bounds();
    drawn = drawn ? Rect{{std::min(drawn->min.x, on.min.x), std::min(drawn->min.y, on.min.y)},
                         {std::max(drawn->max.x, on.max.x), std::max(drawn->max.y, on.max.y)}}
                  : on;
  }
  return drawn.value();
}

}  // namespace vorby
