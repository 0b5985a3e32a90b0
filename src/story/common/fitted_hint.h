// A first-steps hint for a crowded stage.
#pragma once

#include "framework/kit/panels.h"
#include "framework/widgets/tooltips.h"

namespace vorby::story {

/// Like `kit::Hint`, with its words wrapped to keep it inside `area`.
inline Ref<Object> FittedHint(Ref<Node> parent, Rect area, std::string text) {
  constexpr Vec2 kRoomForIcons{3.7, 0.7};
  const Ref<Object> box = ToolTip(
      parent,
      {.text = std::move(text), .pos = area.centre(), .maxBoxSize = area.size() - kRoomForIcons, .useTTS = true});
  box->Add<kit::PopsUp>();
  return box;
}

}  // namespace vorby::story
